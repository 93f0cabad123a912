#!/bin/sh
# The storybook in a real window (Xvfb with Mesa's GL), measured as a reader
# meets it: with no input, the typing pace and the time a released page takes
# to land, against their designed values (within 20 %), and the share of a
# core the app takes while the spread types (with a grab of the screen then,
# typing.png, when ImageMagick's import is there); and a held page turn
# whose every shown frame, held and settling, is checked for the book's cover
# showing through the page. Figures and kept frames go to a folder of this run's own.
#
#   tools/window_check.sh [BINARY]    (default: build/app/storybook)
#
# Exit status: 0 when everything holds, 1 when something does not, 77 when
# Xvfb or xdotool is missing (the check is skipped).
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="${1:-$ROOT/build/app/storybook}"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window check skipped: $tool is not installed"
    exit 77
  fi
done
[ -x "$BIN" ] || { echo "window check: no storybook at $BIN" >&2; exit 1; }

LETTER_SECONDS=0.045  # the book's designed time per letter
SETTLE_SECONDS=0.525  # a released page's designed flight: 21 steps of 25 ms
# The page area on the 1280x720 screen, and the cover's colour.
PROBE="170,40,940,640,138,86,52"
COVER_PIXELS=100  # more than a seam's worth of cover inside the pages

OUT="${WINDOW_CHECK_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/storybook-window-check-XXXXXX")}"
mkdir -p "$OUT/frames"
XPID=""
APID=""
cleanup() {
  [ -n "$APID" ] && kill "$APID" 2>/dev/null || true
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
}
trap cleanup EXIT

display=90
while [ -e "/tmp/.X$display-lock" ] && [ "$display" -lt 140 ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XPID=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# English chosen first, so the book opens in a known language; reading aloud
# switched off on the stage list, since read aloud the letters follow the voice
# and not the designed letter time measured here.
cat >"$OUT/choose.json" <<'JSON'
{"steps": [{"frames": 2}, {"wait": 0.7},
  {"tap": "CV_IdiomaPickScript/Escolha/Botoes/English"},
  {"waitUntil": {"scene": "StageSelect"}, "timeout": 3}, {"wait": 0.7},
  {"tap": "Canvas/LerParaMim"}, {"expect": {"pref": "LerParaMim", "equals": 0}}]}
JSON
"$BIN" --headless --data-dir "$OUT/data" --script "$OUT/choose.json" \
  --screenshots "$OUT" >"$OUT/choose.log" 2>&1

# Starts the book in the window with a trace (and the cover probe when asked);
# then, hands off while the spread types, until the letters stop changing.
open_book() {
  if [ "$2" = probe ]; then
    STORYBOOK_WINDOW_TRACE="$1" STORYBOOK_PROBE="$PROBE" STORYBOOK_FRAME_GRAB="$OUT/frames" \
      SDL_AUDIODRIVER=dummy "$BIN" --data-dir "$OUT/data" --scene Basquete_Book_1 \
      >>"$OUT/app.log" 2>&1 &
  else
    STORYBOOK_WINDOW_TRACE="$1" SDL_AUDIODRIVER=dummy \
      "$BIN" --data-dir "$OUT/data" --scene Basquete_Book_1 >>"$OUT/app.log" 2>&1 &
  fi
  APID=$!
  last=""
  still=0
  typing_from=""
  typed_samples=0
  for _ in $(seq 120); do
    sleep 0.5
    now="$(tail -n 1 "$1" 2>/dev/null | cut -d' ' -f3)"
    if [ -n "$now" ] && [ "$now" = "$last" ] && [ "$now" -gt 0 ]; then
      still=$((still + 1))
      [ "$still" -ge 4 ] && break
    else
      still=0
    fi
    # The app's CPU time while letters come, from a second after the first
    # (the scene's pictures are made and its cover fades then) to the last.
    if [ -n "$now" ] && [ "$now" -gt 0 ] && [ "$now" != "$last" ]; then
      typed_samples=$((typed_samples + 1))
      if [ "$typed_samples" -lt 3 ]; then
        :
      elif [ -z "$typing_from" ]; then
        typing_from="$(date +%s.%N) $(cpu_ticks)"
      else
        typing_to="$(date +%s.%N) $(cpu_ticks)"
        # A frame of the spread typing, grabbed from the screen for a look.
        if [ ! -e "$OUT/typing.png" ] && command -v import >/dev/null 2>&1; then
          import -window root "$OUT/typing.png" 2>/dev/null || true
        fi
      fi
    fi
    last="$now"
  done
}
# User and system time of the app in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$APID/stat" 2>/dev/null || echo 0
}
close_book() {
  kill "$APID" 2>/dev/null || true
  wait "$APID" 2>/dev/null || true
  APID=""
}
# Screen pixels from the top left: from the right page's corner towards the spine.
drag_to_middle() {
  xdotool mousemove 1085 658 mousedown 1
  for i in $(seq 10); do
    xdotool mousemove $((1085 - i * 42)) $((658 - i * 19))
    sleep 0.03
  done
}

