#!/usr/bin/env python3
"""Writes the dance game's pictures (assets/pictures/games/dance/) and its four dancers as rigs
(assets/rigs/dancer_N.rig.json, parts in assets/pictures/rigs/dancer_N/): a night stage of the
forest with four lanes drawn on it in the step colours of "Vevé, the Dancing Macaw" (pink / blue / green / yellow
for left / down / up / right), the falling step arrows, the four big buttons and the heads-up
pills. The dancers are Vevé the scarlet macaw and her friends, each a bird in her own colours.

World pictures are drawn at 100 pixels per world unit and placed at a scale of 100 in the game,
whose world unit is one screen pixel; the rigs are made at one pixel per world unit.

    python3 tools/art/dance_art.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures as P  # noqa: E402
import spreads_veduvad as V  # noqa: E402
from pictures import ASSETS, BLUSH, INK, f, group, outlined, svg, write  # noqa: E402
from rigs import key, moves, part, rotations, up  # noqa: E402

OUT = "pictures/games/dance"
SCREEN = (1280, 720)
LANE_W, LANE_H = 130, 720
LANE_X = [-225, -75, 75, 225]  # the lanes' middles, from the screen's middle
ITEM = 84                      # a step arrow's picture, pixels
BUTTON = 136                   # a big button's picture
# (name, colour, arrow angle) of the lanes from left to right.
LANES = [("rosa", V.STEP_COLORS[0][0], V.STEP_COLORS[0][1]), ("azul", V.STEP_COLORS[1][0], V.STEP_COLORS[1][1]),
         ("verde", V.STEP_COLORS[2][0], V.STEP_COLORS[2][1]), ("amarelo", V.STEP_COLORS[3][0], V.STEP_COLORS[3][1])]
# Each dancer: body, wing, wing tip, belly accent.
DANCERS = [
    ("Vevé", P.VEVE, P.VEVE_YELLOW, P.VEVE_BLUE, "#ffd8c8"),
    ("Tuca", V.TUCANO, "#4a4460", V.BEAK, "#fff6dc"),
    ("Perico", "#5cc35a", "#3f9a40", "#2e6fd0", "#d8f5c0"),
    ("Canarinho", V.CANARY[0], V.CANARY[1], "#f08a2a", V.CANARY[2]),
]

ARROW = "M0 -30 L 28 0 L 12 0 L 12 30 L -12 30 L -12 0 L -28 0 Z"  # points up


def arrow(color, angle, s=1.0):
    return group(outlined(f'<path d="{ARROW}" fill="{color}"/>\n', 5), 0, 0, s, rotate=angle)


# The stage picture reaches past a 16:9 screen's sides by this much on each, so a 21:9 one still
# shows the night and the hills there (a screen's width in these units, 720 high, minus 1280, halved).
STAGE_SIDE = 260


def stage_background():
    w, h = SCREEN
    side = STAGE_SIDE
    left, right = -side, w + side
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff6c8" opacity="0.85"/>'
                    for x, y, r in ((80, 60, 3), (210, 130, 2), (330, 40, 2.5), (960, 70, 3), (1100, 150, 2),
                                    (1210, 50, 2.5), (700, 30, 2), (520, 110, 2), (860, 160, 2),
                                    (-180, 90, 2.5), (-60, 170, 2), (1370, 120, 2.5), (1480, 60, 2)))
    defs = ('<linearGradient id="noite" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1b1640"/><stop offset="0.6" stop-color="#3a2a63"/>'
            '<stop offset="1" stop-color="#5a3a70"/></linearGradient>\n'
            '<radialGradient id="luz" cx="0.5" cy="0" r="0.9"><stop offset="0" stop-color="#fff2b0" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#fff2b0" stop-opacity="0"/></radialGradient>\n')
    body = (f'<rect x="{left}" width="{w + 2 * side}" height="{h}" fill="url(#noite)"/>' + stars +
            '<circle cx="1150" cy="110" r="58" fill="#fff6c8" opacity="0.25"/><circle cx="1150" cy="110" r="40" fill="#fff3b8"/>' +
            f'<path d="M{left} 500 C {left + 120} 490 -60 525 0 520 C 200 470 400 500 640 480 C 880 460 1080 500 1280 470 '
            f'C 1380 458 1460 490 {right} 480 L {right} 720 L {left} 720 Z" fill="#26402e"/>'
            f'<path d="M{left} 550 C {left + 100} 545 -80 565 0 560 C 260 530 420 560 640 545 C 900 530 1060 560 1280 540 '
            f'C 1360 534 1460 556 {right} 548 L {right} 720 L {left} 720 Z" fill="#1f3526"/>'
            + V.light_string(left, 20, 640, 70) + V.light_string(640, 70, right, 20) +
            outlined(f'<path d="M120 600 L 1160 600 L 1240 720 L 40 720 Z" fill="{V.STAGE}"/>'
                     f'<path d="M120 600 L 1160 600 L 1168 614 L 112 614 Z" fill="{V.STAGE_LIP}"/>\n') +
            f'<ellipse cx="640" cy="300" rx="520" ry="420" fill="url(#luz)"/>\n' +
            "".join(group(lane(color), SCREEN[0] / 2 + x - LANE_W / 2, 0) for (_, color, _), x in zip(LANES, LANE_X)))
    write(f"{OUT}/stage.svg", svg(w + 2 * side, h, group(body, side), defs))


def lane(color):
    """A lane down the whole screen, drawn on the stage itself: as pictures of their own over it, the
    four lanes filled four tenths of a screen more every frame."""
    return (f'<rect x="6" y="0" width="{LANE_W - 12}" height="{LANE_H}" rx="26" fill="{color}" opacity="0.22"/>'
            f'<rect x="6" y="0" width="{LANE_W - 12}" height="{LANE_H}" rx="26" fill="none" stroke="{color}" '
            f'stroke-width="4" opacity="0.7"/>\n')


def arrows_and_buttons():
    for name, color, angle in LANES:
        half = ITEM / 2
        write(f"{OUT}/item_{name}.svg", svg(ITEM, ITEM, group(
            f'<circle r="{half - 4}" fill="#ffffff" opacity="0.9"/>' + arrow(color, angle, 0.95), half, half)))
        b = BUTTON / 2
        write(f"{OUT}/button_{name}.svg", svg(BUTTON, BUTTON, group(outlined(
            f'<circle r="{b - 6}" fill="{color}"/><circle r="{b - 22}" fill="#ffffff" opacity="0.35"/>\n', 6)
            + arrow("#ffffff", angle, 1.3), b, b)))


def hud():
    write(f"{OUT}/hud_pill.svg", svg(300, 84, outlined(
        '<rect x="4" y="4" width="292" height="76" rx="38" fill="#fff3d6"/>\n', 5)))
    write(f"{OUT}/clock.svg", svg(84, 84, group(outlined(
        f'<circle r="34" fill="#fff3d6"/><path d="M0 -22 L 0 0 L 16 10" fill="none" stroke-width="6"/>\n', 5) +
        f'<circle r="4" fill="{INK}"/>', 42, 42)))
    write(f"{OUT}/lose.svg", svg(220, 220, group(P.veve(0, 0, 0.62, wings="close", nervous=True), 110, 170)))


# ---------------------------------------------------------------- the dancers

def dancer_parts(folder, color, wing, tip, belly):
    pivots = {}
    pivots["tail"] = part(folder, "tail", outlined(
        f'<path d="M-10 0 C -30 40 -40 80 -34 120 C -18 96 -8 60 6 4 Z" fill="{tip}"/>'
        f'<path d="M2 0 C -6 40 -6 84 6 118 C 16 84 18 44 14 2 Z" fill="{color}"/>\n'), (-40, 0, 20, 122))
    pivots["body"] = part(folder, "body", outlined(
        f'<path d="M-44 -50 C -48 -100 -20 -130 14 -128 C 50 -126 62 -94 56 -58 C 50 -20 26 0 -2 0 C -28 0 -42 -20 -44 -50 Z" fill="{color}"/>'
        f'<ellipse cx="8" cy="-44" rx="24" ry="32" fill="{belly}" stroke="none" opacity="0.8"/>'
        f'<path d="M-14 24 L -22 36 M 8 24 L 16 36" fill="none" stroke-width="5"/>'
        f'<path d="M-12 0 L -14 26 M 8 0 L 10 26" fill="none" stroke-width="6"/>\n'), (-48, -130, 62, 40))
    wing_body = outlined(f'<path d="M0 0 C -40 10 -70 36 -84 72 C -56 66 -28 50 -4 26 Z" fill="{wing}"/>'
                         f'<path d="M-84 72 C -70 60 -52 50 -34 44 C -52 56 -66 66 -74 78 Z" fill="{tip}"/>\n')
    pivots["wing"] = part(folder, "wing", wing_body, (-88, -2, 4, 80))
    pivots["head"] = part(folder, "head", outlined(
        f'<path d="M-34 -10 C -42 -56 -12 -84 24 -80 C 60 -76 74 -46 64 -16 C 56 8 28 18 2 16 C -16 14 -30 6 -34 -10 Z" fill="{color}"/>'
        f'<path d="M8 -64 C -2 -84 -8 -96 -4 -106 C 6 -96 14 -84 18 -70 Z" fill="{color}"/>'
        f'<ellipse cx="28" cy="-36" rx="20" ry="18" fill="#ffffff"/>'
        f'<circle cx="30" cy="-38" r="7" fill="{INK}" stroke="none"/><circle cx="33" cy="-41" r="2.5" fill="#ffffff" stroke="none"/>'
        f'<path d="M50 -36 C 80 -42 90 -16 74 4 C 72 -8 64 -14 52 -14 Z" fill="#5a4a44"/>'
        f'<ellipse cx="14" cy="-10" rx="9" ry="5" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n'), (-40, -108, 92, 20))
    return pivots


def dancer_animations():
    def bounce(d, h):
        return {"translate": moves((0, 0, 0), (d / 2, 0, h), (d, 0, 0))}

    idle = {"duration": 1.6, "bones": {
        "body": bounce(1.6, -4), "head": {"rotate": rotations((0, 0), (0.8, 6), (1.6, 0))},
        "wing_near": {"rotate": rotations((0, 0), (0.8, -6), (1.6, 0))},
        "wing_far": {"rotate": rotations((0, 0), (0.8, 6), (1.6, 0))}}}
    # One wing up and down, the body leaning into it.
    passo1 = {"duration": 0.6, "bones": {
        "body": {"rotate": rotations((0, 0), (0.3, -10), (0.6, 0))},
        "wing_near": {"rotate": rotations((0, 0), (0.3, -110), (0.6, 0))},
        "head": {"rotate": rotations((0, 0), (0.3, 12), (0.6, 0))}}}
    # A hop with both wings out.
    passo2 = {"duration": 0.6, "bones": {
        "root": {"translate": moves((0, 0, 0), (0.3, 0, 46), (0.6, 0, 0))},
        "wing_near": {"rotate": rotations((0, 0), (0.3, -70), (0.6, 0))},
        "wing_far": {"rotate": rotations((0, 0), (0.3, 70), (0.6, 0))}}}
    # A sway from side to side.
    passo3 = {"duration": 0.8, "bones": {
        "root": {"translate": moves((0, 0, 0), (0.2, -22, 0), (0.6, 22, 0), (0.8, 0, 0))},
        "body": {"rotate": rotations((0, 0), (0.2, 12), (0.6, -12), (0.8, 0))},
        "tail": {"rotate": rotations((0, 0), (0.2, -16), (0.6, 16), (0.8, 0))}}}
    # Head bobbing with the tail wagging.
    paso4 = {"duration": 0.6, "bones": {
        "head": {"rotate": rotations((0, 0), (0.15, 20), (0.3, -8), (0.45, 20), (0.6, 0)),
                 "translate": moves((0, 0, 0), (0.15, 8, -6), (0.3, 0, 0), (0.45, 8, -6), (0.6, 0, 0))},
        "tail": {"rotate": rotations((0, 0), (0.15, 24), (0.3, -24), (0.45, 24), (0.6, 0))},
        "wing_far": {"rotate": rotations((0, 0), (0.3, 50), (0.6, 0))}}}
    return {"idle": idle, "passo1": passo1, "passo2": passo2, "passo3": passo3, "paso4": paso4}


def dancer_rig(n, colors):
    folder = f"dancer_{n}"
    pivots = dancer_parts(folder, *colors)
    bones = [{"name": "root"},
             {"name": "body", "parent": "root", **up((0, -40))},
             {"name": "tail", "parent": "body", **up((-8, -10))},
             {"name": "head", "parent": "body", **up((6, -120))},
             {"name": "wing_near", "parent": "body", **up((-20, -96))},
             {"name": "wing_far", "parent": "body", **up((40, -96)), "scaleX": -1}]

    def attachment(name):
        return {"name": name, "picture": f"pictures/rigs/{folder}/{name}", "pivot": pivots[name]}

    slots = [{"name": "tail", "bone": "tail", "attachments": [attachment("tail")]},
             {"name": "wing_far", "bone": "wing_far", "attachments": [attachment("wing")]},
             {"name": "body", "bone": "body", "attachments": [attachment("body")]},
             {"name": "head", "bone": "head", "attachments": [attachment("head")]},
             {"name": "wing_near", "bone": "wing_near", "attachments": [attachment("wing")]}]
    rig = {"pixelsPerUnit": 1, "bones": bones, "slots": slots, "animations": dancer_animations()}
    path = os.path.join(ASSETS, "rigs", f"{folder}.rig.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(rig, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    stage_background()
    arrows_and_buttons()
    hud()
    for n, (_, *colors) in enumerate(DANCERS, 1):
        dancer_rig(n, colors)
    print("dance pictures written")


if __name__ == "__main__":
    main()
