#!/usr/bin/env python3
"""The spreads of "Nina and the Orange Ball", parts 2, 3, 4A and 4B, drawn from
the pieces of part 1 (pictures.py) plus the friends who join later: the quati
twins and Bibi the sparrow.

    python3 tools/art/spreads_basquete.py [name-filter...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import (BALL, BAND, BLUSH, COURT, EAR_PINK, INK, LEAF, LEAF_DARK, PAPER, RIVER, TRUNK,  # noqa: E402
                      ball, bench, burst, bushes, cloud, court, dotted_arc, f, flower, grass_clump, group, hills,
                      hoop, motion_lines, nina, outlined, paper_band, question_mark, river, sky, sparkle, sun, teo,
                      thought, tree, warm_sky)
from spread_pieces import (small_bird, bunting, confetti, dusk_sky, heart, morning_sky, spread_svg, star_field,  # noqa: E402
                           twinkle, write_all)

QUATI = "#c9773a"
QUATI_DARK = "#8f4f22"
QUATI_LIGHT = "#f2d2a6"
TWIN_A = "#3a7fe0"  # the elder twin's neckerchief
TWIN_B = "#ffd23f"
BIBI = "#b88a5c"
BIBI_DARK = "#7d5634"
BIBI_HEAD = "#a9a39c"
BIBI_COLLAR = "#d46f36"


def quati(x, y, s=1.0, flip=False, scarf=TWIN_A, paw_up=False, happy=True):
    """One of the quati twins on all fours, banded tail up: origin between the feet, facing right."""
    tail = "M-74 -92 C -120 -118 -140 -190 -118 -246 C -108 -270 -80 -276 -70 -258"
    front = ('<path d="M64 -64 C 84 -84 100 -100 104 -126" fill="none" stroke-width="30"/>'
             f'<path d="M64 -64 C 84 -84 100 -100 104 -126" fill="none" stroke="{QUATI}" stroke-width="21"/>'
             if paw_up else f'<rect x="56" y="-54" width="26" height="54" rx="11" fill="{QUATI}"/>')
    mouth = "M66 -8 C 72 -2 80 -2 86 -8" if happy else "M66 -6 C 72 -8 80 -8 86 -6"
    head = (f'<circle cx="-4" cy="-40" r="13" fill="{QUATI_DARK}"/><circle cx="-4" cy="-40" r="5" fill="{EAR_PINK}" stroke="none"/>'
            f'<circle cx="22" cy="-46" r="13" fill="{QUATI_DARK}"/><circle cx="22" cy="-46" r="5" fill="{EAR_PINK}" stroke="none"/>'
            f'<path d="M-30 -6 C -30 -40 -4 -50 24 -46 C 46 -42 60 -30 76 -18 L 104 -6 C 112 -2 110 10 100 10 '
            f'L 44 16 C 6 22 -30 16 -30 -6 Z" fill="{QUATI}"/>'
            f'<path d="M46 -22 C 62 -20 84 -12 104 -6 C 110 -2 108 8 100 8 L 50 12 Z" fill="{QUATI_LIGHT}" stroke="none"/>'
            f'<ellipse cx="22" cy="-20" rx="17" ry="12" fill="#ffffff" stroke="none"/>'
            f'<circle cx="26" cy="-20" r="7.5" fill="{INK}" stroke="none"/><circle cx="28.5" cy="-23" r="2.8" fill="#ffffff" stroke="none"/>'
            f'<ellipse cx="106" cy="0" rx="8" ry="7" fill="{INK}" stroke="none"/>'
            f'<ellipse cx="34" cy="2" rx="9" ry="5" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
            f'<path d="{mouth}" fill="none" stroke-width="3.5"/>\n')
    body = outlined(
        f'<path d="{tail}" fill="none" stroke-width="32"/>'
        f'<path d="{tail}" fill="none" stroke="{QUATI}" stroke-width="23"/>'
        f'<path d="{tail}" fill="none" stroke="{QUATI_DARK}" stroke-width="23" stroke-dasharray="16 18" stroke-linecap="butt"/>'
        f'<rect x="-72" y="-54" width="26" height="54" rx="11" fill="{QUATI_DARK}"/>'
        f'<rect x="34" y="-54" width="26" height="54" rx="11" fill="{QUATI_DARK}"/>'
        f'<path d="M-88 -86 C -88 -126 -40 -138 10 -136 C 58 -134 88 -118 88 -86 C 88 -56 50 -44 0 -44 '
        f'C -52 -44 -88 -56 -88 -86 Z" fill="{QUATI}"/>'
        f'<path d="M-50 -54 C -20 -48 20 -48 52 -56" fill="none" stroke="{QUATI_LIGHT}" stroke-width="8"/>'
        f'<rect x="-56" y="-54" width="26" height="54" rx="11" fill="{QUATI}"/>'
        + front +
        f'<path d="M52 -126 C 70 -106 96 -100 112 -110 L 104 -86 C 86 -80 66 -88 52 -100 Z" fill="{scarf}"/>'
        + group(head, 96, -134) +
        f'<path d="M86 -98 L 98 -70 L 110 -92 Z" fill="{scarf}"/>\n')
    return group(body, x, y, s, flip)


def bibi(x, y, s=1.0, flip=False, sad=False, wings_up=False):
    """Bibi, the little sparrow with the rufous collar: origin at her feet, facing right."""
    return small_bird(x, y, s, flip, sad, wings_up, (BIBI, BIBI_DARK, BIBI_HEAD, BIBI_COLLAR), stripes=True)


def little_ball(x, y, r=16):
    """Bibi's little ball, striped pink, yellow and blue."""
    k = r / 16
    body = outlined(f'<circle r="16" fill="#ffd23f"/>'
                    f'<path d="M-16 0 C -8 -8 8 -8 16 0 C 8 8 -8 8 -16 0 Z" fill="#ef5b8f" stroke-width="2.5"/>'
                    f'<path d="M-4 -16 C 2 -6 2 6 -4 16" fill="none" stroke="#3a7fe0" stroke-width="4"/>'
                    f'<circle r="16" fill="none"/>\n', 3.5 / k if k > 1 else 3.5)
    return group(body, x, y, k)


