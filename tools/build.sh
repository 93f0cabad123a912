#!/bin/sh
# Configures (once) and builds into build/: everything, or only the targets
# named (tools/run.sh builds just the storybook and its content).
#   tools/build.sh [target...]
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/tools/setup.sh"
if [ ! -f "$ROOT/build/build.ninja" ]; then
  cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=""
for target in "$@"; do targets="$targets --target $target"; done
# shellcheck disable=SC2086
cmake --build "$ROOT/build" --parallel "$(nproc 2>/dev/null || echo 2)" $targets
