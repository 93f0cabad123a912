#!/bin/bash
# Synthesises every sound of the storybook with sox: short interface effects
# (WAV) and two gentle music loops (OGG). This script is the source of the
# files in assets/sounds/; run it again after changing a sound.
#
#   tools/art/make_sounds.sh [output-folder]      (default: assets/sounds)
#
# Needs sox with OGG support (Debian: sox libsox-fmt-all).
set -euo pipefail

# shellcheck source=tools/art/sound_kit.sh
source "$(dirname "$0")/sound_kit.sh"

# ------------------------------------------------------------------ effects

# A soft wooden "tock": a short falling tone with a quick decay.
sox -n "${FMT[@]}" "$tmp/click_a.wav" synth 0.06 sine 1400-700 fade l 0.001 0.06 0.055
sox -n "${FMT[@]}" "$tmp/click_b.wav" synth 0.06 sine 2800-1400 fade l 0.001 0.03 0.028 pad 0 0.03
sox -m -v 0.8 "$tmp/click_a.wav" -v 0.25 "$tmp/click_b.wav" "${FMT[@]}" "$out/click.wav" gain -n -6

# A paper swish: filtered brown noise that swells and fades, with a light flutter.
sox -n "${FMT[@]}" "$out/page_turn.wav" synth 0.55 brownnoise \
  highpass 700 lowpass 4500 tremolo 22 30 fade q 0.2 0.55 0.32 gain -n -10

# A very soft typewriter tick.
sox -n "${FMT[@]}" "$out/typing.wav" synth 0.02 pinknoise highpass 2500 lowpass 7000 \
  fade h 0.001 0.02 0.018 gain -n -20

# A card lifting: a soft rising "pop".
sox -n "${FMT[@]}" "$tmp/card_a.wav" synth 0.16 sine 420-980 fade q 0.008 0.16 0.13
sox -n "${FMT[@]}" "$tmp/card_b.wav" synth 0.16 pinknoise highpass 1500 lowpass 5000 fade q 0.01 0.16 0.14
sox -m -v 0.9 "$tmp/card_a.wav" -v 0.15 "$tmp/card_b.wav" "${FMT[@]}" "$out/card.wav" gain -n -8

# Success: a bright rising arpeggio that rings out.
parts=()
i=0
for n in C5 E5 G5 C6; do
  sox -n "${FMT[@]}" "$tmp/s_$i.wav" synth 0.7 pluck "$n" sine mix "$n" fade l 0.004 0.7 0.66 \
    pad "$(mul "$i" 0.11)"
  parts+=(-v 1 "$tmp/s_$i.wav")
  i=$((i + 1))
done
sox -m "${parts[@]}" "${FMT[@]}" "$tmp/success.wav"
sox "$tmp/success.wav" "${FMT[@]}" "$out/success.wav" pad 0 0.4 reverb 30 50 40 fade 0 1.42 0.3 gain -n -3

# ------------------------------------------------------------------ music

# One note of a voice: NOTE is a name such as C5 (or "-" for a rest),
# SECONDS its length. Every note starts and ends at silence, so notes join
# without clicks.
note() {
  local file=$1 voice=$2 name=$3 seconds=$4
  if [ "$name" = "-" ]; then
    sox -n "${FMT[@]}" "$file" trim 0 "$seconds"
    return
  fi
  case $voice in
    bell) # a music box: a pure tone with its octave and a long decay
      local up="${name%?}$((${name: -1} + 1))"
      sox -n "${FMT[@]}" "$file" synth "$seconds" sine "$name" sine mix "$up" \
        fade l 0.006 "$seconds" "$(mul "$seconds" 0.95)" gain -3 ;;
    pluck) # a soft harp for the broken chords
      sox -n "${FMT[@]}" "$file" synth "$seconds" pluck "$name" \
        fade l 0.004 "$seconds" "$(mul "$seconds" 0.9)" lowpass 2500 ;;
    bass) # a round, warm low tone
      sox -n "${FMT[@]}" "$file" synth "$seconds" triangle "$name" \
        fade q 0.02 "$seconds" "$(mul "$seconds" 0.7)" lowpass 600 ;;
    pad) # a quiet held chord tone
      sox -n "${FMT[@]}" "$file" synth "$seconds" sine "$name" \
        fade h "$(mul "$seconds" 0.3)" "$seconds" "$(mul "$seconds" 0.4)" ;;
  esac
}

