#!/bin/sh
# Builds the fuzz targets with clang into build-fuzz/ and runs one of them.
#   tools/fuzz.sh TARGET SECONDS   runs fuzz_TARGET for SECONDS (default 60)
#   tools/fuzz.sh all SECONDS      runs every target side by side for SECONDS
#   tools/fuzz.sh list             names the targets
# Seeds come from assets/ and tests/fuzz/corpus/; what the fuzzer finds
# interesting is kept in build-fuzz/fuzz-corpus/TARGET, and an input that
# crashes in build-fuzz/fuzz-findings/. Without clang it says so and stops.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${STORYBOOK_FUZZ_BUILD:-$ROOT/build-fuzz}"
TARGETS="save_reader preferences dictionary scene template rich_text typewriter console script \
picture rig sprite_sheet player_data"

if [ "${1:-}" = "list" ]; then
  echo "$TARGETS"
  exit 0
fi
TARGET="${1:?usage: tools/fuzz.sh TARGET|all|list [SECONDS]}"
SECONDS_TO_RUN="${2:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the fuzz targets are not built" >&2
  exit 0
fi

if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTORYBOOK_FUZZ=ON -DSTORYBOOK_TESTS=OFF -DSTORYBOOK_BENCH=OFF >/dev/null
fi
if [ "$TARGET" = "all" ]; then
  # shellcheck disable=SC2086
  set -- $(for t in $TARGETS; do echo "fuzz_$t"; done)
else
  case " $TARGETS " in
    *" $TARGET "*) ;;
    *) echo "fuzz: no target '$TARGET' (targets: $TARGETS)" >&2; exit 2 ;;
  esac
  set -- "fuzz_$TARGET"
fi
# STORYBOOK_FUZZ_NO_BUILD=1 runs what is built (while another build goes on, say).
if [ -z "${STORYBOOK_FUZZ_NO_BUILD:-}" ]; then
  cmake --build "$BUILD" --parallel "$(nproc 2>/dev/null || echo 2)" --target "$@"
fi

# The seed files of one target, gathered into a fresh folder.
seeds() {
  dir="$BUILD/fuzz-seeds/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ -d "$ROOT/tests/fuzz/corpus/$1" ]; then cp "$ROOT/tests/fuzz/corpus/$1"/* "$dir"/; fi
  case "$1" in
    scene) cp "$ROOT"/assets/scenes/*.json "$dir"/ ;;
    template) cp "$ROOT"/assets/templates/*.json "$dir"/ ;;
    script) cp "$ROOT"/assets/scripts/*.json "$dir"/ ;;
    rig) cp "$ROOT"/assets/rigs/*.rig.json "$dir"/ ;;
    sprite_sheet) cp "$ROOT"/assets/sprite_sheets/*.json "$dir"/ ;;
    dictionary) for f in "$ROOT"/assets/Languages/*.txt; do head -c 4096 "$f" >"$dir/$(basename "$f" | tr -dc 'A-Za-z.')"; done ;;
    rich_text | typewriter)
      n=0
      for f in "$ROOT"/assets/Languages/*.txt; do
        head -n 12 "$f" | while IFS= read -r line; do
          n=$((n + 1))
          printf '%s' "$line" >"$dir/$(basename "$f" .txt | tr -dc 'A-Za-z')-$n"
        done
      done ;;
    picture) find "$ROOT/assets/pictures" -name '*.png' -o -name '*.svg' -size -8k | head -n 8 |
      while read -r f; do cp "$f" "$dir/"; done ;;
  esac
  echo "$dir"
}

# Runs one target; its last lines (runs, runs per second) go to fuzz-logs/.
run_one() {
  name="${1#fuzz_}"
  corpus="$BUILD/fuzz-corpus/$name"
  mkdir -p "$corpus" "$BUILD/fuzz-findings" "$BUILD/fuzz-logs"
  log="$BUILD/fuzz-logs/$name.log"
  status=0
  supp=""
  if [ -f "$ROOT/tests/fuzz/$name.supp" ]; then supp="suppressions=$ROOT/tests/fuzz/$name.supp"; fi
  LSAN_OPTIONS="$supp" "$BUILD/tests/fuzz/$1" -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$BUILD/fuzz-findings/$name-" \
    "$corpus" "$(seeds "$name")" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  if [ "$status" -eq 0 ]; then
    echo "fuzz $name: ${runs:-?} runs, ${speed:-?} per second, no finding"
  else
    echo "fuzz $name: FAILED after ${runs:-?} runs (see $log and $BUILD/fuzz-findings/)" >&2
    tail -n 40 "$log" >&2
  fi
  return "$status"
}

failed=0
pids=""
for target in "$@"; do
  run_one "$target" &
  pids="$pids $!"
done
for pid in $pids; do
  wait "$pid" || failed=1
done
exit "$failed"
