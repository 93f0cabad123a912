#!/bin/sh
# The storybook in a real window (Xvfb with Mesa's GL), measured as a reader
# meets it: with no input, the typing pace and the time a released page takes
# to land, against their designed values (within 20 %), and the share of a
# core the app takes while the spread types (with a grab of the screen then,
# typing.png, when ImageMagick's import is there); and a held page turn
# whose every shown frame, held and settling, is checked for the book's cover
# showing through the page. Then every level of every game is played for a
# few seconds (swipes, throws and taps as a child would) beside the bare
# drawing floor (bench/window_floor), and each is measured against the speed
# targets below: frames shown a second, the 95th-percentile gap between
# frames, CPU per frame (against the floor's for as many screens filled),
# screens filled a frame, thread wake-ups a second and resident memory. The
# machine's load is reported with them: on a busy machine compare with the
# floor's own figures of the same run. Figures and kept frames go to a folder
# of this run's own.
#
#   tools/window_check.sh [BINARY] [FLOOR]   (default: build/app/storybook,
#                                             build/bench/window_floor)
#   WINDOW_CHECK_ONLY=book|games   runs one half
#   WINDOW_CHECK_SPEED=report      reports missed speed targets without failing
#   WINDOW_CHECK_SCENES="A B"      the game scenes to play (default: all)
#
# Exit status: 0 when everything holds, 1 when something does not, 77 when
# Xvfb or xdotool is missing (the check is skipped).
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="${1:-$ROOT/build/app/storybook}"
FLOOR="${2:-$ROOT/build/bench/window_floor}"
ONLY="${WINDOW_CHECK_ONLY:-all}"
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
close_app() {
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

book_check() {
  # 1. Typing and a released page, measured without the probe's cost.
  open_book "$OUT/trace.txt" plain
  typed_lines="$(wc -l <"$OUT/trace.txt")"
  typing_cpu="$(echo "${typing_from:-0 0} ${typing_to:-0 0}" | awk -v hz="$(getconf CLK_TCK)" '
    { if ($3 > $1) printf "%.1f", 100 * ($4 - $2) / hz / ($3 - $1); else printf "unknown" }')"
  drag_to_middle
  sleep 0.3
  xdotool mouseup 1
  sleep 2.0
  close_app

  # 2. A page turn held still twice, every shown frame probed for the cover.
  open_book "$OUT/held.txt" probe
  drag_to_middle
  sleep 1.5
  xdotool mousemove 640 460
  sleep 1.0
  xdotool mouseup 1
  sleep 1.0
  close_app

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
  return "$status"
}

# The same figures for a played game and for the floor, from a window trace:
# the frames from WARM seconds after the first shown one to the last. Frames
# and time count only while something moves: a gap of REST_SECONDS or more is
# the app resting with nothing to draw (a board waiting for a tap), not a
# slow frame.
pace_figures() {
  awk -v name="$2" -v warm="$WARM_SECONDS" -v rest="$REST_SECONDS" '
    # Columns: seconds, frame, letters, held, probe, CPU seconds, wake-ups,
    # resident MiB, screens filled, geometry calls.
    NR == 1 { from = $1 + warm }
    $1 >= from { n++; t[n] = $1; c[n] = $6; w[n] = $7; if ($8 > rss) rss = $8; s += $9; k += $10 }
    END {
      if (n < 2) { printf "%s none\n", name; exit }
      m = 0; span = 0
      for (i = 1; i < n; i++) if (t[i + 1] - t[i] < rest) { g[++m] = t[i + 1] - t[i]; span += g[m] }
      if (m < 2) { printf "%s rest %d\n", name, n; exit }
      # Insertion sort: a few hundred gaps.
      for (i = 2; i <= m; i++) { x = g[i]; for (j = i - 1; j >= 1 && g[j] > x; j--) g[j + 1] = g[j]; g[j + 1] = x }
      p = int(0.95 * m + 0.999); if (p > m) p = m
      cpu = (c[n] - c[1]) / (n - 1) * 1000
      # name fps p95-gap-ms cpu-ms-per-frame screens ms-per-screen calls wake-ups-per-s MiB
      printf "%s %.1f %.1f %.1f %.2f %.2f %.0f %.0f %.0f\n", name, m / span, g[p] * 1000, cpu, s / n, cpu / (s / n), k / n, (w[n] - w[1]) / (t[n] - t[1]), rss
    }' "$1"
}

# A child playing: swipes up (the runner jumps), throws (basketball) or taps
# over the board (the dance pads, the cards), in screen pixels from the top left.
play() {
  end=$(($(date +%s) + PLAY_SECONDS))
  while [ "$(date +%s)" -lt "$end" ]; do
    case "$1" in
      Runner_*)
        xdotool mousemove 640 520 mousedown 1; sleep 0.03
        xdotool mousemove 640 440; sleep 0.03
        xdotool mousemove 640 360 mouseup 1; sleep 0.6 ;;
      Basquete_*)
        xdotool mousemove 760 290 mousedown 1
        for i in 1 2 3 4 5 6 7 8; do xdotool mousemove $((760 - i * 11)) $((290 + i * 17)); sleep 0.05; done
        xdotool mouseup 1; sleep 2.5 ;;
      Veduvad_*)
        for x in 415 565 715 865; do xdotool mousemove "$x" 640 click 1; sleep 0.33; done ;;
      *)
        for spot in 290,275 410,395 530,515 650,275 170,430 770,330 290,515 410,275 530,395 650,515 \
          170,230 770,530; do
          xdotool mousemove "${spot%,*}" "${spot#*,}" click 1; sleep 0.33
        done ;;
    esac
  done
}