def poster(x, y, s=1.0):
    """The match notice on a post: a ball, a hoop and a sunny day, so no words are needed."""
    body = outlined(
        f'<rect x="-8" y="0" width="16" height="150" rx="6" fill="{TRUNK}"/>'
        f'<rect x="-78" y="-100" width="156" height="116" rx="12" fill="#fff8ea" transform="rotate(-3)"/>'
        f'<circle cx="-62" cy="-88" r="6" fill="#ef5b8f"/><circle cx="62" cy="-94" r="6" fill="#ef5b8f"/>'
        f'<rect x="18" y="-78" width="40" height="30" rx="4" fill="#ffffff" stroke-width="3.5"/>'
        f'<ellipse cx="30" cy="-42" rx="16" ry="4" fill="none" stroke="#e8502a" stroke-width="4"/>'
        f'<path d="M-50 -20 L 50 -20" fill="none" stroke="{COURT}" stroke-width="6"/>\n', 4)
    return group(body + ball(-24, -52, 22, 15) + sparkle(-56, -64, 0.35), x, y, s)


DIGITS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
          "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digit(x, y, ch, color="#ffd23f", h=40):
    """A bold segment digit for the scoreboard."""
    w = h * 0.55
    seg = {"a": (0, 0, w, 0), "b": (w, 0, w, h / 2), "c": (w, h / 2, w, h), "d": (0, h, w, h),
           "e": (0, h / 2, 0, h), "f": (0, 0, 0, h / 2), "g": (0, h / 2, w, h / 2)}
    d = " ".join(f"M{f(x + a)} {f(y + b)} L{f(x + c)} {f(y + e)}" for a, b, c, e in (seg[k] for k in DIGITS[ch]))
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(h * 0.2)}" stroke-linecap="round"/>'


def scoreboard(x, y, left, right, s=1.0):
    """The square's scoreboard on two legs: each side's colour above its number."""
    nums = ""
    for i, ch in enumerate(left):
        nums += digit(-112 + i * 36, -60, ch)
    for i, ch in enumerate(right):
        nums += digit(40 + i * 36, -60, ch)
    body = outlined(
        f'<rect x="-110" y="-10" width="14" height="120" rx="5" fill="#5b6fa8"/>'
        f'<rect x="96" y="-10" width="14" height="120" rx="5" fill="#5b6fa8"/>'
        f'<rect x="-140" y="-104" width="280" height="104" rx="16" fill="#2e2a3e"/>'
        f'<rect x="-118" y="-94" width="90" height="18" rx="8" fill="{BAND}" stroke-width="3"/>'
        f'<rect x="28" y="-94" width="90" height="18" rx="8" fill="{TWIN_A}" stroke-width="3"/>'
        f'<circle cx="0" cy="-44" r="5" fill="#ffd23f" stroke="none"/><circle cx="0" cy="-26" r="5" fill="#ffd23f" stroke="none"/>\n', 4)
    return group(body + nums + "\n", x, y, s)


