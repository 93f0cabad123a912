#!/usr/bin/env python3
"""Writes the scripted runs of the dance levels (assets/scripts/veduvad_game_*.json), the first
level lost to the clock and tried again (veduvad_game_1_lose_retry.json) and the whole story from
the stage list to its last page (veduvad_road.json).

An arrow falls on each beat, down a lane the game draws at random. The beat is the clock's, so
this generator knows when each arrow is over the buttons; which lane it falls down the script
finds as it plays: each press taps the lowest falling arrow, which lies over its lane's button
then. Times are counted in frames of the scripted clock (60 a second) from the game scene's first
frame.

  python3 tools/games/dance_scripts.py
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
sys.path.insert(0, HERE)
from game_scene_kit import AS_DESIGNED  # noqa: E402
import scene_json  # noqa: E402
import dance_scenes as GAME  # noqa: E402
from seeded_road import seeded_road  # noqa: E402

FPS = 60
PANELS = GAME.PANELS
LANES = [name.capitalize() for name, _, _ in GAME.ART.LANES]
# The arrows fall as children of their lane's top; the lowest of them is the next to reach the buttons.
LOWEST_ARROW = {"under": [f"Pista_{lane}/Queda" for lane in LANES], "lowest": True}
FIRST_BUTTON = f"BT_{LANES[0]}_01/Figura"
# From a beat to the frame its arrow is made (the spawner's one-second wait), and from there to
# the middle of the time it is within reach of its button.
APPEAR = 61
FALL_FRAMES = GAME.FALL_SECONDS * FPS
TRAVEL = GAME.SPAWN_Y - GAME.FALL_TO
REACH = GAME.REACH + GAME.ITEM_RADIUS
ENTER = (GAME.SPAWN_Y - (GAME.BUTTON_Y + REACH)) / TRAVEL * FALL_FRAMES
LEAVE = min(FALL_FRAMES, (GAME.SPAWN_Y - (GAME.BUTTON_Y - REACH)) / TRAVEL * FALL_FRAMES)
PRESS_AFTER = APPEAR + 1 + round((ENTER + LEAVE) / 2)
# A press this long before the first arrow's press is before it is within reach of any button.
MISS_BEFORE = 24
SEEDS = {1: 61, 2: 62, 3: 63, "lose": 65, "road": 67}
LANG = "en"


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def beat_frames(period, until):
    """The frames at which the looping beat ends (and draws the next lane), as its countdown
    counts in single-precision seconds from the frame after the scene's first."""
    dt = f32(1 / FPS)
    left = f32(period)
    out = []
    for frame in range(1, until + 1):
        left = f32(left - dt)
        if left <= 0:
            out.append(frame)
            left = f32(period)
    return out


def game_end_frame(seconds):
    dt = f32(1 / FPS)
    left = f32(seconds)
    frame = 0
    while left > 0:
        frame += 1
        left = f32(left - dt)
    return frame


def plan_level(n, misses=0):
    """Presses that win level n, after `misses` presses on a button with no arrow near (for their
    red -5, though the score never goes below 0). Returns [(frame, kind)] with kind "hit" or
    "miss", and the score they make."""
    target, period, seconds = GAME.LEVELS[n]
    end = game_end_frame(seconds)
    beats = [0] + beat_frames(period, end)
    presses = [(PRESS_AFTER - MISS_BEFORE + 3 * i, "miss") for i in range(misses)]
    assert not presses or presses[-1][0] < APPEAR + 1 + ENTER, "a miss would find the first arrow"
    score = 0
    for beat in beats:
        at = beat + PRESS_AFTER
        if at >= end:
            break
        presses.append((at, "hit"))
        score += 20
        if score >= target:
            return presses, score
    raise AssertionError(f"level {n} cannot be won by pressing every arrow")


