#!/bin/bash
# Synthesises the dance game's sounds with sox: a hit (a bright double chime), a
# miss (a soft low bump) and one music loop per level, the same little tune
# faster at each level (OGG). This script is the source of those files in
# assets/sounds/; run it again after changing one.
#
#   tools/art/dance_sounds.sh [output-folder]      (default: assets/sounds)
#
# Needs sox with OGG support (Debian: sox libsox-fmt-all).
set -euo pipefail

# shellcheck source=tools/art/sound_kit.sh
source "$(dirname "$0")/sound_kit.sh"

# A hit: two quick rising chimes.
sox -n "${FMT[@]}" "$tmp/h_a.wav" synth 0.12 sine A5 fade l 0.003 0.12 0.09
sox -n "${FMT[@]}" "$tmp/h_b.wav" synth 0.2 sine E6 sine mix A6 fade l 0.003 0.2 0.16 pad 0.07
sox -m "$tmp/h_a.wav" "$tmp/h_b.wav" "${FMT[@]}" "$out/dance_hit.wav" gain -n -8

# A miss: a dull falling bump.
sox -n "${FMT[@]}" "$out/dance_miss.wav" synth 0.22 triangle 220-120 fade q 0.005 0.22 0.15 gain -n -9

# The music: a bass and a melody over a kick, one bar of eight notes repeated;
# level n plays it at its own tempo.
melody=(C5 E5 G5 E5 A5 G5 E5 D5)
bass=(C3 C3 G2 G2 A2 A2 F2 G2)
for level in 1 2 3; do
  bpm=$((100 + 20 * level))
  beat=$(awk "BEGIN {printf \"%.4f\", 30 / $bpm}")
  parts=()
  for i in "${!melody[@]}"; do
    sox -n "${FMT[@]}" "$tmp/m_$i.wav" synth "$beat" pluck "${melody[$i]}" fade l 0.005 "$beat" 0.05 gain -n -12
    sox -n "${FMT[@]}" "$tmp/b_$i.wav" synth "$beat" sine "${bass[$i]}" fade q 0.005 "$beat" 0.04 gain -n -14
    sox -n "${FMT[@]}" "$tmp/k_$i.wav" synth "$beat" sine 120-45 fade q 0.002 0.12 0.1 pad 0 "$(awk "BEGIN {print $beat - 0.12}")" gain -n -13
    sox -m "$tmp/m_$i.wav" "$tmp/b_$i.wav" "$tmp/k_$i.wav" "${FMT[@]}" "$tmp/n_$i.wav"
    parts+=("$tmp/n_$i.wav")
  done
  sox "${parts[@]}" "$tmp/bar.wav"
  sox "$tmp/bar.wav" "$tmp/bar.wav" "$tmp/bar.wav" "$tmp/bar.wav" "${FMT[@]}" "$out/music_dance_$level.ogg"
done
echo "dance sounds written to $out"