def crowd(y, s=1.0, seed=0):
    """Friends of the park watching from the stands: round heads with ears, in two rows."""
    colors = ["#c6864f", "#e6c49c", "#9aa3ad", "#f3b33d", "#b58cf0", "#7fd6a4", "#e8412f", "#8c6a4f"]
    stands = (f'<rect x="-10" y="{y - 40}" width="1020" height="40" fill="#e9a23b" stroke="{INK}" stroke-width="4"/>'
              f'<rect x="-10" y="{y - 110}" width="1020" height="34" fill="#f2bf5e" stroke="{INK}" stroke-width="4"/>\n')
    heads = ""
    for row, (top, step, r) in enumerate(((y - 122, 76, 24), (y - 52, 84, 27))):
        for i in range(14):
            cx = 30 + i * step + (row * 38) + ((i * 13 + seed) % 3) * 6
            if cx > 1000:
                break
            c = colors[(i * 3 + row * 5 + seed) % len(colors)]
            ear = r * 0.42
            heads += outlined(
                f'<circle cx="{f(cx - r * 0.7)}" cy="{f(top - r * 0.8)}" r="{f(ear)}" fill="{c}"/>'
                f'<circle cx="{f(cx + r * 0.7)}" cy="{f(top - r * 0.8)}" r="{f(ear)}" fill="{c}"/>'
                f'<circle cx="{f(cx)}" cy="{f(top)}" r="{r}" fill="{c}"/>'
                f'<circle cx="{f(cx - r * 0.35)}" cy="{f(top - 3)}" r="3.5" fill="{INK}" stroke="none"/>'
                f'<circle cx="{f(cx + r * 0.35)}" cy="{f(top - 3)}" r="3.5" fill="{INK}" stroke="none"/>'
                f'<path d="M{f(cx - 7)} {f(top + 8)} C {f(cx - 3)} {f(top + 13)} {f(cx + 3)} {f(top + 13)} {f(cx + 7)} {f(top + 8)}" '
                f'fill="none" stroke-width="3"/>\n', 3.5)
            if (i + row + seed) % 4 == 1:  # some friends cheer with a little flag
                heads += (f'<path d="M{f(cx + r + 6)} {f(top + 10)} L{f(cx + r + 6)} {f(top - 40)}" stroke="{INK}" stroke-width="4"/>'
                          f'<path d="M{f(cx + r + 6)} {f(top - 40)} L{f(cx + r + 38)} {f(top - 30)} L{f(cx + r + 6)} {f(top - 20)} Z" '
                          f'fill="{BAND if i % 2 else TWIN_A}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n')
    return stands + heads


def blanket(x, y, w=360, h=70, color="#ef5b8f"):
    """A checked picnic blanket lying on the ground, seen a little from above."""
    skew = 40
    cells = ""
    cols, rows = 8, 3
    for r in range(rows):
        for c in range(cols):
            if (r + c) % 2:
                continue
            x0 = -w / 2 + c * w / cols + skew * (1 - r / rows)
            y0 = -h + r * h / rows
            dx = w / cols
            dk = skew / rows
            cells += (f'<path d="M{f(x0)} {f(y0)} L{f(x0 + dx)} {f(y0)} L{f(x0 + dx - dk)} {f(y0 + h / rows)} '
                      f'L{f(x0 - dk)} {f(y0 + h / rows)} Z" fill="{color}" stroke="none"/>')
    frame = f"M{f(-w / 2 + skew)} {-h} L{f(w / 2 + skew)} {-h} L{f(w / 2)} 0 L{f(-w / 2)} 0 Z"
    body = (f'<path d="{frame}" fill="#ffffff"/>' + cells
            + f'<path d="{frame}" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>\n')
    return group(body, x, y)


