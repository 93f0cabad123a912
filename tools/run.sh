#!/bin/sh
# Builds the storybook and runs it: in a window when a display is there.
# Without one it plays headless and writes screenshots to a folder of this
# run's own under build/demo/ (earlier runs' pictures stay):
#   - with no scene chosen, the whole road of a first launch (language
#     choice, stage list, a book, the back key);
#   - with --scene NAME, that scene's own script when it has one, or else the
#     scene for a few seconds and a screenshot of it.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
# Only what runs: the storybook and its content (tools/test.sh builds the rest).
"$ROOT/tools/build.sh" storybook
BIN="$ROOT/build/app/storybook"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${STORYBOOK_HEADLESS:-0}" != "1" ]; then
  exec "$BIN" "$@"
fi

SCENE=""
CHOSEN_SCRIPT=""
previous=""
for arg in "$@"; do
  case "$previous" in
    --scene) SCENE="$arg" ;;
    --script) CHOSEN_SCRIPT="$arg" ;;
  esac
  previous="$arg"
done

SCRIPTS="$ROOT/build/assets/scripts"
case "$SCENE" in
  "") SCRIPT="$ROOT/tools/demo/road.json" ;;
  Demo) SCRIPT="$SCRIPTS/demo_widgets.json" ;;
  Panel_Demo) SCRIPT="$SCRIPTS/panel_demo.json" ;;
  Fade_Demo_A) SCRIPT="$SCRIPTS/fade_demo.json" ;;
  Physics_Demo) SCRIPT="$SCRIPTS/physics_demo.json" ;;
  *) SCRIPT="" ;;
esac

NAME="$(printf '%s' "${SCENE:-road}" | tr -c 'A-Za-z0-9_-' '_')"
OUT="$ROOT/build/demo/$NAME-$(date +%Y%m%d-%H%M%S)-$$"
mkdir -p "$OUT"
# A fresh data folder, so the road starts with the language choice.
DATA="$(mktemp -d "${TMPDIR:-/tmp}/storybook-demo-data-XXXXXX")"
trap 'rm -rf "$DATA"' EXIT

if [ -n "$CHOSEN_SCRIPT" ]; then
  echo "No display found: playing $CHOSEN_SCRIPT headless."
  set -- --headless --data-dir "$DATA" --screenshots "$OUT" "$@"
elif [ -n "$SCRIPT" ]; then
  echo "No display found: playing $(basename "$SCRIPT") headless${SCENE:+ in the scene $SCENE}."
  set -- --headless --data-dir "$DATA" --script "$SCRIPT" --screenshots "$OUT" "$@"
else
  echo "No display found: running the scene $SCENE headless for a few seconds."
  printf '%s\n' '{"steps": [{"wait": 3}, {"screenshot": "scene"}]}' >"$DATA/look.json"
  set -- --headless --data-dir "$DATA" --script "$DATA/look.json" --screenshots "$OUT" "$@"
fi
status=0
"$BIN" "$@" || status=$?
echo "Screenshots of this run: $OUT/"
exit "$status"
