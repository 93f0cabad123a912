#!/bin/sh
# The web page's figures (tools/web/bench.mjs) for the builds in build-web/:
#   tools/web/bench.sh [WIDTH HEIGHT]      (default 844x390, a phone held sideways)
set -eu
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
NODE_PATH="$ROOT/build-web/node/node_modules" node "$ROOT/tools/web/bench.mjs" "$ROOT/build-web" "$@"
