#!/bin/bash
# Synthesises the runner game's sounds with sox: the jump, a leaf taken, the
# fall into a gap, the win, and a light running music loop (OGG). This script
# is the source of those files in assets/sounds/; run it again after changing one.
#
#   tools/art/runner_sounds.sh [output-folder]      (default: assets/sounds)
#
# Needs sox with OGG support (Debian: sox libsox-fmt-all).
set -euo pipefail

# shellcheck source=tools/art/sound_kit.sh
source "$(dirname "$0")/sound_kit.sh"

# The jump: a springy rising "boing".
sox -n "${FMT[@]}" "$tmp/j_a.wav" synth 0.28 sine 260-720 fade q 0.01 0.28 0.2
sox -n "${FMT[@]}" "$tmp/j_b.wav" synth 0.28 pinknoise highpass 1800 lowpass 5000 fade q 0.005 0.12 0.1 pad 0 0.16
sox -m -v 0.9 "$tmp/j_a.wav" -v 0.12 "$tmp/j_b.wav" "${FMT[@]}" "$out/runner_jump.wav" gain -n -7

# A leaf taken: a quick rustle and a tiny bright ping.
sox -n "${FMT[@]}" "$tmp/l_a.wav" synth 0.2 pinknoise highpass 2500 lowpass 7000 fade q 0.005 0.2 0.16
sox -n "${FMT[@]}" "$tmp/l_b.wav" synth 0.3 sine E6 sine mix B6 fade l 0.003 0.3 0.27 pad 0.04
sox -m -v 0.3 "$tmp/l_a.wav" -v 0.8 "$tmp/l_b.wav" "${FMT[@]}" "$out/runner_leaf.wav" gain -n -8

# The fall: a sliding whistle down and a soft splash.
sox -n "${FMT[@]}" "$tmp/f_a.wav" synth 0.6 sine 900-180 fade q 0.01 0.6 0.2
sox -n "${FMT[@]}" "$tmp/f_b.wav" synth 0.45 brownnoise highpass 300 lowpass 2500 fade q 0.01 0.45 0.35 pad 0.5
sox -m -v 0.7 "$tmp/f_a.wav" -v 0.45 "$tmp/f_b.wav" "${FMT[@]}" "$out/runner_fall.wav" gain -n -6

# The win: a little climbing fanfare in D that rings out.
parts=()
i=0
for n in D5 F#5 A5 D6; do
  sox -n "${FMT[@]}" "$tmp/w_$i.wav" synth 0.7 pluck "$n" sine mix "$n" fade l 0.004 0.7 0.65 \
    pad "$(awk -v i="$i" 'BEGIN { printf "%.2f", i * 0.12 }')"
  parts+=(-v 1 "$tmp/w_$i.wav")
  i=$((i + 1))
done
sox -m "${parts[@]}" "${FMT[@]}" "$tmp/win.wav"
sox "$tmp/win.wav" "${FMT[@]}" "$out/runner_win.wav" pad 0 0.4 reverb 30 50 40 fade 0 1.6 0.35 gain -n -3

# The run: a skipping D major tune at 132 beats a minute, eight bars of four
# plucked eighths over a bouncing bass (14.5 s).
eighth=0.2273
melody="D5 F#5 A5 F#5 D5 F#5 A5 B5  G5 B5 D6 B5 G5 B5 A5 F#5  E5 G5 B5 G5 E5 G5 A5 G5  F#5 A5 D6 A5 F#5 E5 D5 -
        D5 F#5 A5 F#5 D5 F#5 A5 B5  G5 B5 D6 B5 A5 G5 F#5 E5  A4 C#5 E5 G5 E5 C#5 A4 C#5  D5 F#5 A5 F#5 D5 - - -"
bass="D3 A2 D3 A2 G2 D3 G2 D3 E2 B2 A2 E2 D3 A2 D3 A2 D3 A2 D3 A2 G2 D3 G2 D3 A2 E3 A2 E3 D3 A2 D3 -"
# A line of notes (or "-" rests), each SECONDS long, played by KIND (pluck or triangle).
line() {
  local file=$1 kind=$2 seconds=$3 notes=$4 k=0 list=()
  for n in $notes; do
    if [ "$n" = "-" ]; then
      sox -n "${FMT[@]}" "$tmp/${kind}_$k.wav" trim 0 "$seconds"
    elif [ "$kind" = pluck ]; then
      sox -n "${FMT[@]}" "$tmp/${kind}_$k.wav" synth "$seconds" pluck "$n" fade l 0.003 "$seconds" 0.2 lowpass 3200
    else
      sox -n "${FMT[@]}" "$tmp/${kind}_$k.wav" synth "$seconds" triangle "$n" fade q 0.01 "$seconds" 0.25 lowpass 700
    fi
    list+=("$tmp/${kind}_$k.wav")
    k=$((k + 1))
  done
  sox "${list[@]}" "$file"
}
line "$tmp/melody.wav" pluck "$eighth" "$melody"
line "$tmp/bass.wav" triangle "$(awk -v e="$eighth" 'BEGIN { printf "%.4f", e * 2 }')" "$bass"
sox -m -v 0.7 "$tmp/melody.wav" -v 0.45 "$tmp/bass.wav" "${FMT[@]}" "$tmp/run.wav"
sox "$tmp/run.wav" -r "$RATE" -c 1 -C -1 "$out/music_runner.ogg" reverb 20 50 40 gain -n -5

for f in runner_jump.wav runner_leaf.wav runner_fall.wav runner_win.wav music_runner.ogg; do
  printf '%-18s %6s bytes %s s\n' "$f" "$(stat -c %s "$out/$f")" "$(soxi -D "$out/$f")"
done
