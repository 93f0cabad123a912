#!/usr/bin/env python3
"""Writes the scripted runs of the figure-pairs levels (assets/scripts/dazodoruz_game_*.json) and
the whole story from the stage list to its last page (dazodoruz_road.json).

The game deals the board at random, and again after each pair; the script finds what was dealt as
it plays: the first card with a sock that another card shows too, then the other card with that
sock. Level 1 also shows a card pressed twice and a mismatch on the way, and each level a pair of
other laundry (which costs 10), found the same way.

  python3 tools/games/pairs_scripts.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
sys.path.insert(0, HERE)
from game_scene_kit import AS_DESIGNED  # noqa: E402
import scene_json  # noqa: E402
import pairs_scenes as GAME  # noqa: E402
from seeded_road import seeded_road  # noqa: E402

PANELS = GAME.PANELS
CARDS = "Tabuleiro/Casas"
SEEDS = {1: 71, 2: 72, 3: 73, "road": 77}
LANG = "es"


def pictures(n, good):
    """The names of the pictures of level n's good figures (the socks) or its other laundry."""
    names = [path.split("/")[-1] for path in GAME.level_figures(n)]
    return [name for name in names if (GAME.figure_records()[name]["_ID"] in GAME.GOOD_MOVES) == good]


def first_of_a_pair(n, good):
    return {"under": CARDS, "sprite": pictures(n, good), "twin": True}


def press_found_pair(n, good):
    """The first card showing a figure another card shows too, then that other card."""
    first = first_of_a_pair(n, good)
    return [{"tap": first}, {"frames": 2}, {"tap": {"under": CARDS, "sameSpriteAs": first}}, {"frames": 2}]


def cell(i):
    return f"{CARDS}/Casa_{i}"


def label(points, n):
    return f"{points} / {GAME.LEVELS[n][0]}"


def play_level(n, shots=None):
    target = GAME.LEVELS[n][0]
    points = 0
    steps = [{"frames": 1},
             {"expect": {"scene": f"Dazodoruz_Game_{n}", "pref": "DazodoruzLevel", "equals": n}},
             {"expect": {"object": GAME.POINTS, "text": label(0, n)}}]
    if shots:
        # The same card twice, then two different figures: only the selection is cleared.
        a = cell(0)
        b = {"under": CARDS, "otherSpriteThan": a}
        steps += [{"tap": a}, {"frames": 2}, {"screenshot": f"{shots}_selected"}]
        steps += [{"tap": a}, {"frames": 2}, {"tap": a}, {"frames": 2}, {"tap": b}, {"frames": 2}]
        steps.append({"expect": {"object": GAME.POINTS, "text": label(0, n)}})
        # Two of the same other laundry: -10 in red and the idle poses; the score, at 0, keeps 0.
        steps += [{"comment": "Two cards with the same other laundry."}]
        steps += press_found_pair(n, False) + [{"frames": 20}, {"screenshot": f"{shots}_bad_pair"}]
        points = max(0, points - 10)
        steps.append({"expect": {"object": GAME.POINTS, "text": label(points, n)}})
    shot_at = 3
    while points < target:
        steps += [{"comment": "Two cards with the same sock."}] + press_found_pair(n, True)
        points += 10
        shot_at -= 1
        if shots and shot_at == 0:
            steps += [{"frames": 20}, {"screenshot": f"{shots}_pair"}]
    steps += [{"expect": {"object": GAME.POINTS, "text": label(points, n)}},
              {"waitUntil": {"object": f"{PANELS}/Vitoria/Conteudo/Continuar", "interactable": True}, "timeout": 2},
              {"frames": 40}]
    return steps


def win_and_go_on(n, shot=None):
    return ([{"screenshot": shot}] if shot else []) + [
        {"tap": f"{PANELS}/Vitoria/Conteudo/Continuar"},
        {"waitUntil": {"scene": GAME.NEXT[n]}, "timeout": 3}]


def level_script(n):
    name = f"dazodoruz_game_{n}"
    steps = play_level(n, shots=name) + win_and_go_on(n, f"{name}_win")
    return {"scene": f"Dazodoruz_Game_{n}", "seed": SEEDS[n], "saved": AS_DESIGNED, "steps": steps}


def road():
    return seeded_road("Dazodoruz", LANG, SEEDS["road"],
                       lambda n: play_level(n) + win_and_go_on(n))


def main():
    folder = os.path.join(ROOT, "assets", "scripts")
    for n in GAME.LEVELS:
        scene_json.write(os.path.join(folder, f"dazodoruz_game_{n}.json"), level_script(n))
    scene_json.write(os.path.join(folder, "dazodoruz_road.json"), road())
    print("pairs scripts written")


if __name__ == "__main__":
    main()
