#!/usr/bin/env python3
"""Fails when a source includes a layer above its own. The layers, lowest first, and what each
folder may include besides itself:

  engine/<folder>  the engine folders below it (the list ENGINE), never game/ or app/
  game/<folder>    the game folders below it (the list GAME) and any engine folder but platform/
  game/games/<g>   the storybook's folders, the engine and the games' shared frame (games/frame),
                   never another game (basketball also takes the throw's dotted path,
                   games/trajectory)

Only app/, tests/, bench/ and the platform folders themselves include engine/platform; only
engine/ includes SDL, SDL_image, SDL_ttf, SDL_mixer or Box2D headers.

    tools/layers/check_layers.py [ROOT]
"""
import os
import re
import sys

ENGINE = {
    "core": set(),
    "content": {"core"},
    "prefs": {"core"},
    "render": {"core", "content"},
    "physics": {"core", "content"},
    "audio": {"core", "content", "prefs"},
    "anim": {"core", "content", "render"},
    "ui": {"core", "content", "render", "physics"},
    "kit": {"core", "content", "render", "audio", "anim"},
}
GAME = {
    "core": set(),
    "audio": {"core"},
    "presentation": {"core", "audio"},
    "localisation": {"core"},
    "storybook": {"core", "audio", "presentation", "localisation"},
    "console": {"core"},
}
STORYBOOK = set(GAME)
GAME_MAY_USE = {"trajectory": set(), "basketball": {"trajectory"}}
FRAME = "frame"  # what every game shares
THIRD_PARTY = re.compile(r"#include\s*[<\"](SDL[^>\"]*|box2d/[^>\"]*)[>\"]")
OURS = re.compile(r"#include\s*\"((engine|game|app)/[^\"]+)\"")


def allowed(source, target):
    """Whether the file at `source` (relative path) may include `target` (relative path)."""
    s, t = source.split("/"), target.split("/")
    if t[0] == "engine" and t[1] == "platform":
        return s[0] in ("app", "tests", "bench") or (s[0] == "engine" and s[1] == "platform")
    if s[0] in ("app", "tests", "bench"):
        return True
    if s[0] == "engine":
        if t[0] != "engine":
            return False
        if s[1] == "platform" or s[1] == t[1]:
            return True
        return t[1] in ENGINE.get(s[1], set())
    if s[0] == "game":
        if t[0] == "engine":
            return True
        if t[0] != "game":
            return False
        if len(s) == 2:  # game/register_game_types.*: the one list of every type
            return True
        if s[1] == "games":
            if t[1] != "games":
                return t[1] in STORYBOOK
            return t[2] in (s[2], FRAME) or t[2] in GAME_MAY_USE.get(s[2], set())
        return t[1] == s[1] or t[1] in GAME.get(s[1], set())
    return True


def main(root):
    faults = []
    for top in ("engine", "game", "app", "tests", "bench"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                source = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8") as text:
                    for number, line in enumerate(text, 1):
                        match = OURS.match(line.strip())
                        if match and not allowed(source, match.group(1)):
                            faults.append(f"{source}:{number} includes {match.group(1)}, a layer above")
                        if source.startswith("game/") and THIRD_PARTY.match(line.strip()):
                            faults.append(f"{source}:{number} includes a library header; the engine wraps it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")))
