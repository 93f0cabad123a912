#!/usr/bin/env python3
"""Writes the rigs: each character cut into SVG parts (assets/pictures/rigs/NAME/)
and its bones, slots and animations (assets/rigs/NAME.rig.json). The parts are
drawn with the same pieces and palette as the book's pictures, so a rigged
character looks as it does on the pages.

    python3 tools/art/rigs.py

Coordinates: parts are drawn in the book's coordinates (y down, the origin
between the character's feet); the rig file is in pixels with y up, so every
position is mirrored on the way out.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pictures import (ASSETS, BAND, BLUSH, EAR_PINK, INK, NINA, NINA_DARK, ball, f, group,  # noqa: E402
                      outlined, svg, write)

MARGIN = 6  # room for the outline around a part


def part(folder, name, body, box):
    """Writes one part drawn around its pivot (0, 0); box = (x0, y0, x1, y1) in
    the part's own coordinates (y down). Returns the pivot as fractions of the
    picture from its bottom-left corner."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0 + 2 * MARGIN, y1 - y0 + 2 * MARGIN
    write(f"pictures/rigs/{folder}/{name}.svg", svg(f(w), f(h), group(body, MARGIN - x0, MARGIN - y0)))
    return [round((MARGIN - x0) / w, 4), round(1 - (MARGIN - y0) / h, 4)]


def rotate(p, degrees):
    """Turns a point (y down) by an SVG rotation."""
    a = math.radians(degrees)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def up(p):
    """A book-coordinate offset as a rig offset (y up)."""
    return {"x": round(p[0], 2), "y": round(-p[1], 2)}


# ---------------------------------------------------------------- Nina

# Where the book draws her head: at (92, -150), turned by -6 degrees.
HEAD_AT = (92, -150)
HEAD_TURN = -6
NECK = (-30, 14)  # the head turns about this point of its own drawing
EAR = (-16, -36)  # the ear's root on the head
BALL_ON_NOSE = (102, -58)  # where the ball sits on the head when she balances it
HIPS = {  # the top of each leg, where it turns
    "leg_far_back": (-63, -38), "leg_far_front": (45, -38),
    "leg_near_back": (-42, -42), "leg_near_front": (68, -42),
}
BODY_AT = (0, -100)


def nina_head(face):
    """The head around its neck pivot; face is "smile", "blink" or "happy"."""
    eye = (f'<circle cx="26" cy="-14" r="8.5" fill="{INK}" stroke="none"/>'
           f'<circle cx="29" cy="-17.5" r="3.2" fill="#ffffff" stroke="none"/>')
    mouth = '<path d="M56 16 C 64 22 74 22 80 14" fill="none" stroke-width="4"/>'
    if face == "blink":
        eye = '<path d="M17 -13 C 22 -8 30 -8 35 -13" fill="none" stroke-width="4.5"/>'
    elif face == "happy":
        eye = '<path d="M17 -11 C 21 -21 31 -21 35 -11" fill="none" stroke-width="4.5"/>'
        mouth = (f'<path d="M54 12 C 60 30 78 30 84 10 C 74 16 62 16 54 12 Z" fill="#b5343f" stroke-width="3.5"/>'
                 f'<path d="M62 22 C 66 27 74 27 77 21" fill="#f07a8a" stroke="none"/>')
    head = (
        f'<path d="M-48 -22 C-48 -48 -26 -56 10 -56 C 52 -56 86 -44 88 -12 C 90 18 70 34 30 34 '
        f'C -20 34 -48 22 -48 -22 Z" fill="{NINA}"/>'
        f'<path d="M-44 -34 C -20 -46 20 -48 60 -44 L 62 -30 C 20 -34 -20 -32 -46 -18 Z" '
        f'fill="{BAND}" stroke-width="4"/>'
        f'<path d="M-30 -36 C -10 -42 20 -43 44 -41" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.5"/>'
        f'<ellipse cx="70" cy="-6" rx="20" ry="22" fill="{NINA_DARK}" stroke="none"/>'
        f'<ellipse cx="78" cy="-12" rx="4" ry="6" fill="{INK}" stroke="none"/>'
        + eye +
        f'<ellipse cx="36" cy="10" rx="12" ry="7" fill="{BLUSH}" stroke="none" opacity="0.75"/>'
        + mouth + "\n")
    return group(outlined(head), -NECK[0], -NECK[1])


