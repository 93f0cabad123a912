#!/bin/sh
# Installs the Debian packages the storybook needs to build, test and run.
# Safe to run again: it only asks apt for what is missing.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config g++ \
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
libbox2d-dev nlohmann-json3-dev libgtest-dev googletest libbenchmark-dev \
fonts-dejavu-core xvfb xauth xdotool libgl1-mesa-dri \
desktop-file-utils appstream dpkg-dev \
espeak-ng vorbis-tools libvorbis-dev"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

if [ -z "$missing" ]; then
  exit 0
fi

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