def picnic_food(x, y, basket=True):
    """A basket, watermelon slices, oranges and a jug of juice."""
    body = outlined(
        (f'<path d="M-60 -10 L -54 -50 L 10 -50 L 16 -10 Z" fill="#d9a66a"/>'
         f'<path d="M-50 -50 C -50 -84 6 -84 6 -50" fill="none" stroke="#b07a40" stroke-width="7"/>'
         f'<path d="M-56 -30 L 12 -30" fill="none" stroke="#b07a40" stroke-width="3"/>' if basket else "")
        + f'<path d="M40 -10 C 40 -40 96 -40 96 -10 Z" fill="#e8412f"/>'
        f'<path d="M40 -10 L 96 -10" fill="none" stroke="#62a93a" stroke-width="7"/>'
        f'<circle cx="58" cy="-20" r="2" fill="{INK}" stroke="none"/><circle cx="76" cy="-22" r="2" fill="{INK}" stroke="none"/>'
        f'<circle cx="124" cy="-16" r="14" fill="#f7a23b"/><circle cx="150" cy="-14" r="12" fill="#f7a23b"/>'
        f'<path d="M176 -10 L 178 -58 L 206 -58 L 208 -10 Z" fill="#fff27a" opacity="0.95"/>'
        f'<path d="M180 -40 L 204 -40" fill="none" stroke="#f7a23b" stroke-width="3"/>\n', 4)
    return group(body, x, y)


def trophy(x, y, s=1.0):
    body = outlined(
        f'<path d="M-34 -110 C -66 -110 -66 -70 -30 -66" fill="none" stroke-width="8"/>'
        f'<path d="M34 -110 C 66 -110 66 -70 30 -66" fill="none" stroke-width="8"/>'
        f'<path d="M-38 -118 L 38 -118 C 38 -70 22 -52 0 -50 C -22 -52 -38 -70 -38 -118 Z" fill="#ffd23f"/>'
        f'<rect x="-8" y="-50" width="16" height="26" fill="#e7a91c"/>'
        f'<rect x="-30" y="-26" width="60" height="22" rx="6" fill="#e7a91c"/>'
        f'<path d="M-22 -106 C -20 -86 -14 -74 -6 -66" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.6"/>\n', 4.5)
    return group(body, x, y, s)


def park(defs_body, trees=((70, 300, 1.0, LEAF), (420, 292, 0.8, LEAF_DARK), (600, 300, 1.1, LEAF)), clouds=True):
    """The park around the court of part 1: sky, trees, bushes and the court itself."""
    defs, body = defs_body
    if clouds:
        body += cloud(180, 80, 0.8) + cloud(640, 70, 0.7)
    for tx, ty, ts, tc in trees:
        body += tree(tx, ty, ts, tc)
    body += bushes(312)
    body += court()
    return defs, body


def setting_sun(x, horizon, r):
    """The sun going down: an orange disc with a soft glow, its lower half hidden by the bushes
    drawn after it."""
    body = (f'<circle r="{f(r + 26)}" fill="#ffd9a0" stroke="none" opacity="0.5"/>\n'
            + outlined(f'<circle r="{f(r)}" fill="#ff9a3c"/>\n', 4))
    return group(body, x, horizon)


def done(defs, body):
    return spread_svg(body + paper_band(), defs)


# ---------------------------------------------------------------- part 2


def book2_spread1():
    """The quati twins show the notice of Saturday's match; Nina and Téo listen, excited."""
    defs, body = park(sky(1000, 700), trees=((60, 296, 0.9, LEAF_DARK), (620, 300, 1.0, LEAF), (930, 296, 0.95, LEAF_DARK)))
    body += poster(420, 300, 1.0)
    body += quati(110, 452, 0.7, scarf=TWIN_B)
    body += quati(270, 446, 0.78, scarf=TWIN_A, paw_up=True)
    body += sparkle(470, 150, 0.6) + sparkle(360, 170, 0.45)
    body += teo(680, 446, 0.9)
    body += nina(880, 446, 0.9, flip=True)
    return done(defs, body)


def book2_spread2():
    """Afternoons of training: Téo passes the ball, Nina catches it, the sun goes down day by day."""
    defs, body = park(warm_sky(), trees=((300, 296, 0.85, LEAF_DARK), (660, 300, 0.9, LEAF), (940, 300, 0.9, LEAF_DARK)), clouds=False)
    body += sun(560, 100, 40, face=False) + cloud(360, 120, 0.6)
    body += group(hoop(0, 0, 0.8), 60, 446, flip=True)
    body += teo(220, 446, 0.85, flip=True)
    body += dotted_arc("M310 360 C 380 230 520 220 590 270", 6)
    body += ball(610, 282, 28, 20) + motion_lines(560, 262, 0.5, 20)
    body += nina(840, 446, 0.9, flip=True, look_up=True)
    return done(defs, body)


