#!/bin/sh
# Builds everything and runs every test.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/tools/build.sh"
cd "$ROOT/build"
ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
