#!/bin/sh
# Builds the storybook and runs it: in a window when a display is there,
# otherwise as a headless demo that writes its screenshots to build/demo/.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/tools/build.sh"
BIN="$ROOT/build/app/storybook"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${STORYBOOK_HEADLESS:-0}" != "1" ]; then
  exec "$BIN" "$@"
fi
echo "No display found: playing the headless demo (first launch, then the first story part)."
# A fresh data folder, so the demo starts with the language choice.
rm -rf "$ROOT/build/demo"
mkdir -p "$ROOT/build/demo"
"$BIN" --headless --data-dir "$ROOT/build/demo/data" \
  --script "$ROOT/build/assets/scripts/basquete_book_1_en.json" \
  --screenshots "$ROOT/build/demo" "$@"
echo "Screenshots of the demo: $ROOT/build/demo/*.png"