def press_steps(presses, now=1, shots=None):
    steps = []
    shot_after = {}
    if shots:
        # Items falling with a red -5 and a green 20 in the air, then later ones.
        first_hit = next(i for i, p in enumerate(presses) if p[1] == "hit")
        shot_after[first_hit + 1] = f"{shots}_mid_play"
        shot_after[min(len(presses) - 1, first_hit + 20)] = f"{shots}_later"
    for i, (frame, kind) in enumerate(presses):
        if frame > now:
            steps.append({"frames": frame - now})
        steps.append({"tap": LOWEST_ARROW if kind == "hit" else FIRST_BUTTON})
        now = frame + 2
        if i in shot_after:
            steps += [{"frames": 12}, {"screenshot": shot_after[i]}]
            now += 12
    return steps, now


def points(value, n):
    return f"{value} / {GAME.LEVELS[n][0]}"


def play_level(n, shots=None, misses=1):
    presses, score = plan_level(n, misses)
    steps = [{"frames": 1},
             {"expect": {"scene": f"Veduvad_Game_{n}", "pref": "VeduvadLevel", "equals": n}},
             {"expect": {"object": GAME.POINTS, "text": points(0, n)}}]
    more, _ = press_steps(presses, shots=shots)
    steps += more
    steps += [{"expect": {"object": GAME.POINTS, "text": points(score, n)}},
              {"waitUntil": {"object": f"{PANELS}/Vitoria/Conteudo/Continuar", "interactable": True}, "timeout": 2},
              {"frames": 40}]
    return steps


def win_and_go_on(n, shot=None):
    return ([{"screenshot": shot}] if shot else []) + [
        {"tap": f"{PANELS}/Vitoria/Conteudo/Continuar"},
        {"waitUntil": {"scene": f"Veduvad_Book_{n + 1}"}, "timeout": 3}]


def level_script(n):
    name = f"veduvad_game_{n}"
    steps = play_level(n, shots=name) + win_and_go_on(n, f"{name}_win")
    return {"scene": f"Veduvad_Game_{n}", "seed": SEEDS[n], "saved": AS_DESIGNED, "steps": steps}


def lose_and_retry_script():
    """Level 1 without a press until the clock runs out: the time's-up panel; then again, won."""
    end = game_end_frame(GAME.LEVELS[1][2])
    steps = [{"frames": 1},
             {"expect": {"scene": "Veduvad_Game_1", "pref": "VeduvadLevel", "equals": 1}},
             {"comment": "No press at all: the clock runs down to 0:00 and the time's-up panel opens."},
             {"frames": end + 40},
             {"expect": {"object": GAME.CLOCK, "text": "0:00"}},
             {"expect": {"object": GAME.POINTS, "text": points(0, 1)}},
             {"screenshot": "veduvad_game_lose"},
             {"tap": f"{PANELS}/Derrota/Conteudo/DeNovo"},
             {"comment": "Tried again: a fresh level, won this time."}]
    steps += play_level(1) + win_and_go_on(1)
    return {"scene": "Veduvad_Game_1", "seed": SEEDS["lose"], "saved": AS_DESIGNED, "steps": steps}


def road():
    """The stage list, the four book parts and the three levels, to the last page and back."""
    return seeded_road("Veduvad", LANG, SEEDS["road"],
                       lambda n: [{"frames": 1}] + play_level_tail(n) + win_and_go_on(n))


def play_level_tail(n):
    presses, score = plan_level(n)
    more, _ = press_steps(presses)
    return [{"expect": {"pref": "VeduvadLevel", "equals": n}}] + more + [
        {"expect": {"object": GAME.POINTS, "text": points(score, n)}},
        {"waitUntil": {"object": f"{PANELS}/Vitoria/Conteudo/Continuar", "interactable": True}, "timeout": 2},
        {"frames": 40}]


def main():
    folder = os.path.join(ROOT, "assets", "scripts")
    for n in GAME.LEVELS:
        scene_json.write(os.path.join(folder, f"veduvad_game_{n}.json"), level_script(n))
    scene_json.write(os.path.join(folder, "veduvad_game_1_lose_retry.json"), lose_and_retry_script())
    scene_json.write(os.path.join(folder, "veduvad_road.json"), road())
    print(f"a press {PRESS_AFTER} frames after its beat")


if __name__ == "__main__":
    main()