def nina_parts():
    folder = "nina"
    pivots = {}
    pivots["body"] = part(folder, "body", group(outlined(
        f'<path d="M-112 -92 C-114 -150 -60 -176 0 -174 C 60 -172 100 -146 100 -100 '
        f'C 100 -56 64 -36 0 -36 C -70 -36 -110 -48 -112 -92 Z" fill="{NINA}"/>'
        f'<path d="M-70 -48 C -40 -40 20 -40 60 -52" fill="none" stroke="{NINA_DARK}" stroke-width="4"/>'
        f'<path d="M-62 -140 C -50 -150 -34 -154 -18 -154" fill="none" stroke="#e2a877" stroke-width="6"/>\n'),
        -BODY_AT[0], -BODY_AT[1]), (-115, -77, 103, 67))
    # legs hang from their hip point; the far pair is the darker one
    pivots["leg_far"] = part(folder, "leg_far", outlined(
        f'<rect x="-15" y="-8" width="30" height="46" rx="13" fill="{NINA_DARK}"/>\n'), (-15, -8, 15, 38))
    pivots["leg_near"] = part(folder, "leg_near", outlined(
        f'<rect x="-16" y="-8" width="32" height="50" rx="14" fill="{NINA}"/>'
        f'<path d="M-8 36 L -8 41 M 0 37 L 0 42 M 8 36 L 8 41" fill="none" stroke-width="3"/>\n'),
        (-16, -8, 16, 42))
    ear = EAR
    pivots["ear"] = part(folder, "ear", outlined(
        f'<circle cx="0" cy="-14" r="17" fill="{NINA_DARK}"/>'
        f'<circle cx="0" cy="-14" r="7" fill="{EAR_PINK}" stroke="none"/>\n'), (-17, -31, 17, 3))
    head_box = (-48 - NECK[0], -56 - NECK[1], 90 - NECK[0], 34 - NECK[1])
    for face, name in (("smile", "head"), ("blink", "head_blink"), ("happy", "head_happy")):
        pivots[name] = part(folder, name, nina_head(face), head_box)
    pivots["ball"] = part(folder, "ball", ball(0, 0, 30), (-30, -30, 30, 30))
    return ear, pivots


def key(time, curve=None, **values):
    k = {"time": time, **values}
    if curve is not None:
        k["curve"] = curve
    return k


EASE = [0.45, 0, 0.55, 1]  # gentle in and out
OUT = [0.2, 0.7, 0.4, 1]  # quick start, soft landing
IN = [0.6, 0, 0.8, 0.4]  # slow start, quick end


def rotations(*pairs, curve=EASE):
    return [key(t, curve, value=v) for t, v in pairs]


def moves(*triples, curve=EASE):
    return [key(t, curve, x=x, y=y) for t, x, y in triples]