def book2_spread3():
    """Bibi's little ball rolls down the bank into the river; Bibi calls out in fright."""
    defs, body = sky(1000, 700)
    body += sun(880, 100, 40) + cloud(240, 90, 0.8) + cloud(600, 60, 0.6)
    body += hills(250, "#cfe9a0", 6)
    body += tree(90, 272, 0.9, LEAF_DARK) + tree(800, 270, 0.8)
    body += river(300, 410)
    body += dotted_arc("M330 300 C 420 250 560 270 640 330", 5)
    body += little_ball(670, 350, 24)
    body += ('<path d="M620 384 c 14 -8 28 -8 42 0 c 14 8 28 8 42 0" fill="none" stroke="#ffffff" stroke-width="4" '
             'stroke-linecap="round"/>\n')
    body += hills(424, "#8acb4f", 5)
    body += bibi(230, 446, 1.7, wings_up=True, sad=True)
    body += flower(90, 452, 0.8) + flower(420, 452, 0.7, "#ffd1e0")
    body += grass_clump(900, 454, 0.9)
    return done(defs, body)


def book2_spread4():
    """Two ways: Bibi and her ball drifting in the river on the left, the hoop waiting on the right."""
    defs, body = warm_sky()
    # The sky above the hoop's board is left clear for the page's "Jogar" button.
    body += cloud(200, 100, 0.6) + cloud(935, 48, 0.45)
    body += tree(100, 300, 0.8, LEAF_DARK) + tree(700, 300, 0.9)
    body += bushes(312)
    body += river(320, 420)
    body += hills(414, "#8acb4f", 3, width=520)
    body += group(court(330, 460, 520), 490, 0)
    body += grass_clump(500, 462, 1.1) + grass_clump(560, 470, 0.7)
    body += little_ball(300, 372, 20)
    body += bibi(130, 452, 1.3, sad=True)
    body += hoop(720, 446, 0.7)
    body += teo(440, 446, 0.72)
    body += ball(505, 440, 18, 0)
    body += nina(922, 446, 0.7, flip=True, smile=False, look_up=True)
    body += thought(860, 150, 0.7, question_mark(0, -16, 0.9))
    return done(defs, body)


# ---------------------------------------------------------------- part 3


def match_court(defs_body, seed=0):
    """The court on match day: the whole park in the stands and bunting over it."""
    defs, body = defs_body
    body += cloud(300, 60, 0.6) + cloud(760, 50, 0.55)
    body += bunting(-20, 40, 1020, 40, 22)
    body += crowd(330, seed=seed)
    body += court()
    return defs, body


def book3_spread1():
    """Match day: the stands are full; the quati twins on one side, Nina and Téo on the other."""
    defs, body = match_court(sky(1000, 700))
    body += quati(110, 452, 0.7, scarf=TWIN_B)
    body += quati(300, 446, 0.78, scarf=TWIN_A, paw_up=True)
    body += ball(500, 440, 24, 0)
    body += bibi(600, 300, 0.8, wings_up=True)
    body += teo(660, 446, 0.85)
    body += nina(860, 446, 0.92, flip=True)
    body += sparkle(500, 150, 0.6) + sparkle(420, 110, 0.4) + sparkle(580, 120, 0.45)
    return done(defs, body)


def book3_spread2():
    """The match: a quick quati runs with the ball, Nina runs after it, the crowd cheers."""
    defs, body = match_court(sky(1000, 700), seed=3)
    body += hoop(960, 446, 0.8)
    body += quati(620, 446, 0.85, scarf=TWIN_A) + motion_lines(470, 360, 0.8)
    body += ball(760, 430, 24, 30)
    body += motion_lines(80, 360, 0.7)
    body += nina(250, 446, 0.9)
    body += teo(120, 452, 0.6, flip=True)
    return done(defs, body)


def book3_spread3():
    """The score is tied; Nina has the ball, and Téo stands free under the hoop."""
    defs, body = match_court(sky(1000, 700), seed=5)
    body += scoreboard(250, 200, "10", "10", 0.75)
    body += hoop(960, 446, 0.8)
    body += teo(870, 446, 0.72, wave=True) + sparkle(800, 300, 0.5)
    body += quati(110, 452, 0.7, scarf=TWIN_B)
    body += nina(310, 446, 0.9)
    body += ball(460, 418, 26, 10)
    body += quati(680, 446, 0.72, scarf=TWIN_A, flip=True, paw_up=True)
    return done(defs, body)


