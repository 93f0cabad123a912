#!/usr/bin/env python3
"""Writes the whole basketball story as two scripted roads (assets/scripts/basquete_road_a.json and
basquete_road_b.json): a first launch, the stage list, book part 1, level 1, part 2, level 2, part 3,
level 3 and part 4 with ending A (every decision's friendly answer) or ending B (the other answer),
back to the stage list. The book parts are read by the story's own composable reading; the levels
are played by the aims of basketball_scripts.

  python3 tools/games/basketball_roads.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
sys.path.insert(0, HERE)
from game_scene_kit import AS_DESIGNED  # noqa: E402
import build_scripts as READ  # noqa: E402
import scene_json  # noqa: E402
import story_sources  # noqa: E402
import basketball_scenes as GAME  # noqa: E402
import basketball_scripts as PLAY  # noqa: E402

SEED = {"A": 21, "B": 22}
LANG = {"A": "pt", "B": "en"}


def choice_for(scene, ending):
    """The card whose points lead to the ending: the friendly one for A, the other for B."""
    cards = story_sources.book(scene)["decision"]["cards"]
    want = (lambda p: p > 0) if ending == "A" else (lambda p: p <= 0)
    return next(i for i, card in enumerate(cards) if want(card["points"]))


def level_steps(level, lang):
    n = level["level"]
    words = READ.translate("Tentativas:", lang)
    steps = [{"waitUntil": {"scene": f"Basquete_Game_{n}"}, "timeout": 3}]
    for step in PLAY.win_level(level, f"road_game_{n}"):
        if "expect" in step and "object" in step["expect"]:
            step = {"expect": dict(step["expect"], text=step["expect"]["text"].replace("Tentativas:", words))}
        steps.append(step)
    steps += [{"wait": 2.0}, {"screenshot": f"road_game_{n}_win"}, {"tap": PLAY.WIN_CONTINUE}]
    return steps


def road(ending):
    lang = LANG[ending]
    steps = READ.launch_steps(lang) + [
        {"expect": {"object": "Canvas/Titulo", "text": READ.TITLE[lang]}},
        {"wait": 0.7},
        {"tap": "Canvas/Lista/StageEntry(Clone)"},
    ]
    total = 0
    parts = ["Basquete_Book_1", "Basquete_Book_2", "Basquete_Book_3"]
    for part, level in zip(parts, GAME.LEVELS):
        shots = f"road_{ending.lower()}_{part[-1]}" if part != parts[0] else None
        read, total = READ.read_part(part, lang, choice_for(part, ending), total, shots=shots)
        steps += read + [{"expect": {"pref": "Decisions", "equals": total}}]
        steps += level_steps(level, lang)
    last = "Basquete_Book_4" + READ.ending_of(total)
    assert last.endswith(ending), (last, total)
    steps += [{"waitUntil": {"scene": last}, "timeout": 3}]
    read, total = READ.read_part(last, lang, None, total, shots=f"road_{ending.lower()}")
    steps += read + [{"waitUntil": {"scene": "StageSelect"}, "timeout": 3}]
    return {"scene": "Inicio", "seed": SEED[ending], "saved": AS_DESIGNED, "steps": steps}


def main():
    for ending in ("A", "B"):
        scene_json.write(os.path.join(ROOT, "assets", "scripts", f"basquete_road_{ending.lower()}.json"), road(ending))


if __name__ == "__main__":
    main()
