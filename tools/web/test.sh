#!/bin/sh
# The browser test of the storybook's page (tools/web/browser_test.mjs): builds
# the page, makes the desktop's saves after the same language choice to compare
# bytes with, and plays the page by touch in headless Chromium (the build with
# threads too, served cross-origin isolated, once it is made). Skipped, with
# a message, when Chromium is not installed. Screenshots go to
# build-web/browser-test/.
set -eu
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
CHROMIUM="${STORYBOOK_CHROMIUM:-/usr/bin/chromium}"
if [ ! -x "$CHROMIUM" ]; then
  echo "browser test skipped: no Chromium at $CHROMIUM (tools/setup.sh web installs it)"
  exit 0
fi
mkdir -p "$ROOT/build-web"
# The build with threads is rebuilt and played as well once it has been made.
variant=single
[ -f "$ROOT/build-web/cache/threads/app/build.ninja" ] && variant=both
"$ROOT/tools/web/build.sh" "$variant" >"$ROOT/build-web/build.log" 2>&1 ||
  { tail -n 40 "$ROOT/build-web/build.log"; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
desktop="$ROOT/build/app/storybook"
saves=""
if [ -x "$desktop" ]; then
  "$desktop" --headless --data-dir "$scratch/saves" --screenshots "$scratch/shots" \
    --script "$ROOT/assets/scripts/choose_language_en.json" >"$scratch/desktop.log" 2>&1 ||
    { cat "$scratch/desktop.log"; exit 1; }
  saves="$scratch/saves"
else
  echo "browser test: no desktop build at $desktop, so the saves' bytes are not compared"
fi
shots="$ROOT/build-web/browser-test"
rm -rf "$shots"
NODE_PATH="$ROOT/build-web/node/node_modules" STORYBOOK_CHROMIUM="$CHROMIUM" \
  node "$ROOT/tools/web/browser_test.mjs" "$ROOT/build-web" "$shots" $saves
