#!/bin/sh
# Rasterises every SVG under assets/ with the game's own SVG reader and writes
# PNG previews (on a grey ground) to a folder outside the repository to look at.
#   tools/art/check_pictures.sh [preview-folder]   (default /tmp/storybook_previews)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
previews=${1:-/tmp/storybook_previews}
mkdir -p "$previews"
checker="$previews/svg_check"
if [ ! -x "$checker" ] || [ "$here/svg_check.cpp" -nt "$checker" ]; then
  # shellcheck disable=SC2046
  g++ -std=c++20 -O2 -Wall -Wextra "$here/svg_check.cpp" $(sdl2-config --cflags --libs) -lSDL2_image -o "$checker"
fi
status=0
for svg in $(cd "$root/assets" && find . -name '*.svg' | sed 's|^\./||' | sort); do
  name=$(echo "$svg" | sed 's|^\./||; s|/|_|g; s|\.svg$|.png|')
  "$checker" --bg 9a9a9a "$root/assets/$svg" "$previews/$name" || status=1
done
exit $status