# 1. Typing and a released page, measured without the probe's cost.
open_book "$OUT/trace.txt" plain
typed_lines="$(wc -l <"$OUT/trace.txt")"
typing_cpu="$(echo "${typing_from:-0 0} ${typing_to:-0 0}" | awk -v hz="$(getconf CLK_TCK)" '
  { if ($3 > $1) printf "%.1f", 100 * ($4 - $2) / hz / ($3 - $1); else printf "unknown" }')"
drag_to_middle
sleep 0.3
xdotool mouseup 1
sleep 2.0
close_book

# 2. A page turn held still twice, every shown frame probed for the cover.
open_book "$OUT/held.txt" probe
drag_to_middle
sleep 1.5
xdotool mousemove 640 460
sleep 1.0
xdotool mouseup 1
sleep 1.0
close_book

awk -v typed="$typed_lines" -v letter="$LETTER_SECONDS" -v settle="$SETTLE_SECONDS" \
  -v coverPixels="$COVER_PIXELS" '
  # Columns: seconds, frame, letters shown, pointer held, cover pixels.
  FILENAME != ARGV[ARGC - 1] && FNR <= typed {
    if (NR > 1 && $3 > letters) {
      if (first == "") { first = t; firstLetters = letters }
      lastTyped = $1; lastLetters = $3
    }
    t = $1; letters = $3
    next
  }
  FILENAME != ARGV[ARGC - 1] {
    if ($4 == 1) { pressed = 1; heldLetters = $3 }
    else if (pressed && release == "") { release = $1 }
    else if (release != "" && landed == "" && $3 != heldLetters) { landed = $1 }
    next
  }
  {
    # Held frames, then the settle: from the release until the letters change.
    if ($4 == 1) { held++; wasHeld = 1; heldAt = $3; if ($5 > coverPixels) bad++; if ($5 > worst) worst = $5 }
    else if (wasHeld && $3 == heldAt) { settling++; if ($5 > coverPixels) badSettle++; if ($5 > worst) worst = $5 }
    else wasHeld = 0
  }
  END {
    ok = 1
    rate = (lastTyped > first) ? (lastLetters - firstLetters) / (lastTyped - first) : 0
    want = 1 / letter
    printf "typing: %.1f letters per second (designed %.1f), %d letters in %.2f s\n", rate, want, lastLetters - firstLetters, lastTyped - first
    if (rate < want * 0.8 || rate > want * 1.2) { print "  FAIL: typing is not within 20 % of its design"; ok = 0 }
    if (release == "" || landed == "") { print "page settle: FAIL, the page did not land"; ok = 0 }
    else {
      printf "page settle: %.3f s from release to the next spread (designed %.3f)\n", landed - release, settle
      if (landed - release < settle * 0.8 || landed - release > settle * 1.2) { print "  FAIL: the settle is not within 20 % of its design"; ok = 0 }
    }
    printf "held drag: %d frames shown while held, %d with the cover through the page; settle: %d frames, %d with the cover (most cover pixels in one frame: %d)\n", held, bad, settling, badSettle, worst
    if (held == 0 || bad > 0 || badSettle > 0) { print "  FAIL: the held drag or its settle"; ok = 0 }
    exit ok ? 0 : 1
  }' "$OUT/trace.txt" "$OUT/held.txt" >"$OUT/figures.txt" && status=0 || status=$?
echo "typing CPU: $typing_cpu % of a core" >>"$OUT/figures.txt"
cat "$OUT/figures.txt"
grep -h "renderer" "$OUT/app.log" | head -n 1 || true
echo "trace, figures and kept frames: $OUT"
exit "$status"