def nina_animations():
    legs_front = ("leg_far_front", "leg_near_front")
    legs_back = ("leg_far_back", "leg_near_back")
    idle_ball = {
        "duration": 1.6,
        "bones": {
            "body": {"translate": moves((0, 0, 0), (0.8, 0, -4), (1.6, 0, 0))},
            "head": {"rotate": rotations((0, 20), (0.8, 15), (1.6, 20))},
            "ball": {"translate": moves((0, 0, 0), (0.4, 3, 4), (0.8, 0, 0), (1.2, -3, 4), (1.6, 0, 0)),
                     "rotate": rotations((0, 0), (0.8, 12), (1.6, 0))},
            "ear": {"rotate": rotations((0, 0), (0.8, 10), (1.6, 0))},
        },
        "slots": {"ball": {"attachment": [key(0, name="ball")]},
                  "head": {"attachment": [key(0, name="head")]}},
    }
    throw = {
        "duration": 1.2,
        "bones": {
            "body": {"translate": [key(0, EASE, x=0, y=0), key(0.3, IN, x=-8, y=-12),
                                   key(0.45, OUT, x=8, y=12), key(0.75, EASE, x=0, y=2), key(1.2, x=0, y=0)]},
            "head": {"rotate": [key(0, EASE, value=20), key(0.3, IN, value=-4), key(0.44, OUT, value=44),
                                key(0.8, EASE, value=34), key(1.2, value=22)]},
            "ball": {"translate": [key(0, EASE, x=0, y=0), key(0.3, IN, x=0, y=-6), key(0.44, x=14, y=40)]},
            "ear": {"rotate": rotations((0, 0), (0.3, -12), (0.45, 22), (0.8, 0))},
            **{leg: {"rotate": rotations((0, 0), (0.3, -12), (0.45, 14), (0.85, 0))} for leg in legs_front},
            **{leg: {"rotate": rotations((0, 0), (0.3, 10), (0.45, -8), (0.85, 0))} for leg in legs_back},
        },
        "slots": {"ball": {"attachment": [key(0, name="ball"), key(0.44, name=None)]},
                  "head": {"attachment": [key(0, name="head"), key(0.5, name="head_happy"),
                                          key(1.0, name="head")]}},
        "events": [{"time": 0.44, "name": "release"}],
    }
    idle = {
        "duration": 2.4,
        "bones": {
            "body": {"translate": moves((0, 0, 0), (1.2, 0, -3), (2.4, 0, 0))},
            "head": {"rotate": rotations((0, 0), (0.8, 7), (1.6, -4), (2.4, 0))},
            "ear": {"rotate": rotations((0, 0), (1.0, 0), (1.1, 16), (1.2, -6), (1.3, 0))},
        },
        "slots": {"ball": {"attachment": [key(0, name=None)]},
                  "head": {"attachment": [key(0, name="head"), key(1.7, name="head_blink"),
                                          key(1.85, name="head")]}},
    }
    cheer = {
        "duration": 0.9,
        "bones": {
            "root": {"translate": [key(0, OUT, x=0, y=0), key(0.3, IN, x=0, y=52), key(0.6, x=0, y=0),
                                   key(0.9, x=0, y=0)]},
            "body": {"scale": [key(0, EASE, x=1.06, y=0.93), key(0.15, EASE, x=0.97, y=1.05),
                               key(0.55, EASE, x=1, y=1), key(0.65, EASE, x=1.06, y=0.93),
                               key(0.9, x=1.06, y=0.93)]},
            "head": {"rotate": rotations((0, 8), (0.3, 30), (0.6, 8), (0.9, 8))},
            "ear": {"rotate": rotations((0, 0), (0.3, 24), (0.6, 0))},
            **{leg: {"rotate": rotations((0, 0), (0.3, 30), (0.6, 0))} for leg in legs_front},
            **{leg: {"rotate": rotations((0, 0), (0.3, -30), (0.6, 0))} for leg in legs_back},
        },
        "slots": {"ball": {"attachment": [key(0, name=None)]},
                  "head": {"attachment": [key(0, name="head_happy")]}},
        "events": [{"time": 0.6, "name": "land"}],
    }
    return {"idle_ball": idle_ball, "throw": throw, "idle": idle, "cheer": cheer}


def nina_rig():
    ear, pivots = nina_parts()
    neck_in_book = tuple(a + b for a, b in zip(HEAD_AT, rotate(NECK, HEAD_TURN)))
    head_at = (neck_in_book[0] - BODY_AT[0], neck_in_book[1] - BODY_AT[1])
    bones = [{"name": "root"},
             {"name": "body", "parent": "root", **up(BODY_AT)},
             {"name": "head", "parent": "body", **up(head_at), "rotation": -HEAD_TURN},
             {"name": "ear", "parent": "head", **up((ear[0] - NECK[0], ear[1] - NECK[1]))},
             {"name": "ball", "parent": "head", **up((BALL_ON_NOSE[0] - NECK[0], BALL_ON_NOSE[1] - NECK[1]))}]
    bones += [{"name": leg, "parent": "root", **up(at)} for leg, at in HIPS.items()]

    def attachment(name, picture=None):
        picture = picture or name
        return {"name": name, "picture": f"pictures/rigs/nina/{picture}", "pivot": pivots[picture]}

    slots = [{"name": "leg_far_back", "bone": "leg_far_back", "attachments": [attachment("leg_far")]},
             {"name": "leg_far_front", "bone": "leg_far_front", "attachments": [attachment("leg_far")]},
             {"name": "body", "bone": "body", "attachments": [attachment("body")]},
             {"name": "leg_near_back", "bone": "leg_near_back", "attachments": [attachment("leg_near")]},
             {"name": "leg_near_front", "bone": "leg_near_front", "attachments": [attachment("leg_near")]},
             {"name": "ear", "bone": "ear", "attachments": [attachment("ear")]},
             {"name": "head", "bone": "head", "attachment": "head",
              "attachments": [attachment("head"), attachment("head_blink"), attachment("head_happy")]},
             {"name": "ball", "bone": "ball", "attachment": "ball", "attachments": [attachment("ball")]}]
    rig = {"pixelsPerUnit": 100, "bones": bones, "slots": slots, "animations": nina_animations()}
    path = os.path.join(ASSETS, "rigs", "nina.rig.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(rig, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    nina_rig()


if __name__ == "__main__":
    main()
