#!/bin/sh
# Builds everything and runs every test: the unit and end-to-end tests (with
# a short soak run), the crash test of the saves, and, when clang is there,
# each fuzz target for about 20 seconds.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/tools/build.sh"
cd "$ROOT/build"
ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
"$ROOT/tools/crash_saves.sh" "$ROOT/build" >"$ROOT/build/crash_saves.log" ||
  { cat "$ROOT/build/crash_saves.log"; exit 1; }
tail -n 1 "$ROOT/build/crash_saves.log"
"$ROOT/tools/fuzz.sh" all 20
