#!/bin/sh
# Builds everything with the address and undefined-behaviour sanitizers into
# build-asan/, runs every test and then every scripted reading of the
# storybook. Each report is also written to a file, so one raised in a child
# run whose failure status a test expects is not lost; any such file fails
# the pass.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-asan"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/storybook-sanitize.XXXXXX")"
REPORTS="$WORK/reports"
mkdir -p "$REPORTS"

"$ROOT/tools/setup.sh"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTORYBOOK_SANITIZE=ON
fi
cmake --build "$BUILD" --parallel "$(nproc 2>/dev/null || echo 2)"

export ASAN_OPTIONS="detect_leaks=1:log_path=$REPORTS/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$REPORTS/ubsan"
export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp:print_suppressions=0"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

status=0
played=""
(cd "$BUILD" && ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)") || status=1

# play SCRIPT DATA [OPTIONS...]: one reading; DATA names its data folder, so a
# later reading can follow an earlier one's saves.
play() {
  script="$1"
  data="$2"
  shift 2
  played="$played $script "
  if ! "$BUILD/app/storybook" --headless --script "$BUILD/assets/scripts/$script.json" \
    --screenshots "$WORK/shots" --data-dir "$WORK/data_$data" "$@" >"$WORK/$script-$data.log" 2>&1; then
    echo "sanitize: $script failed, see $WORK/$script-$data.log"
    status=1
  fi
}
play first_launch first_launch
play first_launch_again first_launch
for lang in pt en es; do play "basquete_book_1_$lang" "book_$lang"; done
play basquete_book_1_again book_pt
play first_launch back
play basquete_book_1_back back
# Every later book part alone from its own scene, each after its language is chosen in a data folder
# of its own (a part read alone expects the decision total it starts from to be absent).
for scene in Basquete_Book_2 Basquete_Book_3 Basquete_Book_4A Basquete_Book_4B Runner_Book_1 \
  Runner_Book_2 Runner_Book_3 Runner_Book_4 Veduvad_Book_1 Veduvad_Book_2 Veduvad_Book_3 \
  Veduvad_Book_4 Dazodoruz_Book_1 Dazodoruz_Book_2 Dazodoruz_Book_3 Dazodoruz_Book_4; do
  part="$(echo "$scene" | tr 'A-Z' 'a-z')"
  for lang in pt en es; do
    play "choose_language_$lang" "${part}_$lang"
    play "${part}_$lang" "${part}_$lang" --scene "$scene"
  done
done
play runner_book_4_ending_a_pt runner_book_3_pt --scene Runner_Book_4
play stage_list_opens_each_story stage_list --scene StageSelect
play demo_widgets demo_widgets --scene Demo
play fade_demo fade_demo --scene Fade_Demo_A
play panel_demo panel_demo --scene Panel_Demo
play physics_demo physics_demo --scene Physics_Demo
play rig_demo rig_demo --scene Rig_Demo
# A new script needs its line above: say so rather than skip it quietly.
for file in "$BUILD"/assets/scripts/*.json; do
  name="$(basename "$file" .json)"
  case "$played" in
    *" $name "*) ;;
    *) echo "sanitize: $name.json is not played here; add it above" && status=1 ;;
  esac
done
"$BUILD/app/storybook" --headless --scene Demo --frames 300 --data-dir "$WORK/data_frames" \
  >"$WORK/frames.log" 2>&1 || { echo "sanitize: the Demo frames failed"; status=1; }

if [ -n "$(ls -A "$REPORTS")" ]; then
  echo "sanitize: sanitizer reports in $REPORTS:"
  ls "$REPORTS"
  status=1
fi
if [ "$status" -eq 0 ]; then
  echo "sanitize: no sanitizer report"
  rm -rf "$WORK"
fi
exit "$status"