# A voice: "NOTE:BEATS NOTE:BEATS ..." played one after the other, BEAT
# seconds a beat (beats may be fractions, e.g. 0.5).
voice() {
  local file=$1 kind=$2 beat=$3 tokens=$4 k=0 list=()
  for token in $tokens; do
    local name=${token%%:*} beats=${token##*:}
    note "$tmp/v_${kind}_$k.wav" "$kind" "$name" "$(mul "$beats" "$beat")"
    list+=("$tmp/v_${kind}_$k.wav")
    k=$((k + 1))
  done
  sox "${list[@]}" "$file"
}

# Broken chords, eight to a bar: root, fifth, octave, fifth, tenth, fifth, octave, fifth.
arpeggio_44() {
  local tokens=""
  for chord in "$@"; do
    read -r r f o t <<<"$chord"
    tokens+="$r:0.5 $f:0.5 $o:0.5 $f:0.5 $t:0.5 $f:0.5 $o:0.5 $f:0.5 "
  done
  echo "$tokens"
}

# Mixes the voices (VOLUME FILE ...), adds a little room, and folds the room's
# tail back onto the start, so that the loop joins without a gap or a jump.
loop_mix() {
  local target=$1 seconds=$2
  shift 2
  local inputs=()
  while [ $# -gt 0 ]; do
    inputs+=(-v "$1" "$2")
    shift 2
  done
  sox -m "${inputs[@]}" "${FMT[@]}" "$tmp/dry.wav"
  sox "$tmp/dry.wav" "${FMT[@]}" "$tmp/wet.wav" pad 0 3 reverb 35 50 70
  sox "$tmp/wet.wav" "$tmp/body.wav" trim 0 "$seconds"
  sox "$tmp/wet.wav" "$tmp/tail.wav" trim "$seconds"
  sox -m -v 1 "$tmp/body.wav" -v 1 "$tmp/tail.wav" "${FMT[@]}" "$tmp/folded.wav"
  # The folded file is exactly one loop long; quality -1 keeps it small.
  sox "$tmp/folded.wav" -r "$RATE" -c 1 -C -1 "$target" trim 0 "$seconds" gain -n -4
}

# Menu: C major, 100 beats a minute, eight bars of four (19.2 s).
beat=0.6
voice "$tmp/menu_melody.wav" bell $beat \
  "E5:1 E5:1 G5:1 E5:1  D5:2 B4:1 D5:1  C5:1 E5:1 A5:1 G5:1  A5:2 F5:1 -:1
   G5:1 E5:1 C5:1 E5:1  F5:1 A5:1 G5:1 F5:1  E5:1 D5:1 B4:1 D5:1  G4:2 -:2"
voice "$tmp/menu_harp.wav" pluck $beat "$(arpeggio_44 "C3 G3 C4 E4" "G2 D3 G3 B3" "A2 E3 A3 C4" \
  "F2 C3 F3 A3" "C3 G3 C4 E4" "F2 C3 F3 A3" "G2 D3 G3 B3" "G2 D3 G3 B3")"
voice "$tmp/menu_bass.wav" bass $beat \
  "C2:2 G2:2 G2:2 D2:2 A2:2 E2:2 F2:2 C2:2 C2:2 G2:2 F2:2 C2:2 G2:2 D2:2 G2:2 B1:2"
loop_mix "$out/music_menu.ogg" 19.2 \
  0.7 "$tmp/menu_melody.wav" 0.35 "$tmp/menu_harp.wav" 0.3 "$tmp/menu_bass.wav"

# Book: a slow lullaby in F major, three beats a bar, eight bars (14.4 s).
voice "$tmp/book_melody.wav" bell $beat \
  "A4:2 C5:1  Bb4:2 G4:1  A4:1 F4:1 A4:1  C5:3  D5:2 C5:1  Bb4:2 G4:1  A4:1 G4:1 E4:1  F4:3"
waltz=""
for chord in "F2 C3 F3 A3" "C2 G2 C3 E3" "F2 C3 F3 A3" "F2 C3 F3 A3" \
             "Bb1 F2 Bb2 D3" "C2 G2 C3 E3" "C2 G2 C3 Bb3" "F2 C3 F3 A3"; do
  read -r r f o t <<<"$chord"
  waltz+="$r:1 $o:1 $t:1 "
done
voice "$tmp/book_harp.wav" pluck $beat "$waltz"
voice "$tmp/book_pad.wav" pad $beat \
  "A3:3 G3:3 A3:3 A3:3 Bb3:3 G3:3 E3:3 F3:3"
loop_mix "$out/music_book.ogg" 14.4 \
  0.5 "$tmp/book_melody.wav" 0.45 "$tmp/book_harp.wav" 0.25 "$tmp/book_pad.wav"

# ------------------------------------------------------------------ basketball

# The throw: a soft airy whoosh that rises.
sox -n "${FMT[@]}" "$out/basket_throw.wav" synth 0.32 pinknoise highpass 900 lowpass 3800 \
  fade q 0.06 0.32 0.22 gain -n -12
# The bounce: a round low thump with a short rubbery ring.
sox -n "${FMT[@]}" "$tmp/bounce_a.wav" synth 0.18 sine 180-70 fade l 0.002 0.18 0.16
sox -n "${FMT[@]}" "$tmp/bounce_b.wav" synth 0.18 brownnoise lowpass 400 fade l 0.001 0.18 0.17
sox -m -v 0.9 "$tmp/bounce_a.wav" -v 0.3 "$tmp/bounce_b.wav" "${FMT[@]}" "$out/basket_bounce.wav" gain -n -6
# The basket: the net's swish and a bright little chime.
sox -n "${FMT[@]}" "$tmp/swish.wav" synth 0.4 pinknoise highpass 2500 lowpass 8000 fade q 0.02 0.4 0.3
sox -n "${FMT[@]}" "$tmp/chime.wav" synth 0.6 sine G5 sine mix D6 fade l 0.004 0.6 0.55 pad 0.08
sox -m -v 0.35 "$tmp/swish.wav" -v 0.8 "$tmp/chime.wav" "${FMT[@]}" "$out/basket_score.wav" gain -n -5
# The win: a happy fanfare climbing to the octave.
parts=()
i=0
for n in G4 C5 E5 G5 C6; do
  sox -n "${FMT[@]}" "$tmp/w_$i.wav" synth 0.8 pluck "$n" sine mix "$n" fade l 0.004 0.8 0.75 \
    pad "$(mul "$i" 0.13)"
  parts+=(-v 1 "$tmp/w_$i.wav")
  i=$((i + 1))
done
sox -m "${parts[@]}" "${FMT[@]}" "$tmp/win.wav"
sox "$tmp/win.wav" "${FMT[@]}" "$out/basket_win.wav" pad 0 0.5 reverb 30 50 40 fade 0 1.9 0.4 gain -n -3

# The court: a bouncy G major tune, 120 beats a minute, eight bars of four (16 s).
beat=0.5
voice "$tmp/court_melody.wav" bell $beat \
  "G4:1 B4:1 D5:1 B4:1  C5:1 E5:1 D5:2  B4:1 G4:1 A4:1 B4:1  A4:2 -:2
   G4:1 B4:1 D5:1 G5:1  E5:1 C5:1 D5:2  B4:1 A4:1 F#4:1 A4:1  G4:2 -:2"
voice "$tmp/court_harp.wav" pluck $beat "$(arpeggio_44 "G2 D3 G3 B3" "C3 G3 C4 E4" "G2 D3 G3 B3" \
  "D2 A2 D3 F#3" "G2 D3 G3 B3" "C3 G3 C4 E4" "D2 A2 D3 F#3" "G2 D3 G3 B3")"
voice "$tmp/court_bass.wav" bass $beat \
  "G2:2 D2:2 C2:2 G2:2 G2:2 D2:2 D2:2 A2:2 G2:2 D2:2 C2:2 G2:2 D2:2 A2:2 G2:2 D2:2"
loop_mix "$out/music_basket.ogg" 16 \
  0.65 "$tmp/court_melody.wav" 0.35 "$tmp/court_harp.wav" 0.3 "$tmp/court_bass.wav"

for f in "$out"/*.wav "$out"/*.ogg; do
  printf '%-16s %6s bytes %s s\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(soxi -D "$f")"
done
