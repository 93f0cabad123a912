# The shared start of the sound scripts, sourced by each of them: the output
# folder (the script's first argument, default assets/sounds), a scratch
# folder removed on exit, the sample format and the sox helpers.
# shellcheck shell=bash

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=${1:-"$here/../../assets/sounds"}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

RATE=22050
FMT=(-r "$RATE" -c 1 -b 16)

# Repeatable mode: the same noise and dither every run, so unchanged sounds
# regenerate byte for byte.
sox() { command sox -R "$@"; }

mul() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", a * b }'; }
