"""A whole story read from the stage list to its last page, with a game level between book
parts, for the games whose play follows the engine's random numbers: the road's seed fixes
them, and every scene that starts on the way takes its draws before the level is planned.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
from game_scene_kit import AS_DESIGNED  # noqa: E402
import build_scripts as READ  # noqa: E402
from dance_rng import EngineRandom  # noqa: E402


def scene_draws(scene):
    """Random draws a scene makes as it starts: one for the music of its game start."""
    with open(os.path.join(ROOT, "assets", "scenes", scene + ".json"), encoding="utf-8") as source:
        text = json.load(source)
    count = 0

    def walk(node):
        nonlocal count
        for c in node.get("components", []):
            if c.get("type") == "_GameStart" and c.get("Musics"):
                count += 1
        for child in node.get("children", []):
            walk(child)
    for o in text["objects"]:
        walk(o)
    return count


def seeded_road(story, lang, seed, play_and_win):
    """The script of the road: play_and_win(n, rng) gives the steps of level n from its
    scene's start to the win panel's continue."""
    rng = EngineRandom(seed)
    for scene in ("Inicio", "StageSelect"):
        for _ in range(scene_draws(scene)):
            rng.next()
    steps = READ.open_story(story, lang)
    total = 0
    road = story.lower()
    for n in (1, 2, 3):
        part = f"{story}_Book_{n}"
        for _ in range(scene_draws(part)):
            rng.next()
        read, total = READ.read_part(part, lang, None, total, shots=f"{road}_road_{n}")
        steps += read + [{"waitUntil": {"scene": f"{story}_Game_{n}"}, "timeout": 3}]
        steps += play_and_win(n, rng)
    read, total = READ.read_part(f"{story}_Book_4", lang, None, total, shots=f"{road}_road_4")
    steps += read + [{"waitUntil": {"scene": "StageSelect"}, "timeout": 3}]
    return {"scene": "Inicio", "seed": seed, "saved": AS_DESIGNED, "steps": steps}
