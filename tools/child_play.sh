#!/bin/sh
# Plays every level of every game headless as ten seeded modelled children
# (tools/child/README.md says how the child plays) with the default settings,
# and prints one line a level: how many children won within its tries (3 for
# a level 1, 5 for levels 2 and 3; a child stops after them).
#   tools/child_play.sh [SCENE...]     (default: every game level)
# CHILDREN=N changes the number of children; GAMES=designed plays the designed
# tables instead of gentle play; HAND=shown has each game's gesture hand shown
# first, as to a child meeting the game; STORYBOOK_BINARY names the program.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="${STORYBOOK_BINARY:-$ROOT/build/app/storybook}"
CHILDREN="${CHILDREN:-10}"
GAMES="${GAMES:-gentle}"
HAND="${HAND:-known}"
if [ ! -x "$BIN" ]; then
  "$ROOT/tools/build.sh" storybook
fi
if [ "$#" -eq 0 ]; then
  set -- Basquete_Game_1 Basquete_Game_2 Basquete_Game_3 Dazodoruz_Game_1 Dazodoruz_Game_2 \
    Dazodoruz_Game_3 Veduvad_Game_1 Veduvad_Game_2 Veduvad_Game_3 Runner_Game_1 Runner_Game_2 \
    Runner_Game_3
fi
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

play_level() {
  scene="$1"
  case "$scene" in
    *_1) tries=3 ;;
    *) tries=5 ;;
  esac
  won=0
  child=1
  while [ "$child" -le "$CHILDREN" ]; do
    data="$WORK/$scene-$child"
    mkdir -p "$data"
    designed=0
    [ "$GAMES" = designed ] && designed=1
    shown=1
    [ "$HAND" = shown ] && shown=0
    printf '{"JogosComoProjetado": %s, "GestoMostradoBasquete": %s, "GestoMostradoVeduvad": %s, "GestoMostradoDazodoruz": %s, "GestoMostradoRunner": %s}\n' \
      "$designed" "$shown" "$shown" "$shown" "$shown" >"$data/preferences.json"
    # Each child its own seed and a fresh data folder: the default settings.
    if "$BIN" --headless --scene "$scene" --seed "$child" --child "$tries" --data-dir "$data" \
      2>"$data/log" | grep -q "the child won"; then
      won=$((won + 1))
    fi
    child=$((child + 1))
  done
  echo "$scene: $CHILDREN children, $won won within $tries tries"
}

for scene in "$@"; do
  play_level "$scene"
done
