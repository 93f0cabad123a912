#!/bin/sh
# The browser test as part of the test command, when it can run in bounded
# time: Chromium and the web compiler are installed, and build-web/ already
# holds a configured page build (then only what changed is rebuilt). A first
# web build takes about 20 minutes, so a fresh clone skips it unless asked:
#   STORYBOOK_WEB_TEST=1   run it, building the page from nothing if need be
#   STORYBOOK_WEB_TEST=0   skip it
set -eu
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
CHROMIUM="${STORYBOOK_CHROMIUM:-/usr/bin/chromium}"
asked="${STORYBOOK_WEB_TEST:-}"
skip() {
  echo "browser test skipped: $1"
  exit 0
}
[ "$asked" = 0 ] && skip "STORYBOOK_WEB_TEST=0"
[ -x "$CHROMIUM" ] || skip "no Chromium at $CHROMIUM (tools/setup.sh web installs it)"
command -v emcc >/dev/null 2>&1 || skip "no web compiler (tools/setup.sh web installs it)"
if [ "$asked" != 1 ] && [ ! -f "$ROOT/build-web/cache/single/app/build.ninja" ]; then
  skip "no page build in build-web/ yet (tools/web/build.sh makes one; STORYBOOK_WEB_TEST=1 runs it here)"
fi
# As many compile jobs as the test command's own, at most the web build's default.
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -le 4 ] || jobs=4
export STORYBOOK_WEB_JOBS="${STORYBOOK_WEB_JOBS:-$jobs}"
exec "$ROOT/tools/web/test.sh"
