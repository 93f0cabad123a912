#!/bin/sh
# Speaks the books again into a scratch folder and compares the result with the committed voices:
# a voice edited by hand, or a page text changed without making its voice again, fails here, and so
# does a voice under assets/voices that no text speaks any more.
#   tools/voice/check_voices.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
STORYBOOK_VOICE_OUT="$out" python3 "$here/make_voices.py"
if ! diff -r -q "$out/voices" "$root/assets/voices"; then
  echo "assets/voices differs from what tools/voice/make_voices.py makes; run it again"
  exit 1
fi