def book3_spread4():
    """The big choice: a pass to Téo under the hoop, or a long throw at the basket."""
    defs, body = match_court(warm_sky(), seed=7)
    body += hoop(960, 446, 0.8)
    body += teo(915, 446, 0.62, flip=False, wave=True)
    body += dotted_arc("M420 320 C 560 250 720 250 840 330", 7, BAND)
    body += dotted_arc("M410 270 C 500 60 760 20 868 150", 7, TWIN_A)
    body += nina(190, 446, 0.92, look_up=True)
    body += ball(400, 296, 28, 0)
    body += thought(110, 140, 0.8, question_mark(0, -16, 0.9))
    return done(defs, body)


# ---------------------------------------------------------------- part 4A


def book4a_spread1():
    """Nina passes; Téo jumps under the hoop and lays the ball in."""
    defs, body = match_court(sky(1000, 700), seed=2)
    body += hoop(960, 446, 0.8)
    body += nina(200, 446, 0.9, look_up=True)
    body += dotted_arc("M400 290 C 520 200 640 190 720 230", 7, BAND)
    body += group(teo(0, 0, 0.8, flip=True), 740, 380, rotate=-18)
    body += ball(842, 236, 26, 20) + motion_lines(800, 240, 0.5, -30)
    body += sparkle(900, 190, 0.6)
    return done(defs, body)


def book4a_spread2():
    """The last basket! Confetti flies, the stands cheer, Nina and Téo leap for joy."""
    defs, body = match_court(sky(1000, 700), seed=4)
    body += hoop(960, 446, 0.8) + ball(892, 430, 24, 0)
    body += confetti([(80, 130, 20, "#ef5b8f"), (190, 90, -30, "#ffd23f"), (300, 140, 60, "#3fb6a8"),
                      (420, 80, 10, "#3a7fe0"), (560, 120, -50, "#f47a20"), (660, 70, 35, "#ef5b8f"),
                      (760, 140, -15, "#ffd23f"), (120, 220, 45, "#3a7fe0"), (620, 200, -40, "#3fb6a8"),
                      (360, 220, 25, "#ffd23f")])
    body += group(nina(0, 0, 0.9), 170, 420, rotate=-6)
    body += group(teo(0, 0, 0.8, wave=True), 400, 412, rotate=4)
    body += heart(300, 150, 0.9) + heart(420, 110, 0.7, "#f47a20")
    return done(defs, body)


def book4a_spread3():
    """The quati twins come to shake hands and ask to play again soon."""
    defs, body = park(warm_sky(), trees=((80, 300, 0.9, LEAF), (380, 296, 0.8, LEAF_DARK), (940, 300, 0.95, LEAF)), clouds=False)
    body += cloud(620, 90, 0.6)
    body += teo(150, 446, 0.78, flip=True)
    body += nina(320, 446, 0.88)
    body += quati(760, 446, 0.82, scarf=TWIN_A, flip=True, paw_up=True)
    body += quati(900, 452, 0.72, scarf=TWIN_B, flip=True)
    body += heart(560, 220, 0.8) + sparkle(610, 290, 0.5) + sparkle(520, 300, 0.4)
    return done(defs, body)


def book4a_spread4():
    """A picnic on the court at sunset with everyone together: the sun goes down behind the bushes,
    as the page says. The End (its plate and button stand in the right page's sky)."""
    defs, body = dusk_sky()
    body += setting_sun(330, 312, 46)
    body += tree(60, 300, 0.95, LEAF_DARK)
    body += bushes(312, "#5fb042")
    body += court()
    body += hoop(994, 446, 0.52)
    body += blanket(270, 446, 400, 64)
    body += nina(60, 452, 0.55)
    body += quati(250, 446, 0.5, scarf=TWIN_B)
    body += group(picnic_food(0, 0, basket=False), 120, 440, s=0.8)
    body += bibi(385, 412, 0.6)
    body += teo(465, 446, 0.5)
    body += quati(950, 452, 0.45, scarf=TWIN_A, flip=True, paw_up=True)
    body += star_field([(120, 60), (300, 90), (520, 40), (880, 90)])
    return done(defs, body)


