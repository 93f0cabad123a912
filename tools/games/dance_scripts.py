#!/usr/bin/env python3
"""Writes the scripted runs of the dance levels (assets/scripts/veduvad_game_*.json), the first
level lost to the clock and tried again (veduvad_game_1_lose_retry.json) and the whole story from
the stage list to its last page (veduvad_road.json).

The arrows' lanes come from the engine's random numbers, which the script's seed fixes: this
generator draws them as the game will (the music's draw as a scene starts, one lane per arrow on
the beat, one step per hit dancer), so every press lands on the button under an arrow as it
passes. Times are counted in frames of the scripted clock (60 a second) from the game scene's
first frame.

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
from dance_rng import EngineRandom  # noqa: E402
from seeded_road import seeded_road  # noqa: E402

FPS = 60
PANELS = GAME.PANELS
BUTTONS = [f"BT_{name.capitalize()}_0{i + 1}/Figura" for i, (name, _, _) in enumerate(GAME.ART.LANES)]
# From an arrow's lane draw to the frame it is made (the spawner's one-second wait), and from
# there to the middle of the time it is within reach of its button.
APPEAR = 61
FALL_FRAMES = GAME.FALL_SECONDS * FPS
TRAVEL = GAME.SPAWN_Y - GAME.FALL_TO
REACH = GAME.REACH + GAME.ITEM_RADIUS
ENTER = (GAME.SPAWN_Y - (GAME.BUTTON_Y + REACH)) / TRAVEL * FALL_FRAMES
LEAVE = min(FALL_FRAMES, (GAME.SPAWN_Y - (GAME.BUTTON_Y - REACH)) / TRAVEL * FALL_FRAMES)
PRESS_AFTER = APPEAR + 1 + round((ENTER + LEAVE) / 2)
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


def plan_level(n, rng, misses=0, play=True):
    """Presses that win level n (after `misses` presses on empty lanes, for their red -5), drawing
    from rng as the game does. Returns [(frame, kind, lane)] with kind "hit" or "miss", the frame
    at which the level is won (or the clock ends it) and the hits' count."""
    target, period, seconds = GAME.LEVELS[n]
    end = game_end_frame(seconds)
    beats = [0] + beat_frames(period, end)
    rng.range(0, 1)                                  # the scene's music
    need = (target + 5 * misses + 19) // 20
    draws = sorted([(b, "lane") for b in beats])
    events = []                                      # (frame, kind, lane)
    lanes = []
    presses = []
    # Walk the frames in order: a beat draws a lane; a hit draws its dancer's step.
    pending = []
    hits = 0
    last_press = -10
    won_at = None
    i = 0
    frame_events = {}
    for b, _ in draws:
        frame_events.setdefault(b, []).append("lane")
    frame = 0
    missed = 0
    score = 0
    while frame < end:
        for kind in frame_events.get(frame, []):
            lane = rng.range(0, 4)
            lanes.append((frame, lane))
            pending.append((frame + PRESS_AFTER, lane))
        if play and won_at is None:
            if missed < misses and frame >= PRESS_AFTER - 24 and frame > last_press + 2:
                # A lane with no arrow near its button now.
                busy = {ln for at, ln in pending if abs(at - frame) < 40}
                empty = next(ln for ln in range(4) if ln not in busy)
                presses.append((frame, "miss", empty))
                last_press = frame
                missed += 1
                score = max(0, score - 5)           # the score never goes below 0
            elif pending and pending[0][0] <= frame and frame > last_press + 2 and \
                    all(abs(frame - b) >= 3 for b in beats if abs(frame - b) < 5):
                at, lane = pending.pop(0)
                rng.range(0, 4)                          # the dancer's step
                presses.append((frame, "hit", lane))
                last_press = frame
                hits += 1
                score += 20
                if score >= target:
                    won_at = frame
                    break
        frame += 1
    return presses, won_at, score, end


def press_steps(presses, now=1, shots=None):
    steps = []
    shot_after = {}
    if shots:
        # Items falling with a red -5 and a green 20 in the air, then later ones.
        first_hit = next(i for i, p in enumerate(presses) if p[1] == "hit")
        shot_after[first_hit + 1] = f"{shots}_mid_play"
        shot_after[min(len(presses) - 1, first_hit + 20)] = f"{shots}_later"
    for i, (frame, kind, lane) in enumerate(presses):
        if frame > now:
            steps.append({"frames": frame - now})
        steps.append({"tap": BUTTONS[lane]})
        now = frame + 2
        if i in shot_after:
            steps += [{"frames": 12}, {"screenshot": shot_after[i]}]
            now += 12
    return steps, now


def points(value, n):
    return f"{value} / {GAME.LEVELS[n][0]}"


def play_level(n, rng, shots=None, misses=1):
    presses, won_at, score, _ = plan_level(n, rng, misses)
    assert won_at is not None, f"level {n} cannot be won by this plan"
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
    rng = EngineRandom(SEEDS[n])
    name = f"veduvad_game_{n}"
    steps = play_level(n, rng, shots=name) + win_and_go_on(n, f"{name}_win")
    return {"scene": f"Veduvad_Game_{n}", "seed": SEEDS[n], "saved": AS_DESIGNED, "steps": steps}


def lose_and_retry_script():
    """Level 1 without a press until the clock runs out: the time's-up panel; then again, won."""
    rng = EngineRandom(SEEDS["lose"])
    _, _, _, end = plan_level(1, rng, play=False)
    steps = [{"frames": 1},
             {"expect": {"scene": "Veduvad_Game_1", "pref": "VeduvadLevel", "equals": 1}},
             {"comment": "No press at all: the clock runs down to 0:00 and the time's-up panel opens."},
             {"frames": end + 40},
             {"expect": {"object": GAME.CLOCK, "text": "0:00"}},
             {"expect": {"object": GAME.POINTS, "text": points(0, 1)}},
             {"screenshot": "veduvad_game_lose"},
             {"tap": f"{PANELS}/Derrota/Conteudo/DeNovo"},
             {"comment": "Tried again: a fresh level, won this time."}]
    steps += play_level(1, rng) + win_and_go_on(1)
    return {"scene": "Veduvad_Game_1", "seed": SEEDS["lose"], "saved": AS_DESIGNED, "steps": steps}


def road():
    """The stage list, the four book parts and the three levels, to the last page and back."""
    return seeded_road("Veduvad", LANG, SEEDS["road"],
                       lambda n, rng: [{"frames": 1}] + play_level_tail(n, rng) + win_and_go_on(n))


def play_level_tail(n, rng):
    presses, won_at, score, _ = plan_level(n, rng, 0)
    assert won_at is not None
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
    print(f"a press {PRESS_AFTER} frames after its lane is drawn")


if __name__ == "__main__":
    main()
