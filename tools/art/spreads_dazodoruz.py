#!/usr/bin/env python3
"""The spreads of "Dazô and the Lost Socks", parts 1 to 4: Dazô the little mint
dragon, his neighbour Dona Coruja, the ants of the garden and a great many socks,
under a lilac sky in mint, purple and sock colours.

    python3 tools/art/spreads_dazodoruz.py [name-filter...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import (BLUSH, DAZO_SPIKE, INK, LEAF, LEAF_DARK, TRUNK, bushes, cloud, dazo, f, flower,  # noqa: E402
                      group, hills, motion_lines, outlined, paper_band, question_mark, sock, sparkle, sun, tree)
from spread_pieces import (FIREFLY_GLOW, confetti, gradient_sky, gust, heart, lantern, moon, night_sky,  # noqa: E402
                           spread_svg, star_field, write_all)

GARDEN = "#9bd8a0"
GARDEN_DARK = "#74c07c"
OWL = "#b07a4a"
OWL_LIGHT = "#f2dcb8"
OWL_SHAWL = "#ef5b8f"
ANT = "#c0392b"
SOCKS = (("#ef5b8f", "#ffffff"), ("#ffd23f", "#3a7fe0"), ("#3a7fe0", "#ffd23f"), ("#b58cf0", "#ffffff"),
         ("#8acb4f", "#ffffff"), ("#f47a20", "#ffe27a"))


def lilac_sky(name="lilac"):
    return gradient_sky(name, [(0, "#c9b3ff"), (0.6, "#eadfff"), (1, "#fbefff")])


def garden(defs_body, trees=((80, 320, 1.0, LEAF), (930, 316, 0.95, LEAF_DARK)), ground=GARDEN, far="#cfe9a0"):
    """The garden on the hill: soft hills, a tree or two and the lawn."""
    defs, body = defs_body
    body += hills(310, far, 5)
    for tx, ty, ts, tc in trees:
        body += tree(tx, ty, ts, tc)
    body += hills(380, ground, 4)
    return defs, body


def done(defs, body):
    return spread_svg(body + paper_band(), defs)


def dazo_pose(x, y, s=1.0, flip=False, arms_up=False, yawn=False, jump=0):
    """Dazô, optionally yawning (his mouth wide open) or jumping (lifted, with motion marks below)."""
    body = dazo(0, -jump, 1.0, arms_up=arms_up)
    if yawn:
        body += (f'<ellipse cx="21" cy="{-104 - jump}" rx="14" ry="12" fill="#8a3a3a" stroke="{INK}" stroke-width="4"/>'
                 f'<path d="M-8 {-144 - jump} C -2 -140 6 -140 12 -144" fill="none" stroke="{INK}" stroke-width="0"/>\n')
    if jump:
        body += motion_lines(0, 10 - jump / 3, 0.6, 90)
    return group(body, x, y, s, flip)


def spotted_sock(x, y, s=1.0, color="#ffffff", spot="#ef5b8f", rotate=0):
    body = sock(0, 0, 1.0, color, spot)
    body += "".join(f'<circle cx="{a}" cy="{b}" r="4" fill="{spot}"/>' for a, b in ((-6, -20), (6, -4), (-22, 8), (8, -46)))
    return group(body, x, y, s, rotate=rotate)


def glove(x, y, s=1.0, color="#7fd6c8", rotate=0):
    body = outlined(
        f'<path d="M-22 30 L -22 -10 C -34 -16 -36 -28 -28 -32 C -22 -34 -18 -28 -16 -22 L -16 -44 C -16 -54 -4 -54 -4 -44 '
        f'L -4 -50 C -4 -60 8 -60 8 -50 L 8 -46 C 8 -56 20 -56 20 -46 L 20 -38 C 20 -46 30 -46 30 -38 L 30 0 '
        f'C 30 16 24 30 22 30 Z" fill="{color}"/>'
        f'<rect x="-26" y="22" width="52" height="14" rx="5" fill="#ffffff"/>\n', 4)
    return group(body, x, y, s, rotate=rotate)


def tiny_hat(x, y, s=1.0, color="#3a7fe0", rotate=0):
    body = outlined(f'<path d="M-16 0 C -16 -22 16 -22 16 0 Z" fill="{color}"/>'
                    f'<rect x="-24" y="-4" width="48" height="8" rx="4" fill="{color}"/>\n', 3)
    return group(body, x, y, s, rotate=rotate)


def ant(x, y, s=1.0, flip=False, hat=None, socks=None, carry_up=False):
    """One of the garden's ants: origin at the feet, facing right; hat is a hat colour, socks a sock colour."""
    legs = ""
    for i, lx in enumerate((-26, -4, 18)):
        legs += (f'<path d="M{lx} -22 L {lx - 8} -2" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
        if socks:
            legs += (f'<path d="M{lx - 6} -8 L {lx - 9} 0 L {lx - 2} 0" fill="none" stroke="{socks}" stroke-width="6" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>')
    arms = ("M26 -40 C 34 -56 36 -70 32 -84" if carry_up else "M26 -36 C 36 -30 40 -20 38 -12")
    body = legs + outlined(
        f'<ellipse cx="-30" cy="-30" rx="20" ry="16" fill="{ANT}"/>'
        f'<ellipse cx="0" cy="-32" rx="14" ry="12" fill="{ANT}"/>'
        f'<path d="{arms}" fill="none" stroke-width="4"/>'
        f'<circle cx="28" cy="-50" r="18" fill="{ANT}"/>'
        f'<path d="M24 -66 C 20 -80 10 -86 4 -84 M 34 -66 C 40 -80 50 -84 54 -80" fill="none" stroke-width="3.5"/>'
        f'<circle cx="34" cy="-54" r="4.5" fill="{INK}" stroke="none"/><circle cx="35.5" cy="-55.5" r="1.6" fill="#ffffff" stroke="none"/>'
        f'<path d="M34 -42 C 38 -38 42 -38 45 -42" fill="none" stroke-width="3"/>'
        f'<ellipse cx="22" cy="-44" rx="5" ry="3" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n', 3.5)
    if hat:
        body += tiny_hat(28, -66, 0.8, hat)
    return group(body, x, y, s, flip)


def coruja(x, y, s=1.0, flip=False, wings_up=False, flying=False, holding=""):
    """Dona Coruja, the round owl neighbour with big eyes, round glasses and a pink shawl:
    origin at her feet. holding is drawn at her raised wing tips."""
    if flying:
        wings = ("M-50 -90 C -110 -120 -150 -110 -170 -80 C -130 -84 -100 -70 -54 -60 Z",
                 "M50 -90 C 110 -120 150 -110 170 -80 C 130 -84 100 -70 54 -60 Z")
    elif wings_up:
        wings = ("M-50 -90 C -80 -110 -96 -150 -90 -180 C -70 -160 -56 -130 -44 -110 Z",
                 "M50 -90 C 80 -110 96 -150 90 -180 C 70 -160 56 -130 44 -110 Z")
    else:
        wings = ("M-52 -100 C -70 -70 -64 -40 -44 -26 C -40 -50 -40 -80 -52 -100 Z",
                 "M52 -100 C 70 -70 64 -40 44 -26 C 40 -50 40 -80 52 -100 Z")
    feet = "" if flying else (f'<path d="M-20 -6 L -24 2 M -14 -6 L -14 4 M 14 -6 L 14 4 M 20 -6 L 24 2" fill="none" '
                              f'stroke="#f7a23b" stroke-width="5"/>')
    body = outlined(
        feet +
        f'<path d="{wings[0]}" fill="#8a5a2b"/><path d="{wings[1]}" fill="#8a5a2b"/>'
        f'<path d="M-56 -70 C -60 -140 -30 -170 0 -170 C 30 -170 60 -140 56 -70 C 54 -24 30 -6 0 -6 C -30 -6 -54 -24 -56 -70 Z" fill="{OWL}"/>'
        f'<path d="M-34 -60 C -34 -96 34 -96 34 -60 C 34 -30 20 -18 0 -18 C -20 -18 -34 -30 -34 -60 Z" fill="{OWL_LIGHT}"/>'
        f'<path d="M-20 -60 L -14 -54 L -8 -60 M 8 -60 L 14 -54 L 20 -60 M -8 -44 L -2 -38 L 4 -44" fill="none" stroke="#c9a27a" stroke-width="3"/>'
        f'<path d="M-50 -104 C -30 -90 30 -90 50 -104 L 46 -84 C 24 -72 -24 -72 -46 -84 Z" fill="{OWL_SHAWL}"/>'
        f'<path d="M-40 -170 L -50 -196 L -22 -176 Z" fill="{OWL}"/><path d="M40 -170 L 50 -196 L 22 -176 Z" fill="{OWL}"/>'
        f'<circle cx="-20" cy="-136" r="22" fill="#ffffff"/><circle cx="20" cy="-136" r="22" fill="#ffffff"/>'
        f'<circle cx="-18" cy="-134" r="10" fill="{INK}" stroke="none"/><circle cx="18" cy="-134" r="10" fill="{INK}" stroke="none"/>'
        f'<circle cx="-14" cy="-138" r="3.5" fill="#ffffff" stroke="none"/><circle cx="22" cy="-138" r="3.5" fill="#ffffff" stroke="none"/>'
        f'<circle cx="-20" cy="-136" r="25" fill="none" stroke="#e7a91c" stroke-width="4"/>'
        f'<circle cx="20" cy="-136" r="25" fill="none" stroke="#e7a91c" stroke-width="4"/>'
        f'<path d="M-6 -112 L 0 -100 L 6 -112 Z" fill="#f7a23b"/>'
        f'<ellipse cx="-36" cy="-108" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        f'<ellipse cx="36" cy="-108" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n', 4.5)
    return group(body + holding, x, y, s, flip)


def round_house(x, y, s=1.0, roof_socks=False):
    """Dazô's round house: a mint dome with a purple roof, a round door and a round window."""
    body = outlined(
        f'<path d="M-130 0 L -130 -110 C -130 -190 130 -190 130 -110 L 130 0 Z" fill="#fff3dc"/>'
        f'<path d="M-150 -110 C -150 -230 150 -230 150 -110 C 100 -124 -100 -124 -150 -110 Z" fill="{DAZO_SPIKE}"/>'
        f'<circle cx="0" cy="-208" r="12" fill="#ffd23f"/>'
        f'<path d="M-44 0 L -44 -60 C -44 -100 44 -100 44 -60 L 44 0 Z" fill="#7fd6a4"/>'
        f'<circle cx="28" cy="-36" r="5" fill="#ffd23f"/>'
        f'<circle cx="-88" cy="-80" r="24" fill="#bfe9fb"/><path d="M-112 -80 L -64 -80 M -88 -104 L -88 -56" fill="none"/>\n', 4.5)
    if roof_socks:
        body += sock(-60, -168, 0.6, "#ffd23f", "#3a7fe0", -30) + sock(70, -150, 0.55, "#ef5b8f", "#ffffff", 40)
    return group(body, x, y, s)


def drawer(x, y, s=1.0):
    """A chest of drawers with the top drawer open, full of colourful socks."""
    socks = "".join(sock(-60 + i * 30, -128 + (i % 2) * 6, 0.5, c, st, -20 + i * 10) for i, (c, st) in enumerate(SOCKS[:5]))
    body = outlined(
        f'<rect x="-80" y="-120" width="160" height="120" rx="10" fill="#d9a66a"/>'
        f'<rect x="-68" y="-64" width="136" height="26" rx="6" fill="#e8bf84"/>'
        f'<rect x="-68" y="-30" width="136" height="22" rx="6" fill="#e8bf84"/>'
        f'<circle cx="0" cy="-51" r="5" fill="{TRUNK}"/><circle cx="0" cy="-19" r="5" fill="{TRUNK}"/>\n', 4.5)
    front = outlined(f'<rect x="-92" y="-112" width="184" height="40" rx="8" fill="#e8bf84"/>'
                     f'<circle cx="0" cy="-92" r="6" fill="{TRUNK}"/>\n', 4.5)
    return group(body + socks + front, x, y, s)


def tub(x, y, s=1.0):
    """A washing tub overflowing with bubbles."""
    bubbles = "".join(f'<circle cx="{a}" cy="{b}" r="{r}" fill="#ffffff" fill-opacity="0.9"/>'
                      for a, b, r in ((-60, -70, 18), (-30, -84, 22), (6, -80, 20), (40, -74, 18), (66, -66, 14),
                                      (-20, -110, 12), (28, -112, 10), (60, -120, 8)))
    body = outlined(f'<path d="M-90 -60 L 90 -60 L 72 0 L -72 0 Z" fill="#9aa3ad"/>'
                    f'<path d="M-96 -60 L 96 -60" fill="none" stroke-width="10"/>'
                    f'<path d="M-96 -60 L 96 -60" fill="none" stroke="#c9d1d9" stroke-width="5"/>'
                    + bubbles + "\n", 3.5)
    return group(body, x, y, s)


def washing_line(x0, x1, y, pegged=(), sag=30):
    """Two posts and a rope from x0 to x1 at height y; pegged are (x, colour, stripe, kind) hung on it."""
    def rope_y(px):
        t = (px - x0) / (x1 - x0)
        return y + 4 * sag * t * (1 - t)
    body = outlined(f'<rect x="{x0 - 8}" y="{y - 12}" width="16" height="{460 - y + 12}" rx="6" fill="{TRUNK}"/>'
                    f'<rect x="{x1 - 8}" y="{y - 12}" width="16" height="{460 - y + 12}" rx="6" fill="{TRUNK}"/>\n', 4)
    body += (f'<path d="M{x0} {y} Q {(x0 + x1) / 2} {y + 2 * sag} {x1} {y}" fill="none" stroke="{INK}" stroke-width="5"/>'
             f'<path d="M{x0} {y} Q {(x0 + x1) / 2} {y + 2 * sag} {x1} {y}" fill="none" stroke="#ffffff" stroke-width="2"/>\n')
    for px, color, stripe, kind in pegged:
        ry = rope_y(px)
        if kind == "spots":
            body += spotted_sock(px, ry + 60, 0.75, color, stripe)
        else:
            body += sock(px, ry + 60, 0.75, color, stripe)
        body += f'<rect x="{px - 4}" y="{f(ry - 8)}" width="8" height="18" rx="3" fill="#f7e2b5" stroke="{INK}" stroke-width="3"/>'
    return body + "\n"


def paired_line(x0, x1, y, gaps=()):
    """A washing line with the socks hung two by two; gaps lists the pair numbers left empty."""
    pegged = []
    step = (x1 - x0) / 7
    for i in range(6):
        if i in gaps:
            continue
        color, stripe = SOCKS[i]
        base = x0 + step * (i + 0.6)
        pegged += [(base, color, stripe, "plain"), (base + step * 0.42, color, stripe, "plain")]
    return washing_line(x0, x1, y, pegged)


def tree_house(x, y, s=1.0):
    """Dona Coruja's house: a hollow with a round door high in a big tree."""
    body = outlined(
        f'<path d="M-50 0 L -40 -300 L 40 -300 L 50 0 Z" fill="{TRUNK}"/>'
        f'<path d="M-170 -300 C -200 -380 -120 -470 -40 -450 C -10 -500 90 -500 110 -440 C 190 -450 220 -360 170 -310 '
        f'C 160 -260 60 -250 0 -280 C -60 -250 -160 -260 -170 -300 Z" fill="{LEAF_DARK}"/>'
        f'<path d="M-26 -150 C -26 -200 26 -200 26 -150 L 26 -110 L -26 -110 Z" fill="#5a3a1e"/>'
        f'<rect x="-40" y="-112" width="80" height="12" rx="5" fill="#d9a66a"/>'
        f'<path d="M-100 -380 C -90 -400 -70 -410 -50 -410" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.5"/>\n', 4.5)
    return group(body, x, y, s)


def basket(x, y, s=1.0, spill=True):
    """A big laundry basket with socks, gloves and tiny hats all mixed up on top."""
    top = ""
    if spill:
        top = (sock(-70, -96, 0.7, "#ef5b8f", "#ffffff", -30) + glove(-20, -110, 0.7, "#7fd6c8", 20)
               + tiny_hat(30, -120, 0.9, "#3a7fe0", 10) + sock(66, -100, 0.7, "#ffd23f", "#3a7fe0", 30)
               + glove(10, -130, 0.6, "#f47a20", -40) + tiny_hat(-40, -140, 0.8, "#ef5b8f", -20)
               + spotted_sock(90, -140, 0.6, "#ffffff", "#b58cf0", 50))
    body = outlined(
        f'<path d="M-110 -90 L 110 -90 L 92 0 L -92 0 Z" fill="#e8bf84"/>'
        + "".join(f'<path d="M{-100 + i * 28} -86 L{-86 + i * 24} -4" fill="none" stroke="#c9955a" stroke-width="4"/>' for i in range(8))
        + '<path d="M-104 -60 L 104 -60 M -98 -30 L 98 -30" fill="none" stroke="#c9955a" stroke-width="4"/>'
        f'<path d="M-116 -90 L 116 -90" fill="none" stroke-width="14"/><path d="M-116 -90 L 116 -90" fill="none" stroke="#d9a66a" stroke-width="8"/>\n',
        4.5)
    return group(top + body, x, y, s)


def pink_puff(x, y, s=1.0):
    d = "M-30 10 C -46 10 -48 -10 -34 -14 C -36 -32 -12 -38 -4 -24 C 4 -40 30 -36 30 -18 C 46 -16 46 8 30 10 Z"
    return group(f'<path d="{d}" fill="#ffc2dc" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n', x, y, s)


def sock_bunting(x0, x1, y, sag=30):
    """Bunting made of little socks on a string between two trees."""
    body = f'<path d="M{x0} {y} Q {(x0 + x1) / 2} {y + 2 * sag} {x1} {y}" fill="none" stroke="{INK}" stroke-width="3"/>\n'
    count = int((x1 - x0) / 60)
    for i in range(1, count):
        t = i / count
        px = x0 + (x1 - x0) * t
        py = y + 4 * sag * t * (1 - t)
        color, stripe = SOCKS[i % len(SOCKS)]
        body += sock(px, py + 44, 0.5, color, stripe, (i % 3 - 1) * 10)
    return body


def sock_confetti(points):
    return "".join(sock(x, y, 0.35, SOCKS[i % len(SOCKS)][0], SOCKS[i % len(SOCKS)][1], (i * 67) % 360)
                   for i, (x, y) in enumerate(points))


def scattered_socks():
    """Socks fallen all over the garden: in the tree, among the flowers, on the grass."""
    return (sock(150, 236, 0.6, "#ef5b8f", "#ffffff", 40) + sock(890, 240, 0.6, "#3a7fe0", "#ffd23f", -30)
            + sock(560, 430, 0.6, "#ffd23f", "#3a7fe0", 80) + sock(700, 420, 0.6, "#b58cf0", "#ffffff", -60)
            + sock(860, 440, 0.55, "#8acb4f", "#ffffff", 20) + sock(400, 440, 0.55, "#f47a20", "#ffe27a", -20))


# ---------------------------------------------------------------- part 1


def book1_spread1():
    """A hill under a lilac sky: Dazô in front of his round house, and a drawer full of colourful socks."""
    defs, body = garden(lilac_sky())
    body += sun(860, 100, 42) + cloud(300, 80, 0.7)
    body += round_house(250, 430, 1.0)
    body += dazo(610, 446, 0.95)
    body += drawer(850, 446, 0.95)
    body += flower(420, 452, 0.7, "#ffd1e0") + flower(960, 452, 0.7, "#fff3a6")
    return done(defs, body)


def book1_spread2():
    """Washing day: Dazô scrubs socks in a tub full of bubbles, then hangs them in pairs on the line."""
    defs, body = garden(lilac_sky("lilac2"))
    body += sun(120, 90, 40) + cloud(420, 70, 0.6)
    body += tub(300, 446, 1.0) + dazo(170, 446, 0.8)
    body += paired_line(560, 980, 200, gaps=(4, 5))
    body += dazo(900, 446, 0.7, flip=True, arms_up=True)
    return done(defs, body)


def book1_spread3():
    """A big gust: the socks fly off the line into the tree, among the flowers and onto the roof."""
    defs, body = garden(lilac_sky("lilac3"), trees=((880, 316, 1.1, LEAF),))
    body += round_house(620, 430, 0.8, roof_socks=True)
    body += washing_line(60, 400, 200, [(140, "#ef5b8f", "#ffffff", "plain"), (330, "#ffd23f", "#3a7fe0", "plain")])
    body += gust(250, 120, 1.0) + gust(460, 300, 0.8)
    body += (sock(460, 150, 0.7, "#3a7fe0", "#ffd23f", 60) + sock(560, 90, 0.6, "#b58cf0", "#ffffff", -40)
             + sock(880, 190, 0.6, "#8acb4f", "#ffffff", 30) + sock(760, 430, 0.6, "#f47a20", "#ffe27a", -70))
    body += flower(720, 452, 0.8, "#ffd1e0") + flower(800, 454, 0.7, "#fff3a6")
    body += dazo(200, 446, 0.75, arms_up=True)
    return done(defs, body)


def book1_spread4():
    """Dazô looks at the empty line and scratches his head; socks lie all over the garden."""
    defs, body = garden(lilac_sky("lilac4"), trees=((150, 320, 1.0, LEAF), (890, 316, 1.0, LEAF_DARK)))
    body += washing_line(260, 740, 190, [])
    body += (sock(150, 236, 0.6, "#ef5b8f", "#ffffff", 40) + sock(890, 240, 0.6, "#3a7fe0", "#ffd23f", -30)
             + sock(950, 440, 0.6, "#ffd23f", "#3a7fe0", 80) + sock(620, 300, 0.6, "#b58cf0", "#ffffff", -60)
             + sock(760, 150, 0.55, "#8acb4f", "#ffffff", 20) + sock(420, 440, 0.55, "#f47a20", "#ffe27a", -20))
    body += flower(600, 330, 0.8, "#ffd1e0") + flower(640, 336, 0.7, "#fff3a6")
    body += dazo(330, 446, 0.9, arms_up=True)
    body += question_mark(430, 160, 0.8, DAZO_SPIKE)
    return done(defs, body)


# ---------------------------------------------------------------- part 2


def book2_spread1():
    """Dazô carries a little pile of matched socks to the tree house of Dona Coruja."""
    defs, body = garden(lilac_sky(), trees=())
    body += cloud(200, 80, 0.7) + sun(520, 90, 36)
    body += tree_house(800, 446, 0.9)
    body += coruja(800, 330, 0.45)
    body += dazo(280, 446, 0.9, arms_up=True)
    body += (sock(350, 300, 0.55, "#ef5b8f", "#ffffff", 0) + sock(372, 300, 0.55, "#ef5b8f", "#ffffff", 8)
             + sock(340, 268, 0.55, "#ffd23f", "#3a7fe0", -6) + sock(364, 266, 0.55, "#ffd23f", "#3a7fe0", 4))
    body += flower(520, 452, 0.7, "#ffd1e0")
    return done(defs, body)


def book2_spread2():
    """Dona Coruja at her door beside her own tangled washing line, wings up in surprise."""
    defs, body = garden(lilac_sky("lilac2"), trees=())
    body += tree_house(150, 446, 0.85)
    body += coruja(360, 446, 0.95, wings_up=True)
    body += sparkle(300, 170, 0.5) + sparkle(430, 160, 0.4)
    tangle = ('<path d="M560 200 C 640 260 700 150 760 230 C 820 300 880 170 960 210 M 600 240 C 680 180 740 300 820 220" '
              f'fill="none" stroke="{INK}" stroke-width="4"/>\n')
    body += washing_line(560, 960, 200, []) + tangle
    body += glove(640, 280, 0.7, "#7fd6c8", 40) + sock(720, 270, 0.7, "#ef5b8f", "#ffffff", -30)
    body += glove(820, 290, 0.7, "#f47a20", -20) + tiny_hat(900, 260, 1.0, "#3a7fe0", 30)
    return done(defs, body)


def book2_spread3():
    """A big basket where socks, gloves and the ants' tiny hats are all mixed up; ants look for their hats."""
    defs, body = garden(lilac_sky("lilac3"))
    body += basket(500, 446, 1.3)
    body += ant(200, 446, 1.0) + ant(300, 446, 0.9, hat="#ef5b8f")
    body += ant(720, 446, 1.0, flip=True) + ant(830, 446, 0.9, flip=True)
    body += question_mark(200, 340, 0.5, ANT) + question_mark(760, 340, 0.5, ANT)
    return done(defs, body)


def book2_spread4():
    """Dazô, the owl and the ants sort everything into pairs on the grass."""
    defs, body = garden(lilac_sky("lilac4"), trees=((90, 320, 1.0, LEAF), (920, 316, 0.95, LEAF_DARK)))
    body += dazo(150, 446, 0.75)
    body += (glove(270, 440, 0.5, "#7fd6c8") + glove(302, 440, 0.5, "#7fd6c8")
             + sock(360, 440, 0.5, "#ef5b8f", "#ffffff") + sock(386, 440, 0.5, "#ef5b8f", "#ffffff")
             + tiny_hat(430, 440, 0.75, "#3a7fe0") + tiny_hat(466, 440, 0.75, "#3a7fe0"))
    body += coruja(920, 446, 0.72, flip=True)
    body += ant(340, 380, 0.6, hat="#ffd23f") + sparkle(640, 250, 0.5) + heart(720, 260, 0.7)
    return done(defs, body)


# ---------------------------------------------------------------- part 3


def moonlit(defs_body, moon_x=820, moon_y=110):
    glow, m = moon(moon_x, moon_y, 40)
    defs, body = defs_body
    return defs + glow, body + m + star_field([(100, 60), (260, 120), (440, 50), (620, 90)])


def book3_spread1():
    """Moonrise over the garden in a lilac-to-navy sky; Dazô yawns beside his line, a few gaps in it."""
    defs, body = moonlit(gradient_sky("lilacnight", [(0, "#2c3470"), (0.6, "#7a6ac0"), (1, "#c9b3ff")]), 820, 200)
    defs, body = garden((defs, body), ground=GARDEN_DARK, far="#8a9ac0")
    body += paired_line(400, 900, 220, gaps=(1, 4))
    body += dazo_pose(230, 446, 0.9, yawn=True)
    return done(defs, body)


def book3_spread2():
    """The dark garden: Dazô peers and sees almost nothing; Dona Coruja's big bright eyes see well at night."""
    defs, body = moonlit(night_sky())
    defs, body = garden((defs, body), trees=((150, 320, 1.0, "#2f6a3a"), (880, 316, 1.0, "#2f6a3a")), ground="#4f8a5a", far="#6a7aa0")
    body += '<rect x="0" y="0" width="1000" height="700" fill="#1f2a5c" opacity="0.35"/>\n'
    body += dazo(260, 446, 0.9)
    body += question_mark(380, 180, 0.7, DAZO_SPIKE)
    body += coruja(740, 446, 0.95)
    body += sparkle(690, 270, 0.5) + sparkle(800, 270, 0.5)
    return done(defs, body)


def book3_spread3():
    """The ants carry a tiny glowing lantern; Dona Coruja flies low over the flowers in its warm light."""
    defs, body = moonlit(night_sky("night2"), 200, 100)
    defs, body = garden((defs, body), trees=((880, 316, 1.0, "#2f6a3a"),), ground="#4f8a5a", far="#6a7aa0")
    body += '<circle cx="260" cy="370" r="170" fill="#fff3a6" opacity="0.25"/>\n'
    body += ant(200, 446, 0.9, carry_up=True) + ant(300, 446, 0.9, carry_up=True, hat="#3a7fe0")
    body += (f'<path d="M228 350 L 328 350" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
             + lantern(278, 330, "#ffd23f", 20))
    body += "".join(flower(x, 452, 0.8, c) for x, c in ((420, "#ffd1e0"), (540, "#fff3a6"), (660, "#ffd1e0"), (780, "#ffffff")))
    body += coruja(660, 330, 0.8, flying=True)
    return done(defs, body)


def book3_spread4():
    """Dona Coruja holds up a striped sock and a spotted sock; Dazô cheers below."""
    defs, body = moonlit(night_sky("night3"), 500, 90)
    defs, body = garden((defs, body), trees=((120, 320, 1.0, "#2f6a3a"), (900, 316, 1.0, "#2f6a3a")), ground="#4f8a5a", far="#6a7aa0")
    held = sock(-96, -186, 0.6, "#ef5b8f", "#ffffff", -20) + spotted_sock(96, -186, 0.6, "#ffffff", "#3a7fe0", 20)
    body += outlined(f'<rect x="692" y="250" width="16" height="210" rx="6" fill="{TRUNK}"/>'
                     f'<rect x="650" y="242" width="100" height="16" rx="6" fill="{TRUNK}"/>\n', 4)
    body += coruja(700, 246, 0.8, wings_up=True, holding=held)
    body += dazo(300, 446, 0.85, arms_up=True)
    body += sparkle(420, 230, 0.6) + sparkle(200, 220, 0.5)
    return done(defs, body)


# ---------------------------------------------------------------- part 4


def book4_spread1():
    """A sunny morning: the line full again, every sock by its pair; Dazô jumps for joy and puffs a pink cloud."""
    defs, body = garden(lilac_sky(), trees=((80, 320, 1.0, LEAF), (940, 316, 0.9, LEAF_DARK)))
    body += sun(500, 100, 46)
    body += paired_line(520, 980, 200)
    body += dazo_pose(260, 446, 0.9, arms_up=True, jump=40)
    body += pink_puff(350, 290, 0.8) + pink_puff(410, 250, 0.55) + pink_puff(450, 222, 0.35)
    return done(defs, body)


def book4_spread2():
    """Dazô invites his friends with open arms; bunting made of socks hangs between the trees."""
    defs, body = garden(lilac_sky("lilac2"), trees=((80, 320, 1.0, LEAF), (920, 316, 1.0, LEAF_DARK)))
    body += sock_bunting(80, 920, 130, 40)
    body += dazo(270, 446, 0.95, arms_up=True)
    body += coruja(700, 446, 0.8, flip=True, wings_up=True)
    body += ant(840, 446, 0.8, flip=True, hat="#ffd23f") + ant(920, 446, 0.75, flip=True)
    body += heart(480, 260, 0.8)
    return done(defs, body)


def book4_spread3():
    """The mixed-up socks party: Dazô in one blue and one yellow sock, Dona Coruja in striped socks,
    the ants with tiny socks on all six legs."""
    defs, body = garden(lilac_sky("lilac3"), trees=((80, 320, 1.0, LEAF), (920, 316, 1.0, LEAF_DARK)))
    body += sock_bunting(80, 920, 100, 30)
    body += dazo(260, 420, 0.9)
    body += sock(226, 440, 0.5, "#3a7fe0", "#ffd23f", 10) + sock(304, 440, 0.5, "#ffd23f", "#3a7fe0", -10)
    body += coruja(700, 410, 0.8)
    body += sock(690, 440, 0.4, "#ef5b8f", "#ffffff") + sock(722, 440, 0.4, "#ef5b8f", "#ffffff")
    body += ant(480, 446, 0.8, socks="#ef5b8f") + ant(880, 446, 0.8, flip=True, socks="#3a7fe0", hat="#ffd23f")
    return done(defs, body)


def book4_spread4():
    """Everyone dances and laughs in the garden, odd socks on every foot, confetti of little socks. The End."""
    defs, body = garden(lilac_sky("lilac4"), trees=((80, 320, 1.0, LEAF), (920, 316, 1.0, LEAF_DARK)))
    body += sock_confetti([(120, 120), (260, 70), (380, 160), (560, 80), (700, 140), (840, 90), (460, 230), (640, 260)])
    body += dazo_pose(230, 446, 0.8, arms_up=True, jump=30)
    body += group(coruja(0, 0, 0.62, wings_up=True), 925, 440, rotate=8)
    body += ant(80, 446, 0.7, socks="#ffd23f", carry_up=True) + ant(420, 446, 0.75, flip=True, socks="#8acb4f", hat="#ef5b8f")
    body += heart(400, 200, 0.7) + sparkle(470, 250, 0.5)
    return done(defs, body)


PICTURES = {f"pictures/storybook/dazodoruz/book{p}_spread{k}.svg": globals()[f"book{p}_spread{k}"]
            for p in (1, 2, 3, 4) for k in (1, 2, 3, 4)}

if __name__ == "__main__":
    write_all(PICTURES, sys.argv[1:])