# ---------------------------------------------------------------- part 4B


def friends_on_bench(sad):
    """Téo and Bibi on the bench at the side of the court."""
    return bench(790, 430, 1.0) + teo(760, 384, 0.62, sad=sad) + bibi(860, 360, 0.85, flip=True, sad=sad)


def book4b_spread1():
    """Nina throws from far away and the ball drops in: her team wins."""
    defs, body = match_court(sky(1000, 700), seed=6)
    body += hoop(960, 446, 0.8)
    body += dotted_arc("M330 250 C 430 40 700 20 870 150", 7, TWIN_A)
    body += ball(878, 210, 26, 0) + burst(880, 150, 0.6)
    body += nina(150, 446, 0.9, look_up=True)
    body += teo(640, 446, 0.7)
    return done(defs, body)


def book4b_spread2():
    """The party feels quiet: Nina holds the cup while Téo and Bibi watch from the bench."""
    defs, body = park(sky(1000, 700), trees=((90, 300, 0.9, LEAF_DARK), (640, 300, 0.9, LEAF), (930, 300, 1.0, LEAF_DARK)))
    body += nina(250, 446, 0.9, smile=False)
    body += trophy(440, 446, 0.8)
    body += friends_on_bench(sad=True)
    return done(defs, body)


def book4b_spread3():
    """Nina understands that a win is better shared, and goes to her friends on the bench."""
    defs, body = park(warm_sky(), trees=((90, 300, 0.9, LEAF_DARK), (640, 300, 0.9, LEAF), (930, 300, 1.0, LEAF_DARK)),
                      clouds=False)
    body += cloud(380, 80, 0.6)
    body += trophy(90, 440, 0.6)
    body += nina(450, 446, 0.88)
    body += thought(380, 130, 0.85, heart(0, -4, 1.1))
    body += friends_on_bench(sad=False)
    body += sparkle(560, 300, 0.5)
    return done(defs, body)


def book4b_spread4():
    """The next morning everyone plays together on the court. The End."""
    defs, body = park(morning_sky(), trees=((60, 300, 0.9, LEAF), (380, 296, 0.8, LEAF_DARK), (700, 300, 0.9, LEAF)),
                      clouds=True)
    body += sun(880, 100, 40)
    # The hoop keeps to the page's right edge, clear of "The End" and its button.
    body += hoop(990, 446, 0.6)
    body += quati(95, 452, 0.55, scarf=TWIN_B)
    body += nina(210, 446, 0.72, look_up=True)
    body += quati(450, 446, 0.55, scarf=TWIN_A, flip=True, paw_up=True)
    body += dotted_arc("M350 250 C 480 110 760 80 925 232", 6, BAND)
    body += ball(520, 160, 22, 0)
    body += teo(925, 446, 0.55, wave=True)
    body += bibi(935, 196, 0.6, flip=True, wings_up=True)
    return done(defs, body)


PICTURES = {
    "pictures/storybook/basquete/book2_spread1.svg": book2_spread1,
    "pictures/storybook/basquete/book2_spread2.svg": book2_spread2,
    "pictures/storybook/basquete/book2_spread3.svg": book2_spread3,
    "pictures/storybook/basquete/book2_spread4.svg": book2_spread4,
    "pictures/storybook/basquete/book3_spread1.svg": book3_spread1,
    "pictures/storybook/basquete/book3_spread2.svg": book3_spread2,
    "pictures/storybook/basquete/book3_spread3.svg": book3_spread3,
    "pictures/storybook/basquete/book3_spread4.svg": book3_spread4,
    "pictures/storybook/basquete/book4a_spread1.svg": book4a_spread1,
    "pictures/storybook/basquete/book4a_spread2.svg": book4a_spread2,
    "pictures/storybook/basquete/book4a_spread3.svg": book4a_spread3,
    "pictures/storybook/basquete/book4a_spread4.svg": book4a_spread4,
    "pictures/storybook/basquete/book4b_spread1.svg": book4b_spread1,
    "pictures/storybook/basquete/book4b_spread2.svg": book4b_spread2,
    "pictures/storybook/basquete/book4b_spread3.svg": book4b_spread3,
    "pictures/storybook/basquete/book4b_spread4.svg": book4b_spread4,
}

if __name__ == "__main__":
    write_all(PICTURES, sys.argv[1:])
