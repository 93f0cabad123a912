#!/bin/sh
# Installs the Debian packages the storybook needs to build, test and run.
# Safe to run again: it only asks apt for what is missing.
#   tools/setup.sh        the desktop build and its tests
#   tools/setup.sh web    the browser page's build and its browser test as well
#                         (tools/web/build.sh asks for it)
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

PACKAGES="build-essential cmake ninja-build pkg-config g++ \
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
libbox2d-dev nlohmann-json3-dev libgtest-dev googletest libbenchmark-dev \
fonts-dejavu-core xvfb xauth xdotool libgl1-mesa-dri \
desktop-file-utils appstream dpkg-dev \
espeak-ng vorbis-tools libvorbis-dev"

if [ "${1:-}" = web ]; then
  # The compiler for the page (node-acorn: its optimiser's parser), and a
  # browser with its driver for the browser test.
  PACKAGES="$PACKAGES emscripten node-acorn nodejs chromium chromium-driver"
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

# The page's libraries are built from Debian's source packages: apt needs the
# source lines of the same archive the binary packages come from.
web_sources() {
  if grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  list=/etc/apt/sources.list.d/storybook-sources.sources
  echo "Adding the source packages of the system's archive ($list)"
  for file in /etc/apt/sources.list.d/*.sources; do
    # Only the files of Debian's own archive: its keyring signs them.
    if [ "$file" != "$list" ] && grep -qs debian-archive-keyring "$file"; then
      sed 's/^Types: deb$/Types: deb-src/' "$file"
      echo
    fi
  done | $SUDO tee "$list" >/dev/null
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list |
      $SUDO tee /etc/apt/sources.list.d/storybook-sources.list >/dev/null
  fi
  $SUDO apt-get update -q
}

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi

if [ "${1:-}" = web ]; then
  web_sources
  # The browser test drives Debian's Chromium with this library (no browser of its own).
  node_dir="$ROOT/build-web/node"
  if [ ! -d "$node_dir/node_modules/playwright-core" ]; then
    mkdir -p "$node_dir"
    npm install --prefix "$node_dir" --no-audit --no-fund --silent playwright-core@1.66.1
  fi
fi
