#!/usr/bin/env python3
"""Writes the scripted runs of the runner levels (assets/scripts/runner_game_*.json) and the whole
runner story as two roads (assets/scripts/runner_road_a.json, runner_road_b.json).

Juju runs at a constant speed from her level's start, so where she is follows from the time since
the scene began; each swipe is timed from that: a jump starts a little more than half a jump
before a log (she is highest above it), a short way before a gap, and a crouch just before a
branch, so that her halved box is under the branch for the whole of its width.

  python3 tools/games/runner_scripts.py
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
import runner_scenes as GAME  # noqa: E402

GRAVITY = 9.81
STEP = 0.02
JUMP_SPEED = 735 * STEP / GAME.MASS          # the one-step force's upward speed
JUMP_RANGE = 2 * JUMP_SPEED / GRAVITY * GAME.SPEED
SWIPE = {"seconds": 0.15, "pixels": 140}
# A swipe acts on the frame it passes 50 pixels: a few frames after it begins.
SWIPE_DELAY = SWIPE["seconds"] * 50 / SWIPE["pixels"] + 1 / 60
PRESS = [640, 400]
PANELS = GAME.PANELS
LABEL = "Interface/Folhas/Texto"
# From the finish's x to where her box meets its trigger.
FINISH_DOOR = 1.1 - 0.3 - 0.5
SEED = {"A": 31, "B": 32}
LANG = {"A": "pt", "B": "es"}


def actions(level, skip_gap=None):
    """(time since the scene began, "up" or "down", what for), in order; the gap numbered
    `skip_gap` is not jumped."""
    x0 = GAME.STARTS[level["level"] - 1][0]
    out = []
    for x in level["logs"]:
        out.append(((x - JUMP_RANGE / 2 - x0) / GAME.SPEED, "up", f"jump the log at {x:g}"))
    for i, (x, _) in enumerate(level["gaps"]):
        if i != skip_gap:
            out.append(((x - 1.2 - x0) / GAME.SPEED, "up", f"jump the gap at {x:g}"))
    for x in level["branches"]:
        out.append(((x - 1.25 - x0) / GAME.SPEED, "down", f"crouch under the branch at {x:g}"))
    return sorted((t - SWIPE_DELAY, kind, why) for t, kind, why in out)


def leaves_before(level, x):
    return sum(1 for lx, _ in level["leaves"] if lx < x)


def count(n):
    return f"x{n:02d}"


def run_steps(level, shots=None, skip_gap=None, start_leaves=0):
    """From the scene's start to the win panel (or, skipping a gap, to the lose panel)."""
    n = level["level"]
    steps = [{"frames": 1},
             {"expect": {"scene": f"Runner_Game_{n}", "pref": "RunnerLevel", "equals": n}},
             {"expect": {"object": LABEL, "text": count(start_leaves)}}]
    now = 1 / 60
    plan = actions(level, skip_gap)
    if shots:
        # Running before the first action; in the air, crouching and a leaf taken on the way.
        plan.append((0.9, "shot", f"{shots}_running"))
        first_up = next(t for t, k, _ in plan if k == "up")
        plan.append((first_up + 0.45, "shot", f"{shots}_in_the_air"))
        first_down = next(t for t, k, _ in plan if k == "down")
        plan.append((first_down + 0.25, "shot", f"{shots}_crouching"))
        lx = next(x for x, h in level["leaves"] if h < 1)
        x0 = GAME.STARTS[n - 1][0]
        plan.append(((lx - x0 - 0.95) / GAME.SPEED, "shot", f"{shots}_taking_a_leaf"))
        plan.sort()
    for t, kind, why in plan:
        if t > now:
            steps.append({"wait": round(t - now, 4)})
            now = t
        if kind == "shot":
            steps.append({"screenshot": why})
            continue
        dy = SWIPE["pixels"] if kind == "up" else -SWIPE["pixels"]
        steps += [{"comment": why.capitalize() + "."},
                  {"swipe": {"from": PRESS, "by": [0, dy], "seconds": SWIPE["seconds"]}}]
        now += SWIPE["seconds"] + 1 / 60
    x0 = GAME.STARTS[n - 1][0]
    if skip_gap is not None:
        # She runs off the gap's edge and falls onto the water below in well under a second.
        gap = level["gaps"][skip_gap][0]
        steps += [{"comment": "No jump at the gap: Juju falls into the water and the lose panel opens."},
                  {"wait": round(max(0.0, (gap - x0) / GAME.SPEED + 1.2 - now), 4)},
                  {"expect": {"object": LABEL, "text": count(start_leaves + leaves_before(level, gap))}}]
        return steps
    # The panels' buttons take presses only once their panel is open: the tap that follows shows it.
    reach = (level["finish"] + FINISH_DOOR - x0) / GAME.SPEED
    # The wait for the last leaf ends about when she reaches it.
    now = max(now, (max(x for x, _ in level["leaves"]) - 0.9 - x0) / GAME.SPEED)
    steps += [{"comment": "On to the finish: the win panel opens there."},
              {"waitUntil": {"object": LABEL, "text": count(start_leaves + len(level["leaves"]))}, "timeout": 12},
              {"wait": round(max(0.0, reach - now), 4)}]
    return steps


