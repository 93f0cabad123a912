#!/bin/sh
# Builds the libraries the storybook stands on for the browser, from Debian's
# own source packages, into a prefix under the web build folder. Each library
# is built once and kept; delete its folder under build-web/cache to redo it.
#   tools/web/libraries.sh CACHE_DIR VARIANT      (VARIANT: single or threads)
# The threads variant is the same libraries compiled for shared memory.
set -eu
mkdir -p "$1"
CACHE="$(cd "$1" && pwd)"
VARIANT="$2"
# Debian keeps the JavaScript modules the compiler runs (its optimiser's parser)
# where a node from elsewhere does not look.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
JOBS="${STORYBOOK_WEB_JOBS:-4}"
SOURCES="$CACHE/sources"
PREFIX="$CACHE/$VARIANT/prefix"
WORK="$CACHE/$VARIANT/build"
mkdir -p "$SOURCES" "$PREFIX" "$WORK"

# Box2D keeps 64-bit user data (engine/platform/web/include/b2_user_settings.h).
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BOX2D_FLAGS="-DB2_USER_SETTINGS -I$ROOT/engine/platform/web/include"
case "$VARIANT" in
  single) FLAGS="-O2" ;;
  threads) FLAGS="-O2 -pthread" ;;
  *) echo "libraries.sh: unknown variant $VARIANT" >&2; exit 2 ;;
esac

# Unpacks a Debian source package once; prints its folder.
source_of() {
  package="$1"
  if [ ! -f "$SOURCES/$package.unpacked" ]; then
    rm -rf "${SOURCES:?}/$package"
    mkdir -p "$SOURCES/$package"
    (cd "$SOURCES/$package" && apt-get source --download-only -q "$package" >/dev/null &&
      for archive in *.orig.tar.*; do
        case "$archive" in *.asc|*-ft2demos*|*-ft2docs*) continue ;; esac
        tar xf "$archive"
      done)
    touch "$SOURCES/$package.unpacked"
  fi
  find "$SOURCES/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Configures, builds and installs one CMake project into the prefix, once.
build_one() {
  name="$1"
  shift
  package="$1"
  shift
  if [ -f "$WORK/$name.installed" ]; then return 0; fi
  src="$(source_of "$package")"
  echo "web libraries ($VARIANT): building $name from $src"
  emcmake cmake -S "$src" -B "$WORK/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" "$@" >"$WORK/$name.configure.log" 2>&1 ||
    { tail -n 30 "$WORK/$name.configure.log" >&2; exit 1; }
  cmake --build "$WORK/$name" --parallel "$JOBS" >"$WORK/$name.build.log" 2>&1 ||
    { tail -n 30 "$WORK/$name.build.log" >&2; exit 1; }
  cmake --install "$WORK/$name" >/dev/null
  touch "$WORK/$name.installed"
}

if [ "$VARIANT" = threads ]; then SDL_THREADS=ON; else SDL_THREADS=OFF; fi
build_sdl_family() {
  build_one sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS="$SDL_THREADS" -DSDL_THREADS="$SDL_THREADS"
  build_one sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  build_one sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
}
# Ogg and Vorbis (the voices' decoder) are small C libraries whose CMake
# checks of type sizes fail under the web compiler: their sources are
# compiled directly, with the sizes the web's 32-bit machine has.
build_vorbis() {
  if [ -f "$WORK/vorbis.installed" ]; then return 0; fi
  ogg="$(source_of libogg)"
  vorbis="$(source_of libvorbis)"
  echo "web libraries ($VARIANT): building ogg and vorbis from $ogg and $vorbis"
  out="$WORK/vorbis"
  rm -rf "$out"
  mkdir -p "$out" "$PREFIX/include/ogg" "$PREFIX/include/vorbis" "$PREFIX/lib/pkgconfig"
  cp "$ogg"/include/ogg/ogg.h "$ogg"/include/ogg/os_types.h "$PREFIX/include/ogg/"
  cat >"$PREFIX/include/ogg/config_types.h" <<'TYPES'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
TYPES
  cp "$vorbis"/include/vorbis/*.h "$PREFIX/include/vorbis/"
  for source in "$ogg"/src/bitwise.c "$ogg"/src/framing.c; do
    emcc $FLAGS -I"$PREFIX/include" -c "$source" -o "$out/ogg_$(basename "$source" .c).o"
  done
  for name in analysis bitrate block codebook envelope floor0 floor1 info lookup lpc lsp \
    mapping0 mdct psy registry res0 sharedbook smallft synthesis window vorbisfile; do
    emcc $FLAGS -I"$PREFIX/include" -I"$vorbis/lib" -c "$vorbis/lib/$name.c" -o "$out/vorbis_$name.o"
  done
  emar rcs "$PREFIX/lib/libogg.a" "$out"/ogg_*.o
  emar rcs "$PREFIX/lib/libvorbis.a" "$out"/vorbis_*.o
  cat >"$PREFIX/lib/pkgconfig/vorbisfile.pc" <<PC
prefix=$PREFIX
Name: vorbisfile
Description: Ogg Vorbis files, for the web build
Version: 1.3.7
Libs: -L\${prefix}/lib -lvorbis -logg
Cflags: -I\${prefix}/include
PC
  touch "$WORK/vorbis.installed"
}

build_others() {
  build_vorbis
  build_one freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_one box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF -DCMAKE_CXX_FLAGS="$FLAGS $BOX2D_FLAGS"
}
# The sources are fetched first, one package at a time (apt takes one at once);
# then SDL's family and the others build side by side (configuring is slow).
for package in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype box2d libogg libvorbis; do
  source_of "$package" >/dev/null
done
build_others &
others=$!
build_sdl_family
wait "$others"
build_one sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF

# The JSON library is headers only: the system's copy is placed in the prefix
# so the cross build sees no other host header.
if [ ! -d "$PREFIX/include/nlohmann" ]; then
  mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
fi
echo "web libraries ($VARIANT): ready in $PREFIX"
