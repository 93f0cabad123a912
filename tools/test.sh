#!/bin/sh
# Builds everything and runs every test: the unit and end-to-end tests (with
# a short soak run), the crash test of the saves, when clang is there each
# fuzz target for about 20 seconds, and the web page's browser test when it
# can run (tools/web/test_if_ready.sh says when).
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/tools/build.sh"
cd "$ROOT/build"
ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
"$ROOT/tools/crash_saves.sh" "$ROOT/build" >"$ROOT/build/crash_saves.log" ||
  { cat "$ROOT/build/crash_saves.log"; exit 1; }
tail -n 1 "$ROOT/build/crash_saves.log"
"$ROOT/tools/fuzz.sh" all 20
"$ROOT/tools/web/test_if_ready.sh"
