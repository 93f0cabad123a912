#!/usr/bin/env python3
"""The spreads of "Vevé, the Dancing Macaw", parts 1 to 4: Vevé, Vovô Tucano,
the fireflies and the forest friends, in evening purple to pink, the orange
stage and the four step colours (pink left, blue down, green up, yellow right).

    python3 tools/art/spreads_veduvad.py [name-filter...]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import (BLUSH, INK, LEAF, LEAF_DARK, TRUNK, arrow_pad, bushes, f, group, hills, motion_lines,  # noqa: E402
                      nina, note, outlined, paper_band, question_mark, sparkle, sun, teo, tree, veve)
from spread_pieces import (FIREFLY_GLOW, bunting, confetti, dusk_sky, fireflies, heart, lantern, moon,  # noqa: E402
                           night_sky, small_bird, spread_svg, star_field, write_all)

STAGE = "#f3a64a"
STAGE_LIP = "#d9822a"
STEP_COLORS = (("#ef5b8f", 270), ("#3a7fe0", 180), ("#8acb4f", 0), ("#ffd23f", 90))  # left, down, up, right
TUCANO = "#2e2a3e"
BEAK = "#f7a23b"
BEAK_TIP = "#e8502a"
MONKEY = "#a0653a"
MONKEY_FACE = "#f2d2a6"
FROG = "#7fcf5a"
FROG_DARK = "#5aa83a"
VEVE_Y = 392  # Vevé's long tail hangs below her feet: she stands back on the stage
CANARY = ("#ffd23f", "#e7a91c", "#ffe27a", None)


def tucano(x, y, s=1.0, flip=False, wing_up=False):
    """Vovô Tucano: black feathers, white throat, the big orange beak, round glasses; facing right."""
    wing = ("M-30 -90 C -60 -120 -70 -160 -60 -190 C -40 -160 -24 -130 -12 -96 Z" if wing_up
            else "M-34 -100 C -20 -120 10 -112 16 -80 C 10 -50 -10 -40 -30 -50 C -40 -66 -40 -84 -34 -100 Z")
    body = outlined(
        f'<path d="M-12 -16 L -14 0 M 10 -16 L 12 0 M -22 0 L -6 0 M 4 0 L 20 0" fill="none" stroke="#5b6fa8" stroke-width="5"/>'
        f'<path d="M-30 -40 L -50 20 L -20 10 L -12 -30 Z" fill="{TUCANO}"/>'
        f'<path d="M-44 -80 C -46 -130 -20 -150 8 -150 C 40 -150 56 -126 54 -84 C 52 -44 30 -24 4 -24 C -24 -24 -42 -44 -44 -80 Z" fill="{TUCANO}"/>'
        f'<path d="M0 -146 C 30 -146 46 -126 44 -100 C 30 -92 10 -100 0 -116 Z" fill="#ffffff"/>'
        f'<path d="{wing}" fill="#4a4560"/>'
        f'<circle cx="10" cy="-184" r="34" fill="{TUCANO}"/>'
        f'<path d="M30 -200 C 70 -214 120 -206 140 -180 C 146 -170 140 -164 130 -166 C 100 -172 64 -168 36 -164 Z" fill="{BEAK}"/>'
        f'<path d="M36 -164 C 64 -168 100 -172 130 -166 C 120 -156 80 -150 40 -158 Z" fill="#ffd23f"/>'
        f'<path d="M124 -192 C 134 -186 142 -178 140 -170 C 134 -168 128 -176 124 -192 Z" fill="{BEAK_TIP}" stroke-width="2.5"/>'
        f'<ellipse cx="20" cy="-186" rx="13" ry="12" fill="#7fd6e8"/>'
        f'<circle cx="21" cy="-186" r="5.5" fill="{INK}" stroke="none"/><circle cx="23" cy="-188" r="2" fill="#ffffff" stroke="none"/>'
        f'<circle cx="20" cy="-186" r="17" fill="none" stroke-width="3.5"/>'
        f'<path d="M3 -188 L -18 -196" fill="none" stroke-width="3"/>'
        f'<path d="M4 -208 C 12 -214 24 -214 32 -208" fill="none" stroke="#ffffff" stroke-width="4"/>'
        f'<ellipse cx="16" cy="-164" rx="7" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n', 4.5)
    return group(body, x, y, s, flip)


def monkey(x, y, s=1.0, flip=False, clap=False):
    """A little monkey friend, standing and clapping: origin at the feet, facing the viewer."""
    arms = ("M-30 -80 C -40 -100 -24 -118 -6 -116 M 30 -80 C 40 -100 24 -118 6 -116" if clap
            else "M-30 -80 C -56 -90 -64 -120 -56 -140 M 30 -80 C 56 -90 64 -120 56 -140")
    body = outlined(
        f'<path d="M30 -30 C 70 -30 80 -70 60 -90 C 52 -98 44 -90 50 -84" fill="none" stroke="{MONKEY}" stroke-width="10"/>'
        f'<path d="M-20 -40 L -24 -4 M 20 -40 L 24 -4" fill="none" stroke="{MONKEY}" stroke-width="16"/>'
        f'<path d="M-20 -40 L -24 -4 M 20 -40 L 24 -4" fill="none" stroke-width="0"/>'
        f'<ellipse cx="-26" cy="-2" rx="14" ry="7" fill="{MONKEY}"/><ellipse cx="26" cy="-2" rx="14" ry="7" fill="{MONKEY}"/>'
        f'<ellipse cx="0" cy="-66" rx="36" ry="40" fill="{MONKEY}"/>'
        f'<ellipse cx="0" cy="-60" rx="22" ry="26" fill="{MONKEY_FACE}"/>'
        f'<path d="{arms}" fill="none" stroke="{MONKEY}" stroke-width="14"/>'
        f'<circle cx="-44" cy="-150" r="14" fill="{MONKEY}"/><circle cx="44" cy="-150" r="14" fill="{MONKEY}"/>'
        f'<circle cx="-44" cy="-150" r="7" fill="{MONKEY_FACE}" stroke="none"/><circle cx="44" cy="-150" r="7" fill="{MONKEY_FACE}" stroke="none"/>'
        f'<circle cx="0" cy="-148" r="38" fill="{MONKEY}"/>'
        f'<path d="M-28 -142 C -28 -166 -4 -168 0 -152 C 4 -168 28 -166 28 -142 C 28 -118 14 -112 0 -112 C -14 -112 -28 -118 -28 -142 Z" fill="{MONKEY_FACE}"/>'
        f'<circle cx="-11" cy="-146" r="5" fill="{INK}" stroke="none"/><circle cx="11" cy="-146" r="5" fill="{INK}" stroke="none"/>'
        f'<circle cx="-10" cy="-148" r="1.8" fill="#ffffff" stroke="none"/><circle cx="12" cy="-148" r="1.8" fill="#ffffff" stroke="none"/>'
        f'<path d="M-10 -128 C -4 -122 4 -122 10 -128" fill="none" stroke-width="3.5"/>'
        f'<ellipse cx="-20" cy="-130" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        f'<ellipse cx="20" cy="-130" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n', 4)
    return group(body, x, y, s, flip)


def frog(x, y, s=1.0, flip=False, hop=False):
    """A round little frog friend, arms out to dance: origin at the feet."""
    arms = "M-36 -40 C -56 -56 -60 -76 -56 -90 M 36 -40 C 56 -56 60 -76 56 -90" if hop else \
        "M-36 -36 C -52 -30 -58 -16 -56 -4 M 36 -36 C 52 -30 58 -16 56 -4"
    body = outlined(
        f'<ellipse cx="-30" cy="-6" rx="22" ry="9" fill="{FROG_DARK}"/><ellipse cx="30" cy="-6" rx="22" ry="9" fill="{FROG_DARK}"/>'
        f'<path d="{arms}" fill="none" stroke-width="16"/><path d="{arms}" fill="none" stroke="{FROG}" stroke-width="8"/>'
        f'<ellipse cx="0" cy="-44" rx="44" ry="40" fill="{FROG}"/>'
        f'<ellipse cx="0" cy="-30" rx="28" ry="20" fill="#dff5c8"/>'
        f'<circle cx="-22" cy="-84" r="15" fill="{FROG}"/><circle cx="22" cy="-84" r="15" fill="{FROG}"/>'
        f'<circle cx="-22" cy="-84" r="8" fill="#ffffff" stroke="none"/><circle cx="22" cy="-84" r="8" fill="#ffffff" stroke="none"/>'
        f'<circle cx="-21" cy="-83" r="4.5" fill="{INK}" stroke="none"/><circle cx="21" cy="-83" r="4.5" fill="{INK}" stroke="none"/>'
        f'<path d="M-18 -56 C -8 -46 8 -46 18 -56" fill="none" stroke-width="3.5"/>'
        f'<ellipse cx="-28" cy="-58" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        f'<ellipse cx="28" cy="-58" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n', 4)
    return group(body, x, y, s, flip)


def light_string(x0, y0, x1, y1, sag=40):
    """Party lights on a wire in the four step colours."""
    body = f'<path d="M{x0} {y0} Q {(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}" fill="none" stroke="#2a1a4a" stroke-width="4"/>\n'
    count = int(abs(x1 - x0) / 60)
    for i in range(1, count):
        t = i / count
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + 2 * sag) + t * t * y1
        color = STEP_COLORS[i % 4][0]
        body += (f'<circle cx="{f(px)}" cy="{f(py + 8)}" r="16" fill="{color}" opacity="0.3"/>'
                 f'<circle cx="{f(px)}" cy="{f(py + 8)}" r="9" fill="{color}" stroke="{INK}" stroke-width="3"/>')
    return body + "\n"


def leaf_stage(cx=500, top=370, w=700, h=90, depth=34):
    """The round party stage made of big leaves, seen a little from above: a low green drum whose
    top is covered with leaves laid out like the petals of a flower."""
    rx, ry = w / 2, h / 2
    cy = top + ry
    k = ry / rx
    def place(px, py, a):
        """A point of a leaf turned by a about the stage centre and laid flat on the stage top."""
        c, sn = math.cos(math.radians(a)), math.sin(math.radians(a))
        return f"{f(cx + px * c - py * sn)} {f(cy + (px * sn + py * c) * k)}"

    leaves = ""
    for ring, (count, length, turn0) in enumerate(((12, rx * 0.95, 0), (8, rx * 0.55, 22))):
        for i in range(count):
            a = turn0 + i * 360 / count
            color = ("#8acb4f", "#6cbf45", "#a6d64a")[(i + ring) % 3]
            w_ = length * 0.3
            d = (f"M{place(0, 0, a)} C {place(length * 0.3, -w_, a)} {place(length * 0.8, -w_ * 0.8, a)} {place(length, 0, a)} "
                 f"C {place(length * 0.8, w_ * 0.8, a)} {place(length * 0.3, w_, a)} {place(0, 0, a)} Z")
            leaves += (f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                       f'<path d="M{place(length * 0.12, 0, a)} L{place(length * 0.88, 0, a)}" stroke="#4f9f33" stroke-width="2.5"/>')
    top_face = (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#5fb042"/>{leaves}'
                f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx * 0.12)}" ry="{f(ry * 0.12)}" fill="#ffd23f" stroke="{INK}" '
                f'stroke-width="3"/>\n')
    side = (f'<path d="M{f(cx - rx)} {f(cy)} L{f(cx - rx)} {f(cy + depth)} A {f(rx)} {f(ry)} 0 0 0 {f(cx + rx)} {f(cy + depth)} '
            f'L{f(cx + rx)} {f(cy)} Z" fill="#3f8f5a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    rim = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="none" stroke="{INK}" stroke-width="4"/>\n'
    return side + top_face + rim


def snake(x, y, s=1.0, flip=False):
    """A friendly snake swaying to the music: origin where it touches the ground."""
    d = "M-60 0 C -20 10 10 -10 10 -40 C 10 -70 -30 -70 -30 -100 C -30 -124 0 -134 20 -130"
    body = (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#8acb4f" stroke-width="21" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffd23f" stroke-width="21" stroke-dasharray="10 22" stroke-linecap="butt"/>\n'
            + outlined(f'<ellipse cx="30" cy="-134" rx="24" ry="18" fill="#8acb4f"/>'
                       f'<circle cx="36" cy="-140" r="5" fill="{INK}" stroke="none"/>'
                       f'<path d="M42 -126 C 46 -122 50 -122 54 -126" fill="none" stroke-width="3"/>'
                       f'<path d="M54 -130 L 66 -130 L 72 -136 M 66 -130 L 72 -124" fill="none" stroke="#e8412f" stroke-width="3"/>\n', 4))
    return group(body, x, y, s, flip)


def drum(x, y, s=1.0):
    return group(outlined('<rect x="-34" y="-50" width="68" height="50" rx="8" fill="#e8412f"/>'
                          '<ellipse cx="0" cy="-50" rx="34" ry="10" fill="#fff3dc"/>'
                          '<path d="M-34 -40 L -10 -6 L 10 -40 L 34 -6" fill="none" stroke="#ffd23f" stroke-width="4"/>\n', 4), x, y, s)


def flute(x, y, s=1.0, rotate=-20):
    return group(outlined('<rect x="-50" y="-6" width="100" height="12" rx="6" fill="#d9a66a"/>'
                          + "".join(f'<circle cx="{cx}" cy="0" r="2.5" fill="{INK}" stroke="none"/>' for cx in (-20, -6, 8, 22))
                          + "\n", 3.5), x, y, s, rotate=rotate)


def guitar(x, y, s=1.0, rotate=30):
    return group(outlined('<rect x="-6" y="-110" width="12" height="70" rx="4" fill="#8a5a2b"/>'
                          '<path d="M0 -50 C -30 -54 -36 -30 -24 -18 C -40 -4 -30 20 0 18 C 30 20 40 -4 24 -18 '
                          'C 36 -30 30 -54 0 -50 Z" fill="#f7a23b"/>'
                          '<circle cx="0" cy="-14" r="8" fill="#5a4a44"/>\n', 4), x, y, s, rotate=rotate)


def frog_band(x, y, s=1.0, fast=False):
    """Three frogs on a log with a drum, a flute and a little guitar."""
    body = outlined(f'<rect x="-250" y="-40" width="500" height="46" rx="22" fill="{TRUNK}"/>'
                    f'<ellipse cx="-250" cy="-17" rx="16" ry="22" fill="#c28a4e"/>'
                    f'<path d="M-200 -20 L -120 -20 M 40 -14 L 140 -14" fill="none" stroke="#7a4a1e" stroke-width="4"/>\n', 4)
    body += frog(-160, -40, 0.8) + drum(-90, -40, 0.9)
    body += frog(10, -40, 0.8, hop=True) + flute(40, -100, 0.8)
    body += frog(170, -40, 0.8) + guitar(178, -50, 0.7)
    if fast:
        body += motion_lines(-250, -110, 0.6) + motion_lines(260, -120, 0.6, 180)
    return group(body, x, y, s)


def clap_marks(x, y):
    return "".join(f'<path d="M{x + dx} {y + dy} L{x + dx * 1.6} {y + dy * 1.6}" stroke="{INK}" stroke-width="4" '
                   f'stroke-linecap="round"/>' for dx, dy in ((-16, -14), (0, -22), (16, -14))) + "\n"


def beating_heart(x, y, s=1.0):
    """A heart with little lines around it: a heart beating fast."""
    lines = "".join(f'<path d="M{f(34 * math.cos(a))} {f(-10 + 34 * math.sin(a))} L{f(48 * math.cos(a))} '
                    f'{f(-10 + 48 * math.sin(a))}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                    for a in (math.radians(d) for d in (200, 240, 300, 340)))
    return group(heart(0, 0, 1.0) + lines + "\n", x, y, s)


def breath(x, y, flip=False):
    """Calm breath lines from a beak."""
    body = ('<path d="M0 0 C 14 -6 24 0 36 -6 M 4 14 C 18 8 28 14 40 8" fill="none" stroke="#ffffff" stroke-width="4" '
            'stroke-linecap="round" opacity="0.9"/>\n')
    return group(body, x, y, flip=flip)


def dust_puffs(x, y):
    return outlined("".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="{r}" fill="#f4e4c8"/>'
                            for dx, dy, r in ((-70, 0, 14), (-50, -10, 10), (60, -4, 13), (80, -14, 9), (-90, -16, 7))) + "\n", 3)


def sleepy_moon(x, y, r=44):
    """The moon low over the trees, eyes closed, half asleep."""
    glow, m = moon(0, 0, r)
    face = (f'<path d="M{-r * 0.45} {-r * 0.05} C {-r * 0.35} {r * 0.08} {-r * 0.15} {r * 0.08} {-r * 0.05} {-r * 0.05}" '
            f'fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
            f'<path d="M{r * 0.05} {-r * 0.05} C {r * 0.15} {r * 0.08} {r * 0.35} {r * 0.08} {r * 0.45} {-r * 0.05}" '
            f'fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
            f'<path d="M{-r * 0.15} {r * 0.35} C {-r * 0.05} {r * 0.45} {r * 0.05} {r * 0.45} {r * 0.15} {r * 0.35}" '
            f'fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>\n')
    return glow, group(m + face, x, y)


def capybara(x, y, s=1.0, flip=False, **kw):
    """A capybara of the forest (Nina's shape, without her sweatband)."""
    return nina(x, y, s, flip, band=None, **kw)


def forest_evening(defs_body, lights=True, ground=True):
    """The party clearing: purple hills, dark trees and bushes, a string of lights overhead."""
    defs, body = defs_body
    body += hills(300, "#5b3f96", 5)
    for tx, s_ in ((60, 1.0), (330, 0.85), (660, 0.95), (940, 1.05)):
        body += tree(tx, 330, s_, "#3f8f5a")
    body += bushes(336, "#3f8f5a")
    if ground:
        body += hills(392, "#4f9f5a", 4)
    if lights:
        body += light_string(-10, 40, 1010, 40, 30)
    return defs + FIREFLY_GLOW, body


def done(defs, body):
    return spread_svg(body + paper_band(), defs)


def tangle_lines(x, y):
    """Little swirls round tangled feet."""
    return "".join(f'<path d="M{x + dx} {y} c -8 -14 10 -22 14 -8 c 4 14 -16 16 -12 2" fill="none" stroke="{INK}" '
                   f'stroke-width="4" stroke-linecap="round"/>' for dx in (-40, 0, 40)) + "\n"


def step_pads(y, x0=120, gap=90, s=0.9, glow=False):
    """The four step arrows in their lane colours: left, down, up, right."""
    out = ""
    for i, (color, turn) in enumerate(STEP_COLORS):
        if glow:
            out += f'<circle cx="{x0 + i * gap}" cy="{y}" r="{f(44 * s)}" fill="{color}" opacity="0.35"/>'
        out += arrow_pad(x0 + i * gap, y, s, color, turn)
    return out


def on_stage(defs_body, sky_name="night"):
    defs, body = defs_body
    return defs, body + leaf_stage()


# ---------------------------------------------------------------- part 1


def book1_spread1():
    """Evening in the forest: Vevé on a branch while lanterns and bunting go up for the party."""
    defs, body = forest_evening(dusk_sky(), lights=False)
    body += sun(820, 280, 46, face=False)
    body += bunting(-10, 60, 1010, 60, 24)
    body += lantern(600, 190, "#ffd23f", 90) + lantern(760, 170, "#ef5b8f", 70) + lantern(900, 200, "#7fd6a4", 100)
    body += (f'<path d="M-10 300 C 100 290 240 296 360 282" fill="none" stroke="{INK}" stroke-width="28" stroke-linecap="round"/>'
             f'<path d="M-10 300 C 100 290 240 296 360 282" fill="none" stroke="{TRUNK}" stroke-width="19" stroke-linecap="round"/>\n')
    body += veve(220, 300, 0.8, wings="close")
    body += small_bird(700, 446, 0.8, wings_up=True, colors=CANARY) + monkey(860, 446, 0.75)
    body += sparkle(420, 200, 0.5) + sparkle(480, 120, 0.4)
    return done(defs, body)


def book1_spread2():
    """Vevé tries to dance on the grass; her feet get tangled and she sits down, plop."""
    defs, body = forest_evening(dusk_sky("dusk2"))
    body += group(veve(0, 0, 0.95, wings="spread"), 300, 420, rotate=-24)
    body += tangle_lines(250, 420) + dust_puffs(280, 440)
    body += question_mark(430, 200, 0.7, "#ffd23f")
    body += frog(760, 446, 0.8) + small_bird(880, 446, 0.75, flip=True, colors=CANARY)
    return done(defs, body)


def book1_spread3():
    """Vovô Tucano, with his big orange beak and round glasses, comes close smiling and raises a
    wing to teach."""
    defs, body = forest_evening(dusk_sky("dusk3"))
    body += tucano(620, 446, 1.05, flip=True, wing_up=True)
    body += veve(240, VEVE_Y, 0.9, wings="close")
    body += sparkle(420, 180, 0.5) + note(860, 140, 0.8, "#ffd23f")
    return done(defs, body)


def book1_spread4():
    """The four steps, four big arrows in the lane colours, and Vevé copying Vovô's steps."""
    defs, body = forest_evening(dusk_sky("dusk4"))
    body += step_pads(120, 320, 120, 1.25)
    body += tucano(200, 446, 0.85, wing_up=True)
    body += veve(905, VEVE_Y, 0.85, flip=True)
    body += note(580, 260, 0.8, "#3a7fe0") + note(920, 220, 0.8, "#ef5b8f")
    return done(defs, body)


# ---------------------------------------------------------------- part 2


def book2_spread1():
    """A purple evening; fireflies light up like little lamps; Vevé steps onto the round stage of big leaves."""
    defs, body = forest_evening(dusk_sky(), lights=False)
    body += leaf_stage()
    body += fireflies([(120, 120), (260, 200), (400, 100), (620, 140), (780, 220), (900, 100), (520, 260)], 1.2)
    body += veve(300, 408, 0.9, wings="close")
    return done(defs, body)


def book2_spread2():
    """Vevé alone on the stage, wings held close, a nervous face and a small question mark."""
    defs, body = forest_evening(night_sky(), lights=False)
    body += star_field([(100, 60), (300, 100), (700, 50), (900, 110)])
    body += leaf_stage()
    body += fireflies([(140, 160), (860, 150), (700, 260)], 1.1)
    body += veve(330, 408, 0.95, wings="close", nervous=True)
    body += question_mark(450, 150, 0.7, "#ffd23f")
    return done(defs, body)


def book2_spread3():
    """Friends of the forest — a monkey, a frog and a capybara — clap the beat below the stage."""
    defs, body = forest_evening(night_sky("night3"), lights=False)
    body += leaf_stage(500, 330, 640, 80)
    body += fireflies([(200, 140), (500, 90), (820, 130)], 1.1)
    body += veve(500 - 170, 362, 0.7)
    body += note(480, 200, 0.8, "#ffd23f") + note(700, 170, 0.7, "#7fd6a4")
    body += monkey(120, 452, 0.75, clap=True) + clap_marks(120, 330)
    body += frog(660, 452, 0.75, hop=True) + clap_marks(660, 360)
    body += capybara(860, 456, 0.62, flip=True) + clap_marks(790, 340)
    return done(defs, body)


def book2_spread4():
    """Vovô Tucano keeps the beat with a wing beside the stage; Vevé dances, notes in the air."""
    defs, body = forest_evening(night_sky("night4"), lights=False)
    body += leaf_stage(420, 370, 640, 90)
    body += fireflies([(120, 120), (880, 120)], 1.1)
    body += veve(300, 408, 0.95)
    body += tucano(905, 446, 0.8, flip=True, wing_up=True)
    body += note(520, 200, 0.9, "#ffd23f") + note(640, 140, 0.8, "#ef5b8f") + note(420, 120, 0.7, "#3a7fe0")
    return done(defs, body)


# ---------------------------------------------------------------- part 3


def book3_spread1():
    """The party night: fireflies and lanterns glow; the frog band starts to play on a log."""
    defs, body = forest_evening(night_sky())
    body += lantern(160, 150, "#ef5b8f", 80) + lantern(840, 150, "#ffd23f", 80)
    body += fireflies([(300, 120), (500, 200), (700, 110), (920, 240), (80, 260)], 1.0)
    body += frog_band(680, 446, 0.9)
    body += note(560, 250, 0.8, "#ffd23f") + note(820, 230, 0.7, "#7fd6a4")
    body += veve(180, VEVE_Y, 0.75, wings="close")
    return done(defs, body)


def book3_spread2():
    """Animals dance in a circle around the stage; Vevé waits at the side for her turn."""
    defs, body = forest_evening(night_sky("night2"))
    body += leaf_stage(600, 370, 640, 90)
    body += fireflies([(200, 150), (520, 110), (800, 160)], 1.0)
    body += group(monkey(0, 0, 0.7), 420, 420, rotate=-8) + group(frog(0, 0, 0.7, hop=True), 600, 410, rotate=8)
    body += group(capybara(0, 0, 0.55), 800, 430, rotate=-4)
    body += veve(110, VEVE_Y, 0.8, wings="close")
    return done(defs, body)


def book3_spread3():
    """The frogs play faster and faster; Vevé stands still with her heart beating fast."""
    defs, body = forest_evening(night_sky("night3"))
    body += frog_band(700, 446, 0.9, fast=True)
    body += note(560, 200, 0.8, "#ffd23f") + note(640, 120, 0.7, "#ef5b8f") + note(860, 150, 0.8, "#3a7fe0")
    body += note(760, 250, 0.6, "#7fd6a4")
    body += veve(230, VEVE_Y, 0.95, wings="close", nervous=True)
    body += beating_heart(380, 250, 0.9)
    return done(defs, body)


def book3_spread4():
    """Vovô Tucano whispers to Vevé, wing on her shoulder: breathe, listen. The stage waits with
    its four colours."""
    defs, body = forest_evening(night_sky("night4"))
    body += leaf_stage(720, 370, 520, 80)
    body += step_pads(270, 600, 80, 0.75, glow=True)
    body += veve(200, VEVE_Y, 0.9, wings="close")
    body += tucano(400, 446, 0.9, flip=True, wing_up=False)
    body += breath(320, 220)
    body += fireflies([(560, 200), (900, 160)], 1.0)
    return done(defs, body)


# ---------------------------------------------------------------- part 4


def book4_spread1():
    """Vevé dances in the middle of the stage, wings spread, shining in the fireflies' light; the
    four step arrows glow."""
    defs, body = forest_evening(night_sky())
    body += leaf_stage()
    body += '<path d="M420 0 L 300 430 L 700 430 L 580 0 Z" fill="#fff3a6" opacity="0.22"/>\n'
    body += veve(360, 410, 1.0, wings="spread") + sparkle(300, 200, 0.6) + sparkle(460, 150, 0.5)
    body += step_pads(150, 640, 95, 0.9, glow=True)
    body += fireflies([(120, 200), (880, 260), (560, 320)], 1.0)
    return done(defs, body)


def book4_spread2():
    """The frogs play louder; a monkey, a capybara, an armadillo and a swaying snake join the dance."""
    defs, body = forest_evening(night_sky("night2"))
    body += frog_band(250, 446, 0.75, fast=True)
    body += note(120, 250, 0.7, "#ffd23f") + note(380, 230, 0.7, "#ef5b8f")
    body += group(monkey(0, 0, 0.7), 560, 440, rotate=-8)
    body += capybara(720, 452, 0.55)
    body += teo(900, 452, 0.6, wave=True)
    body += snake(640, 300, 0.7)
    return done(defs, body)


def book4_spread3():
    """All the forest's animals dance in a big circle with Vevé, who calls Vovô with an open wing."""
    defs, body = forest_evening(night_sky("night3"))
    body += leaf_stage()
    body += confetti([(100, 140, 20, "#ef5b8f"), (240, 90, -30, "#ffd23f"), (420, 150, 50, "#8acb4f"),
                      (600, 100, -10, "#3a7fe0"), (760, 160, 30, "#ef5b8f"), (880, 200, -45, "#ffd23f")])
    body += group(monkey(0, 0, 0.62), 250, 400, rotate=8) + group(frog(0, 0, 0.62, hop=True), 700, 396, rotate=-8)
    body += snake(800, 420, 0.5) + capybara(130, 456, 0.5)
    body += veve(380, 410, 0.85, wings="spread")
    body += tucano(900, 456, 0.7, flip=True)
    return done(defs, body)


def book4_spread4():
    """Vovô Tucano dances slowly beside Vevé, his big beak happy; the moon hangs low and sleepy. The End."""
    glow, m = sleepy_moon(740, 110, 46)
    defs, body = night_sky()
    body += m
    defs, body = forest_evening((defs + glow, body), lights=False)
    body += star_field([(100, 80), (260, 140), (560, 60), (920, 150)])
    body += leaf_stage(290, 370, 560, 90)
    body += veve(150, 410, 0.85) + tucano(400, 446, 0.85, flip=True, wing_up=True)
    body += heart(270, 200, 0.6) + note(220, 120, 0.6, "#ffd23f") + note(470, 130, 0.6, "#ef5b8f")
    body += fireflies([(60, 240), (900, 280)], 1.0)
    return done(defs, body)


PICTURES = {f"pictures/storybook/veduvad/book{p}_spread{k}.svg": globals()[f"book{p}_spread{k}"]
            for p in (1, 2, 3, 4) for k in (1, 2, 3, 4)}

if __name__ == "__main__":
    write_all(PICTURES, sys.argv[1:])
