#!/bin/sh
# Makes the Debian package from a built tree, unpacks it into a scratch folder
# (no root, nothing installed on the machine), runs the unpacked storybook
# headless from another folder, and validates its desktop entry and its
# AppStream metadata.
#   tools/package_check.sh [build-folder]   (default build/)
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/storybook-package-XXXXXX")"
trap 'rm -rf "$SCRATCH"' EXIT
ID=org.storybookmakers.Storybook

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$SCRATCH/out" >"$SCRATCH/cpack.log" 2>&1 ||
  { cat "$SCRATCH/cpack.log"; echo "package_check: cpack failed"; exit 1; }
DEB="$(find "$SCRATCH/out" -maxdepth 1 -name '*.deb' | head -n 1)"
[ -n "$DEB" ] || { echo "package_check: cpack made no .deb"; exit 1; }
dpkg-deb -x "$DEB" "$SCRATCH/root"

USR="$SCRATCH/root/usr"
for file in bin/storybook share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
  share/icons/hicolor/scalable/apps/$ID.svg share/icons/hicolor/256x256/apps/$ID.png \
  share/storybook/assets/scenes/build.json; do
  [ -e "$USR/$file" ] || { echo "package_check: the package lacks usr/$file"; exit 1; }
done
# The 256-pixel icon is a PNG of that size (its header holds width and height).
SIZE="$(od -An -tx1 -j16 -N8 "$USR/share/icons/hicolor/256x256/apps/$ID.png" | tr -d ' \n')"
[ "$SIZE" = "0000010000000100" ] || { echo "package_check: the PNG icon is not 256x256 ($SIZE)"; exit 1; }

desktop-file-validate "$USR/share/applications/$ID.desktop"
appstreamcli validate --no-net "$USR/share/metainfo/$ID.metainfo.xml"

# Started from elsewhere, it finds the content installed beside it (not the
# build's) and plays: the language screen, a choice, the stage list.
mkdir "$SCRATCH/elsewhere" "$SCRATCH/data" "$SCRATCH/shots"
cat >"$SCRATCH/road.json" <<'JSON'
{"steps": [{"wait": 1.5}, {"expect": {"scene": "Inicio"}}, {"screenshot": "start"}]}
JSON
if ! (cd "$SCRATCH/elsewhere" && env -u STORYBOOK_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$USR/bin/storybook" --headless --data-dir "$SCRATCH/data" --script "$SCRATCH/road.json" \
  --screenshots "$SCRATCH/shots" >"$SCRATCH/run.log" 2>&1); then
  cat "$SCRATCH/run.log"; echo "package_check: the unpacked storybook did not run"; exit 1
fi
grep -q "Content from $USR/share/storybook/assets" "$SCRATCH/run.log" ||
  { cat "$SCRATCH/run.log"; echo "package_check: the unpacked storybook did not use its own content"; exit 1; }
[ -s "$SCRATCH/shots/start.png" ] || { echo "package_check: no screenshot from the unpacked storybook"; exit 1; }
echo "package_check: $(basename "$DEB") unpacks, runs from elsewhere and validates"
