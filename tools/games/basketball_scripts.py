#!/usr/bin/env python3
"""Writes the scripted plays of the basketball levels (assets/scripts/basquete_game_*.json).

Each aim is found by flying the ball as the physics does (one step of the throw's force, then
gravity, 0.02 s a step) until its centre drops through the middle of the rim; the drag that
gives that throw is then written in screen pixels for the script.

  python3 tools/games/basketball_scripts.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
sys.path.insert(0, HERE)
from game_scene_kit import AS_DESIGNED  # noqa: E402
import scene_json  # noqa: E402
import basketball_art as ART  # noqa: E402
import basketball_scenes as GAME  # noqa: E402

STEP = 0.02
GRAVITY = -9.81
PIXELS_PER_UNIT = 72          # the camera shows 10 units on the 720 pixels of the screen
SCREEN_CENTRE = (640, 360)
PRESS = (760, 430)            # where every aim begins: open court, away from the buttons
BASE = (20, 20)
PER_UNIT = 350
MAX_FORCE = 1070
PANELS = "Interface/Paineis"
# The win panel's continue button on the screen (pixels from the bottom left).
WIN_CONTINUE = [640, 192]


def spawn(level):
    hand = GAME.hand(GAME.rig_is_present())
    return level["x"] + hand[0], ART.GROUND_Y + hand[1]


def force_of(drag):
    fx, fy = BASE[0] + drag[0] * PER_UNIT, BASE[1] + drag[1] * PER_UNIT
    if math.hypot(*drag) / 3 > 1:
        return MAX_FORCE
    return math.hypot(fx, fy)


def fly(start, drag):
    """The x where the ball's centre falls through the rim's height, or None."""
    speed = force_of(drag) * STEP / GAME.BALL_MASS
    length = math.hypot(*drag)
    vx, vy = speed * drag[0] / length, speed * drag[1] / length
    x, y = start
    for _ in range(400):
        vy += GRAVITY * STEP
        nx, ny = x + vx * STEP, y + vy * STEP
        if vy < 0 and y >= ART.RIM_Y > ny:
            return x + (nx - x) * (y - ART.RIM_Y) / (y - ny)
        x, y = nx, ny
    return None


def aim(level, degrees, miss=0.0):
    """The drag (world units, press minus release) that drops the ball through the rim, shifted by
    `miss` units along the court."""
    target = (ART.RIM_LEFT + ART.RIM_RIGHT) / 2 + miss
    start = spawn(level)
    a = math.radians(degrees)
    low, high = 0.3, 3.0
    for _ in range(60):
        mid = (low + high) / 2
        x = fly(start, (mid * math.cos(a), mid * math.sin(a)))
        if x is None or x < target:
            low = mid
        else:
            high = mid
    return (low * math.cos(a), low * math.sin(a))


def release_point(drag):
    return [round(PRESS[0] - drag[0] * PIXELS_PER_UNIT, 1), round(PRESS[1] - drag[1] * PIXELS_PER_UNIT, 1)]


def drag_step(drag):
    return {"drag": {"from": list(PRESS), "to": release_point(drag), "seconds": 0.4}}


def throw(level, degrees, miss=0.0, shot=None, screenshots=None, last=False):
    """One throw, and the wait until its ball is gone (through the hoop and out, or at rest);
    the last basket opens the win panel, which pauses the game with its ball in the air."""
    drag = aim(level, degrees, miss)
    steps = [{"comment": shot}] if shot else []
    gone = {"waitUntil": {"object": "Bola(Clone)", "exists": False}, "timeout": 8}
    if last:
        return steps + [drag_step(drag), {"wait": 2.5}]
    if not screenshots:
        return steps + [drag_step(drag), {"wait": 1}, gone, {"wait": 0.3}]
    to = release_point(drag)
    half = [(PRESS[0] + to[0]) / 2, (PRESS[1] + to[1]) / 2]
    steps += [{"press": list(PRESS)}, {"move": half}, {"move": to}, {"move": to},
              {"screenshot": screenshots + "_aiming"}, {"release": to},
              {"wait": 1.0}, {"screenshot": screenshots + "_flight"},
              {"wait": 2.1}, {"screenshot": screenshots + "_basket"}, gone, {"wait": 0.3}]
    return steps


def tries(n):
    return {"expect": {"object": "Interface/Tentativas/Texto", "text": f"Tentativas: {n}"}}


def win_level(level, shots_name):
    n = level["level"]
    steps = [
        {"comment": f"Level {n}: {level['baskets']} baskets in {level['tries']} tries."},
        {"frames": 2},
        {"expect": {"scene": f"Basquete_Game_{n}", "pref": "BasqueteLevel", "equals": n}},
        tries(level["tries"]),
        {"wait": 0.6},
    ]
    left = level["tries"]
    for b in range(level["baskets"]):
        steps += throw(level, 58, shot=f"Basket {b + 1}.",
                       screenshots=shots_name if b == 0 and shots_name else None,
                       last=b == level["baskets"] - 1)
        left -= 1
        steps.append(tries(left))
    return steps


def level_script(level):
    n = level["level"]
    name = f"basquete_game_{n}"
    steps = win_level(level, name)
    steps += [{"waitUntil": {"object": f"{PANELS}/Vitoria/Conteudo/Continuar", "interactable": True}, "timeout": 3},
              {"wait": 2.0},
              {"screenshot": f"{name}_win"},
              {"tap": WIN_CONTINUE},
              {"waitUntil": {"scene": level["next"] if n < 3 else "Basquete_Book_4B"}, "timeout": 2}]
    return {"scene": f"Basquete_Game_{n}", "seed": 10 + n, "saved": AS_DESIGNED, "steps": steps}


def lose_and_retry_script():
    """Level 1 thrown over the board every time: the lose panel, then the same level afresh."""
    level = GAME.LEVELS[0]
    steps = [{"frames": 2}, {"expect": {"scene": "Basquete_Game_1"}}, tries(level["tries"]), {"wait": 0.6}]
    for t in range(level["tries"]):
        steps += [drag_step(aim(level, 60, miss=4.5)), {"wait": 1},
                  {"waitUntil": {"object": "Bola(Clone)", "exists": False}, "timeout": 8}, {"wait": 0.3}]
    steps += [tries(0),
              {"waitUntil": {"object": f"{PANELS}/Derrota/Conteudo/DeNovo", "interactable": True}, "timeout": 8},
              {"wait": 0.8},
              {"screenshot": "basquete_game_lose"},
              {"tap": f"{PANELS}/Derrota/Conteudo/DeNovo"},
              {"frames": 3},
              {"expect": {"scene": "Basquete_Game_1"}},
              tries(level["tries"]),
              {"comment": "The pause panel: open, look, continue."},
              {"wait": 0.6},
              {"tap": f"{PANELS}/BotaoPausa"},
              {"wait": 0.8},
              {"screenshot": "basquete_game_pause"},
              {"tap": f"{PANELS}/Pausa/Conteudo/Continuar"},
              {"wait": 0.8},
              tries(level["tries"])]
    steps += win_level(level, None)[4:]
    steps += [{"wait": 2.0},
              {"tap": WIN_CONTINUE},
              {"waitUntil": {"scene": "Basquete_Book_2"}, "timeout": 2}]
    return {"scene": "Basquete_Game_1", "seed": 5, "saved": AS_DESIGNED, "steps": steps}


def main():
    folder = os.path.join(ROOT, "assets", "scripts")
    for level in GAME.LEVELS:
        scene_json.write(os.path.join(folder, f"basquete_game_{level['level']}.json"), level_script(level))
    scene_json.write(os.path.join(folder, "basquete_game_1_lose_retry.json"), lose_and_retry_script())
    for level in GAME.LEVELS:
        print(level["level"], [tuple(round(v, 2) for v in aim(level, 58)) for b in range(level["baskets"])])


if __name__ == "__main__":
    main()
