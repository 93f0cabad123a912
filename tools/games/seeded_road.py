"""A whole story read from the stage list to its last page, with a game level between book
parts, played with the road's seed: the games deal at random, and the level scripts find what
was dealt as they play.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
from game_scene_kit import AS_DESIGNED  # noqa: E402
import build_scripts as READ  # noqa: E402


def seeded_road(story, lang, seed, play_and_win):
    """The script of the road: play_and_win(n) gives the steps of level n from its scene's start
    to the win panel's continue."""
    steps = READ.open_story(story, lang)
    total = 0
    road = story.lower()
    for n in (1, 2, 3):
        part = f"{story}_Book_{n}"
        read, total = READ.read_part(part, lang, None, total, shots=f"{road}_road_{n}")
        steps += read + [{"waitUntil": {"scene": f"{story}_Game_{n}"}, "timeout": 3}]
        steps += play_and_win(n)
    read, total = READ.read_part(f"{story}_Book_4", lang, None, total, shots=f"{road}_road_4")
    steps += read + [{"waitUntil": {"scene": "StageSelect"}, "timeout": 3}]
    return {"scene": "Inicio", "seed": seed, "saved": AS_DESIGNED, "steps": steps}
