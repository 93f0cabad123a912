#!/bin/sh
# Builds the storybook as a web page into build-web/: index.html, the
# program's script and wasm, and its content packed into one data file.
# The libraries come from Debian's source packages, built once and kept under
# build-web/cache.
#   tools/web/build.sh [single|threads|both]
# single (the default) runs everywhere, rasterising pictures between frames;
# threads is the build for a page served cross-origin isolated, whose picture
# worker is a thread. The page picks the one its server allows.
set -eu
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$ROOT/build-web"
JOBS="${STORYBOOK_WEB_JOBS:-4}"
export STORYBOOK_WEB_JOBS="$JOBS"
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
"$ROOT/tools/setup.sh" web

build_variant() {
  variant="$1"
  "$ROOT/tools/web/libraries.sh" "$OUT/cache" "$variant"
  prefix="$OUT/cache/$variant/prefix"
  if [ "$variant" = threads ]; then
    flags="-fexceptions -pthread"
    name=storybook-threads
  else
    flags="-fexceptions"
    name=storybook
  fi
  work="$OUT/cache/$variant/app"
  # The libraries' pkg-config files, and none of the host's.
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
  if [ ! -f "$work/build.ninja" ]; then
    # Optimised for size: the page's weight, and the web compiler crashes on
    # some routines at -O2 and above.
    emcmake cmake -S "$ROOT" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DSTORYBOOK_TESTS=OFF -DSTORYBOOK_BENCH=OFF \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
      -DSTORYBOOK_WEB_OUTPUT="$OUT" -DSTORYBOOK_WEB_NAME="$name"
  fi
  cmake --build "$work" --parallel "$JOBS" --target storybook
}

choice="${1:-single}"
case "$choice" in
  single | threads) build_variant "$choice" ;;
  both) build_variant single && build_variant threads ;;
  *) echo "usage: tools/web/build.sh [single|threads|both]" >&2; exit 2 ;;
esac
echo "The page is in $OUT (serve the folder; index.html)"
