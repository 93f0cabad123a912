#!/bin/sh
# Time from starting the storybook in a window (Xvfb with Mesa's GL) to the
# first shown frame with content, for the language screen and for a book
# scene: the median of several alternating runs, each of a fresh process;
# beside them the GL floor, a bare SDL program's first frame
# (bench/window_floor), in the same runs.
#
#   tools/first_content.sh [BINARY] [RUNS] [FLOOR]
#       (default: build/app/storybook, 7, build/bench/window_floor)
#
# Exit status 77 when Xvfb is missing.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="${1:-$ROOT/build/app/storybook}"
RUNS="${2:-7}"
FLOOR="${3:-$ROOT/build/bench/window_floor}"
command -v Xvfb >/dev/null 2>&1 || { echo "first content skipped: Xvfb is not installed"; exit 77; }
[ -x "$BIN" ] || { echo "first content: no storybook at $BIN" >&2; exit 1; }

OUT="$(mktemp -d "${TMPDIR:-/tmp}/storybook-first-content-XXXXXX")"
XPID=""
trap '[ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true' EXIT
display=140
while [ -e "/tmp/.X$display-lock" ] && [ "$display" -lt 190 ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XPID=$!
export DISPLAY=":$display"
sleep 1

# The language screen shows on a first launch; the book needs a language.
mkdir -p "$OUT/fresh" "$OUT/chosen"
cat >"$OUT/choose.json" <<'JSON'
{"steps": [{"frames": 2}, {"wait": 0.7},
  {"tap": "CV_IdiomaPickScript/Escolha/Botoes/English"},
  {"waitUntil": {"scene": "StageSelect"}, "timeout": 3}]}
JSON
"$BIN" --headless --data-dir "$OUT/chosen" --script "$OUT/choose.json" >"$OUT/choose.log" 2>&1

# Seconds from exec to the first shown frame with content: the window trace
# counts black pixels in a box at the screen's middle, and a frame shows
# content once that box is not all black (scenes open by fading in from
# black). The first trace line is polled every few milliseconds; the rest is
# timed by the trace itself.
BOX_PIXELS=40000
first_frame() {
  trace="$OUT/trace-$$.txt"
  rm -f "$trace"
  start=$(date +%s.%N)
  STORYBOOK_WINDOW_TRACE="$trace" STORYBOOK_PROBE="540,260,200,200,0,0,0" SDL_AUDIODRIVER=dummy \
    "$@" >>"$OUT/app.log" 2>&1 &
  pid=$!
  while [ ! -s "$trace" ]; do sleep 0.003; done
  shown=$(date +%s.%N)
  for _ in $(seq 200); do
    awk -v box="$BOX_PIXELS" '$5 >= 0 && $5 < box {found = 1} END {exit !found}' "$trace" && break
    sleep 0.02
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v start="$start" -v shown="$shown" -v box="$BOX_PIXELS" '
    NR == 1 {first = $1}
    $5 >= 0 && $5 < box {printf "%.3f\n", shown - start + $1 - first; exit}' "$trace"
}

: >"$OUT/language.txt"
: >"$OUT/book.txt"
: >"$OUT/floor.txt"
for _ in $(seq "$RUNS"); do
  rm -rf "$OUT/fresh" && mkdir -p "$OUT/fresh"
  first_frame "$BIN" --data-dir "$OUT/fresh" >>"$OUT/language.txt"
  first_frame "$BIN" --data-dir "$OUT/chosen" --scene Basquete_Book_1 >>"$OUT/book.txt"
  # The floor's frames all have content (its trace counts no black).
  [ -x "$FLOOR" ] && first_frame "$FLOOR" --seconds 3 >>"$OUT/floor.txt"
done
median() { sort -n "$1" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
echo "first content, language screen: $(median "$OUT/language.txt") s (runs: $(tr '\n' ' ' <"$OUT/language.txt"))"
echo "first content, book scene:      $(median "$OUT/book.txt") s (runs: $(tr '\n' ' ' <"$OUT/book.txt"))"
[ -s "$OUT/floor.txt" ] &&
  echo "first frame, GL floor:          $(median "$OUT/floor.txt") s (runs: $(tr '\n' ' ' <"$OUT/floor.txt"))"