games_check() {
  load="$(cut -d' ' -f1-3 /proc/loadavg)"
  : >"$OUT/pace.txt"
  # The floor twice, filling one screen a frame and eight: what a frame costs
  # it whatever it fills (presenting, the rasteriser's set-up) and what each
  # screen filled adds, so a game is compared with the floor's cost for as
  # many screens as it fills.
  STORYBOOK_WINDOW_TRACE="$OUT/pace-floor1.txt" "$FLOOR" --seconds "$((PLAY_SECONDS + 2))" \
    --quads 1 >"$OUT/floor.log" 2>&1 || true
  pace_figures "$OUT/pace-floor1.txt" floor1 >>"$OUT/pace.txt"
  STORYBOOK_WINDOW_TRACE="$OUT/pace-floor.txt" "$FLOOR" --seconds "$((PLAY_SECONDS + 2))" \
    >>"$OUT/floor.log" 2>&1 || true
  pace_figures "$OUT/pace-floor.txt" floor >>"$OUT/pace.txt"
  for scene in $SCENES; do
    rm -rf "$OUT/game-data"
    STORYBOOK_WINDOW_TRACE="$OUT/pace-$scene.txt" SDL_AUDIODRIVER=dummy \
      "$BIN" --data-dir "$OUT/game-data" --scene "$scene" >>"$OUT/app.log" 2>&1 &
    APID=$!
    for _ in $(seq 100); do [ -s "$OUT/pace-$scene.txt" ] && break; sleep 0.1; done
    sleep "$WARM_SECONDS"
    play "$scene"
    close_app
    pace_figures "$OUT/pace-$scene.txt" "$scene" >>"$OUT/pace.txt"
  done
  load="$load, after: $(cut -d' ' -f1-3 /proc/loadavg)"
  awk -v load="$load" -v fps="$TARGET_FPS" -v gap="$TARGET_GAP_MS" -v screens="$TARGET_SCREENS" \
    -v perScreen="$TARGET_PER_SCREEN" -v wakes="$TARGET_WAKE_UPS" -v memory="$TARGET_MEMORY_MIB" '
    $1 == "floor1" { oneCpu = $4; oneScreens = $5 }
    $1 == "floor" {
      floorMiB = $9
      perScreenCpu = $5 > oneScreens ? ($4 - oneCpu) / ($5 - oneScreens) : $4 / $5
      frameCpu = oneCpu - perScreenCpu * oneScreens
      if (frameCpu < 0) frameCpu = 0
    }
    $2 == "none" { printf "%-17s no frames shown\n  MISS: frames\n", $1; missed++; next }
    # Nothing moved: every frame answered a tap, and the app rested between.
    $2 == "rest" { printf "%-17s at rest between taps (%d frames, one a tap)\n", $1, $3; next }
    {
      floorCost = frameCpu + perScreenCpu * $5
      printf "%-17s %5.1f fps  p95 gap %5.1f ms  CPU %5.1f ms/frame  %4.2f screens  %5.2f ms/screen  %4.2fx floor  %3d calls  %5d wake-ups/s  %4d MiB\n", $1, $2, $3, $4, $5, $6, ($1 ~ /^floor/ ? 1 : $4 / floorCost), $7, $8, $9
      if ($1 ~ /^floor/) next
      miss = ""
      if ($2 < fps) miss = miss " fps"
      if ($3 > gap) miss = miss " gap"
      if ($5 > screens) miss = miss " screens"
      if ($4 > perScreen * floorCost) miss = miss " cost-per-screen"
      if ($8 > wakes) miss = miss " wake-ups"
      if ($9 > floorMiB + memory) miss = miss " memory"
      if (miss != "") { printf "  MISS:%s\n", miss; missed++ }
    }
    END {
      printf "targets: >= %d fps, p95 gap <= %d ms, <= %.1f screens, CPU <= %.1fx the floor for as many screens, <= %d wake-ups/s, <= floor + %d MiB; load %s\n", fps, gap, screens, perScreen, wakes, memory, load
      exit missed ? 1 : 0
    }' "$OUT/pace.txt" >"$OUT/pace-figures.txt" && paced=0 || paced=1
  cat "$OUT/pace-figures.txt"
  [ "${WINDOW_CHECK_SPEED:-}" = report ] && paced=0
  return "$paced"
}

# Every level of every game, each played this long after it has shown for
# WARM_SECONDS (its fade in and first pictures).
SCENES="${WINDOW_CHECK_SCENES:-Runner_Game_1 Runner_Game_2 Runner_Game_3 Basquete_Game_1 Basquete_Game_2 Basquete_Game_3 Veduvad_Game_1 Veduvad_Game_2 Veduvad_Game_3 Dazodoruz_Game_1 Dazodoruz_Game_2 Dazodoruz_Game_3}"
PLAY_SECONDS=4
WARM_SECONDS=1.5
REST_SECONDS=0.2
# The speed targets: display pace on software GL, and a cost close to the floor's.
TARGET_FPS=58
TARGET_GAP_MS=20
TARGET_SCREENS=1.6
TARGET_PER_SCREEN=1.2
TARGET_WAKE_UPS=500
TARGET_MEMORY_MIB=40

status=0
if [ "$ONLY" != games ]; then
  book_check || status=1
  cat "$OUT/figures.txt"
fi
if [ "$ONLY" != book ]; then
  games_check || status=1
fi
grep -h "renderer" "$OUT/app.log" | head -n 1 || true
echo "trace, figures and kept frames: $OUT"
exit "$status"
