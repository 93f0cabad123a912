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
echo "No display found: playing the headless demo."
mkdir -p "$ROOT/build/demo"
exec "$BIN" --headless --frames 300 --data-dir "$ROOT/build/demo/data" "$@"
