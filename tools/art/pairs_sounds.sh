#!/bin/bash
# Synthesises the figure-pairs game's sounds with sox: a good pair (a happy
# pluck up), a bad pair or a mismatch (a soft "uh-oh"), the win, and a gentle
# music loop (OGG). This script is the source of those files in assets/sounds/.
#
#   tools/art/pairs_sounds.sh [output-folder]      (default: assets/sounds)
set -euo pipefail
# shellcheck source=tools/art/sound_kit.sh
source "$(dirname "$0")/sound_kit.sh"
sox -n "${FMT[@]}" "$tmp/o1.wav" synth 0.12 pluck G5 fade l 0.003 0.12 0.08
sox -n "${FMT[@]}" "$tmp/o2.wav" synth 0.25 pluck D6 fade l 0.003 0.25 0.2 pad 0.08
sox -m "$tmp/o1.wav" "$tmp/o2.wav" "${FMT[@]}" "$out/pairs_ok.wav" gain -n -8
sox -n "${FMT[@]}" "$tmp/e1.wav" synth 0.14 triangle E4 fade q 0.005 0.14 0.06
sox -n "${FMT[@]}" "$tmp/e2.wav" synth 0.22 triangle C4 fade q 0.005 0.22 0.15
sox "$tmp/e1.wav" "$tmp/e2.wav" "${FMT[@]}" "$out/pairs_error.wav" gain -n -9
parts=()
i=0
for n in C5 E5 G5 C6; do
  sox -n "${FMT[@]}" "$tmp/w_$i.wav" synth 0.16 pluck "$n" fade l 0.004 0.16 0.05
  parts+=("$tmp/w_$i.wav"); i=$((i + 1))
done
sox "${parts[@]}" "$tmp/w_end.wav"
sox "$tmp/w_end.wav" "${FMT[@]}" "$out/pairs_win.wav" pad 0 0.4 gain -n -7
notes=(C5 D5 E5 G5 E5 D5 C5 G4)
parts=()
for i in "${!notes[@]}"; do
  sox -n "${FMT[@]}" "$tmp/m_$i.wav" synth 0.3 pluck "${notes[$i]}" fade l 0.005 0.3 0.1 gain -n -13
  parts+=("$tmp/m_$i.wav")
done
sox "${parts[@]}" "$tmp/bar.wav"
sox "$tmp/bar.wav" "$tmp/bar.wav" "$tmp/bar.wav" "$tmp/bar.wav" "${FMT[@]}" "$out/music_pairs.ogg"
echo "pairs sounds written to $out"
