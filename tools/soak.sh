#!/bin/sh
# A long seeded soak ("monkey") run over every scene of the build list:
#   tools/soak.sh [SECONDS] [SEED]     (virtual seconds, default 3600 and 1)
# It fails, listing what it found, on an error logged, a text that never
# ends, a book or an open panel that stays locked, or memory that keeps growing.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/tools/build.sh"
exec "$ROOT/build/tests/soak/storybook_soak" --seconds "${1:-3600}" --seed "${2:-1}"