def win_and_go_on(level, shot=None):
    steps = [{"wait": 1.2}] + ([{"screenshot": shot}] if shot else [])
    return steps + [{"tap": f"{PANELS}/Vitoria/Conteudo/Continuar"},
                    {"waitUntil": {"scene": GAME.NEXT[level["level"]]}, "timeout": 3}]


def level_script(level):
    n = level["level"]
    name = f"runner_game_{n}"
    steps = run_steps(level, shots=name) + win_and_go_on(level, f"{name}_win")
    return {"scene": f"Runner_Game_{n}", "seed": 40 + n, "saved": AS_DESIGNED, "steps": steps}


def lose_and_retry_script():
    """Level 1 without the jump at the river: the lose panel; then the level again, won."""
    level = GAME.LEVELS[0]
    steps = run_steps(level, skip_gap=0) + [
        {"wait": 0.8},
        {"screenshot": "runner_game_lose"},
        {"tap": f"{PANELS}/Derrota/Conteudo/DeNovo"},
        {"frames": 2},
        {"comment": "Tried again: a fresh run, the leaves of the lost one not kept."}]
    steps += run_steps(level)[1:] + win_and_go_on(level)
    return {"scene": "Runner_Game_1", "seed": 45, "saved": AS_DESIGNED, "steps": steps}


def choice_for(scene, ending):
    cards = story_sources.book(scene)["decision"]["cards"]
    want = (lambda p: p > 0) if ending == "A" else (lambda p: p <= 0)
    return next(i for i, card in enumerate(cards) if want(card["points"]))


def road(ending):
    """The stage list, the four book parts and the three levels, to ending A or B and back."""
    lang = LANG[ending]
    steps = READ.open_story("Runner", lang)
    total = 0
    leaves = 0
    for part, level in zip(["Runner_Book_1", "Runner_Book_2", "Runner_Book_3"], GAME.LEVELS):
        read, total = READ.read_part(part, lang, choice_for(part, ending), total,
                                     shots=f"runner_road_{ending.lower()}_{part[-1]}")
        steps += read + [{"expect": {"pref": "Decisions", "equals": total}},
                         {"waitUntil": {"scene": f"Runner_Game_{level['level']}"}, "timeout": 3}]
        steps += run_steps(level, start_leaves=leaves) + win_and_go_on(level)
        leaves += len(level["leaves"])
    last = "Runner_Book_4"
    assert READ.ending_of(total) == ending, (ending, total)
    read, total = READ.read_part(last, lang, None, total, shots=f"runner_road_{ending.lower()}_4")
    steps += read + [{"waitUntil": {"scene": "StageSelect"}, "timeout": 3},
                     {"expect": {"pref": "Decisions", "equals": total}}]
    return {"scene": "Inicio", "seed": SEED[ending], "saved": AS_DESIGNED, "steps": steps}


def main():
    folder = os.path.join(ROOT, "assets", "scripts")
    for level in GAME.LEVELS:
        scene_json.write(os.path.join(folder, f"runner_game_{level['level']}.json"), level_script(level))
    scene_json.write(os.path.join(folder, "runner_game_1_lose_retry.json"), lose_and_retry_script())
    for ending in ("A", "B"):
        scene_json.write(os.path.join(folder, f"runner_road_{ending.lower()}.json"), road(ending))
    print(f"jump: {JUMP_SPEED:.2f} units/s up, {JUMP_RANGE:.2f} units long")


if __name__ == "__main__":
    main()
