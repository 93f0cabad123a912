#!/bin/sh
# Draws the pictures again into a scratch folder and compares them with the committed ones: a
# picture edited by hand, or a drawing changed without writing its pictures again, fails here.
# Also fails on a book spread under assets/ that no generator draws any more.
#   tools/art/check_generated.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Only the SVGs: the PNG copy depends on the ImageMagick build.
STORYBOOK_ART_OUT="$out" python3 "$here/pictures.py" .svg >/dev/null
for drawing in spreads_basquete spreads_runner spreads_veduvad spreads_dazodoruz rigs flipbook runner_art dance_art pairs_art voice_art; do
  STORYBOOK_ART_OUT="$out" python3 "$here/$drawing.py" >/dev/null
done
status=0
for picture in $(cd "$out" && find . -type f | sed 's|^\./||' | sort); do
  if ! cmp -s "$out/$picture" "$root/assets/$picture"; then
    echo "assets/$picture differs from what its generator draws"
    status=1
  fi
done
for picture in $(cd "$root/assets" && find pictures/storybook -name '*.svg' | sort); do
  if [ ! -f "$out/$picture" ]; then
    echo "assets/$picture is drawn by no generator"
    status=1
  fi
done
exit $status
