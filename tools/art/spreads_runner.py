#!/usr/bin/env python3
"""The spreads of "Juju's Big Run", parts 1 to 4 and both endings: Juju the jaguar
cub, Vovó Onça, Seu Bicho-Preguiça the sloth, the tortoise and a family of birds,
in the forest's greens, the earth path and autumn leaves.

    python3 tools/art/spreads_runner.py [name-filter...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import (BLUSH, GRASS, GRASS_DARK, INK, LEAF, LEAF_DARK, RIVER, TRUNK, bushes, cloud, flower,  # noqa: E402
                      grass_clump, group, hills, juju, leaf, motion_lines, outlined, paper_band, question_mark,
                      river, sky, sparkle, sun, thought, tree, warm_sky)
from spread_pieces import (FIREFLY_GLOW, dusk_sky, fireflies, gust, heart, moon, night_sky, small_bird,  # noqa: E402
                           spread_svg, star_field, write_all)

PATH = "#d9a66a"
PATH_DARK = "#c28a4e"
VOVO = "#e7c27a"
VOVO_SHADE = "#cfa358"
SHAWL = "#b58cf0"
SLOTH = "#a88b6c"
SLOTH_LIGHT = "#e8d8bf"
SLOTH_MASK = "#6e5440"
SHELL = "#7fb24a"
SHELL_DARK = "#5f9a38"
TORTOISE_SKIN = "#c9c27a"
AUTUMN = ("#e3a13a", "#a6d64a", "#f08a3c", LEAF, "#d9c34a")
BLUE_BIRD = ("#4aa3e8", "#2f78c0", "#6cc0f5", "#ffd23f")


def vovo_onca(x, y, s=1.0, flip=False):
    """Vovó Onça: Juju's shape, grown up, in paler fur, with round glasses and a lilac shawl."""
    extra = outlined(
        f'<path d="M-72 -112 C -36 -132 24 -130 50 -104 L 44 -72 C 14 -88 -40 -90 -78 -86 Z" fill="{SHAWL}"/>'
        f'<circle cx="-40" cy="-104" r="4" fill="#ffffff" stroke="none"/><circle cx="-8" cy="-112" r="4" fill="#ffffff" stroke="none"/>'
        f'<circle cx="22" cy="-106" r="4" fill="#ffffff" stroke="none"/>'
        f'<circle cx="78" cy="-124" r="15" fill="#ffffff" fill-opacity="0.35" stroke-width="3.5"/>'
        f'<path d="M63 -126 L 48 -136" fill="none" stroke-width="3.5"/>'
        f'<path d="M64 -146 C 70 -150 80 -150 88 -146" fill="none" stroke="#ffffff" stroke-width="4"/>\n', 4)
    body = juju(0, 0, 1.0, pose="stand", fur=VOVO, fur_shade=VOVO_SHADE) + extra
    return group(body, x, y, s, flip)


def sloth(x, y, s=1.0, flip=False):
    """Seu Bicho-Preguiça hanging from a branch by his long arms: origin at his hands."""
    arm_a = "M-22 60 C -30 30 -30 10 -24 0"
    arm_b = "M26 60 C 32 30 32 10 26 0"
    body = outlined(
        f'<path d="{arm_a}" fill="none" stroke-width="26"/><path d="{arm_a}" fill="none" stroke="{SLOTH}" stroke-width="17"/>'
        f'<path d="{arm_b}" fill="none" stroke-width="26"/><path d="{arm_b}" fill="none" stroke="{SLOTH}" stroke-width="17"/>'
        f'<path d="M-30 -4 L -34 8 M -24 -4 L -24 10 M -18 -4 L -14 8" fill="none" stroke-width="4"/>'
        f'<path d="M20 -4 L 16 8 M 26 -4 L 26 10 M 32 -4 L 36 8" fill="none" stroke-width="4"/>'
        f'<path d="M-46 110 C -50 60 -26 44 2 44 C 34 44 54 62 50 112 C 46 150 24 164 0 164 C -26 164 -44 148 -46 110 Z" fill="{SLOTH}"/>'
        f'<path d="M-30 150 C -36 170 -30 184 -18 186 M 26 150 C 32 170 26 184 14 186" fill="none" stroke="{SLOTH}" stroke-width="14"/>'
        f'<path d="M-30 150 C -36 170 -30 184 -18 186 M 26 150 C 32 170 26 184 14 186" fill="none" stroke-width="4"/>'
        f'<ellipse cx="2" cy="96" rx="40" ry="34" fill="{SLOTH}"/>'
        f'<ellipse cx="2" cy="100" rx="30" ry="24" fill="{SLOTH_LIGHT}"/>'
        f'<path d="M-24 94 C -20 84 -8 84 -6 96 C -10 104 -20 104 -24 94 Z" fill="{SLOTH_MASK}" stroke="none"/>'
        f'<path d="M28 94 C 24 84 12 84 10 96 C 14 104 24 104 28 94 Z" fill="{SLOTH_MASK}" stroke="none"/>'
        f'<circle cx="-14" cy="94" r="4" fill="{INK}" stroke="none"/><circle cx="18" cy="94" r="4" fill="{INK}" stroke="none"/>'
        f'<circle cx="-13" cy="92.5" r="1.5" fill="#ffffff" stroke="none"/><circle cx="19" cy="92.5" r="1.5" fill="#ffffff" stroke="none"/>'
        f'<ellipse cx="2" cy="106" rx="6" ry="4" fill="{INK}" stroke="none"/>'
        f'<path d="M-8 114 C -2 120 6 120 12 114" fill="none" stroke-width="3"/>'
        f'<ellipse cx="-22" cy="110" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        f'<ellipse cx="26" cy="110" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n', 4)
    return group(body, x, y, s, flip)


def branch(x0, y0, x1, y1, leaves=()):
    """A thick branch from one point to another, with leaves along it: (x, y, turn, colour)."""
    body = (f'<path d="M{x0} {y0} C {(x0 + x1) / 2} {y0 - 10} {(x0 + x1) / 2} {y1 + 10} {x1} {y1}" fill="none" '
            f'stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="M{x0} {y0} C {(x0 + x1) / 2} {y0 - 10} {(x0 + x1) / 2} {y1 + 10} {x1} {y1}" fill="none" '
            f'stroke="{TRUNK}" stroke-width="21" stroke-linecap="round"/>\n')
    return body + "".join(leaf(lx, ly, 1.0, turn, color) for lx, ly, turn, color in leaves)


def tortoise(x, y, s=1.0, flip=False):
    """The slow, smiling tortoise: origin between the feet, facing right."""
    patches = "".join(f'<path d="M{a - 14} {b} L {a - 7} {b - 12} L {a + 7} {b - 12} L {a + 14} {b} L {a + 7} {b + 12} '
                      f'L {a - 7} {b + 12} Z" fill="{SHELL_DARK}" stroke-width="3"/>'
                      for a, b in ((-34, -54), (0, -70), (34, -54), (-12, -40), (18, -38)))
    body = outlined(
        f'<rect x="-52" y="-30" width="24" height="30" rx="10" fill="{TORTOISE_SKIN}"/>'
        f'<rect x="28" y="-30" width="24" height="30" rx="10" fill="{TORTOISE_SKIN}"/>'
        f'<path d="M-70 -24 L -84 -30 L -70 -36 Z" fill="{TORTOISE_SKIN}"/>'
        f'<path d="M52 -44 C 64 -60 86 -70 104 -66 C 126 -62 132 -40 122 -28 C 112 -16 86 -18 70 -24 Z" fill="{TORTOISE_SKIN}"/>'
        f'<path d="M-72 -24 C -72 -84 -34 -98 0 -98 C 36 -98 72 -84 72 -24 Z" fill="{SHELL}"/>'
        + patches +
        f'<path d="M-78 -24 L 78 -24" fill="none" stroke="{SHELL_DARK}" stroke-width="10"/>'
        f'<path d="M-78 -24 L 78 -24" fill="none" stroke-width="3"/>'
        f'<circle cx="104" cy="-48" r="5.5" fill="{INK}" stroke="none"/><circle cx="106" cy="-50" r="2" fill="#ffffff" stroke="none"/>'
        f'<path d="M104 -34 C 110 -30 118 -30 122 -36" fill="none" stroke-width="3"/>'
        f'<ellipse cx="94" cy="-36" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n', 4)
    return group(body, x, y, s, flip)


def nest(x, y, s=1.0, chicks=2):
    """A woven nest with little chicks calling for their parents."""
    heads = ""
    for i in range(chicks):
        cx = -24 + i * 48 / max(1, chicks - 1)
        heads += outlined(
            f'<circle cx="{cx}" cy="-34" r="16" fill="#ffe27a"/>'
            f'<path d="M{cx + 10} -38 L {cx + 24} -34 L {cx + 10} -28 Z" fill="#f7a23b" stroke-width="2.5"/>'
            f'<circle cx="{cx + 4}" cy="-38" r="3.5" fill="{INK}" stroke="none"/>\n', 3.5)
    body = heads + outlined(
        f'<path d="M-58 -26 C -50 6 50 6 58 -26 Z" fill="#b07a40"/>'
        f'<path d="M-52 -18 C -20 -8 20 -8 52 -18 M -44 -6 C -14 2 14 2 44 -6" fill="none" stroke="#8a5a2b" stroke-width="4"/>'
        f'<path d="M-60 -26 C -30 -34 30 -34 60 -26" fill="none" stroke="#d9a66a" stroke-width="6"/>\n', 4)
    return group(body, x, y, s)


def leaf_pile(x, y, s=1.0, count=9):
    """A soft heap of leaves (a bed, or a bundle to carry)."""
    body = ""
    for i in range(count):
        lx = -70 + (i * 37) % 140
        ly = -10 - (i % 3) * 18 - (i // 3) * 10
        body += leaf(lx, ly, 1.3, (i * 47) % 180 - 90, AUTUMN[i % len(AUTUMN)])
    return group(body, x, y, s)


def leaf_bed(x, y, w=420, h=70):
    """A wide, soft bed of leaves on the ground, small leaves covering a low mound."""
    body = (f'<path d="M{-w / 2} 0 C {-w / 2} {-h} {w / 2} {-h} {w / 2} 0 Z" fill="#e3a13a" stroke="{INK}" stroke-width="4.5" '
            f'stroke-linejoin="round"/>\n')
    rows = 3
    for r in range(rows):
        count = 9 - 2 * r
        for i in range(count):
            lx = -w / 2 + 40 + (w - 80) * (i + 0.5 * (r % 2)) / max(1, count - 1) * (1 - 0.22 * r) + 0.11 * r * (w - 80)
            ly = -12 - r * h * 0.28
            body += leaf(lx, ly, 0.85, (i * 53 + r * 29) % 120 - 60, AUTUMN[(i + r) % len(AUTUMN)])
    return group(body, x, y)


def den(x, y, s=1.0, glow=True):
    """Vovó's home: a round door in a grassy mound under a tree, warm light inside."""
    light = "#ffe3a0" if glow else "#5a4634"
    body = outlined(
        f'<path d="M-170 0 C -170 -120 -80 -170 0 -170 C 80 -170 170 -120 170 0 Z" fill="{GRASS}"/>'
        f'<path d="M-60 0 C -60 -70 -30 -96 0 -96 C 30 -96 60 -70 60 0 Z" fill="#7a4a1e"/>'
        f'<path d="M-46 0 C -46 -56 -24 -80 0 -80 C 24 -80 46 -56 46 0 Z" fill="{light}"/>'
        f'<circle cx="110" cy="-60" r="22" fill="#ffe3a0"/><path d="M88 -60 L 132 -60 M 110 -82 L 110 -38" fill="none"/>'
        f'<path d="M-130 -90 C -110 -110 -90 -118 -70 -120" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.5"/>\n', 4.5)
    return group(body, x, y, s)


def forest(defs_body, path_y=440, trees=((70, 300, 1.1, LEAF_DARK), (300, 296, 0.9, LEAF), (640, 300, 1.05, LEAF_DARK),
                                        (900, 296, 0.95, LEAF))):
    """Trees, bushes and the earth path of the forest."""
    defs, body = defs_body
    for tx, ty, ts, tc in trees:
        body += tree(tx, ty, ts, tc)
    body += bushes(312, "#5fb042")
    body += hills(330, GRASS, 5)
    body += (f'<path d="M-10 {path_y - 40} C 200 {path_y - 60} 400 {path_y - 24} 600 {path_y - 44} C 760 {path_y - 60} 900 '
             f'{path_y - 36} 1010 {path_y - 50} L1010 700 L-10 700 Z" fill="{PATH}" stroke="{INK}" stroke-width="4"/>\n'
             f'<path d="M60 {path_y - 10} C 260 {path_y - 24} 520 {path_y} 900 {path_y - 18}" fill="none" stroke="{PATH_DARK}" '
             f'stroke-width="6" stroke-linecap="round"/>\n')
    return defs, body


def done(defs, body):
    return spread_svg(body + paper_band(), defs)


def flying_leaves(points):
    return "".join(leaf(x, y, 1.1, (i * 61) % 180 - 90, AUTUMN[i % len(AUTUMN)]) for i, (x, y) in enumerate(points))


# ---------------------------------------------------------------- part 1


def book1_spread1():
    """A cold wind blows Vovó Onça's bed of leaves away from her door."""
    defs, body = sky(1000, 700)
    body += cloud(200, 90, 0.9) + cloud(560, 70, 0.7)
    body += hills(300, "#b4dd72", 5)
    body += tree(900, 316, 1.0, LEAF_DARK)
    body += den(200, 446, 1.15)
    body += vovo_onca(370, 446, 0.78)
    body += gust(660, 200, 1.0) + gust(800, 330, 0.7)
    body += flying_leaves([(560, 250), (640, 130), (720, 280), (800, 170), (880, 240), (940, 120), (760, 380)])
    return done(defs, body)


def book1_spread2():
    """Juju promises her grandmother new, soft leaves before night."""
    defs, body = warm_sky()
    body += sun(880, 110, 44)
    body += hills(300, "#b4dd72", 5)
    body += den(170, 446, 1.1)
    body += vovo_onca(320, 446, 0.78)
    body += juju(720, 446, 0.85, flip=True, pose="stand")
    body += heart(560, 200, 0.9) + sparkle(620, 260, 0.5) + sparkle(500, 150, 0.4)
    body += leaf(820, 180, 1.2, 30, "#e3a13a") + leaf(900, 240, 1.0, -30, LEAF)
    return done(defs, body)


def book1_spread3():
    """On the river path Juju meets the tortoise, who walks very slowly."""
    defs, body = sky(1000, 700)
    body += cloud(300, 80, 0.8) + cloud(780, 60, 0.6)
    body += tree(80, 300, 1.0, LEAF_DARK) + tree(940, 296, 0.9)
    body += river(306, 380)
    body += hills(396, GRASS, 4)
    body += f'<path d="M-10 430 C 300 410 700 440 1010 420 L1010 700 L-10 700 Z" fill="{PATH}" stroke="{INK}" stroke-width="4"/>\n'
    body += flower(60, 420, 0.8) + flower(420, 418, 0.7, "#ffd1e0")
    body += tortoise(290, 446, 1.0)
    body += juju(730, 446, 0.85, flip=True, pose="stand")
    return done(defs, body)


def book1_spread4():
    """Wait for the slow friend, or run ahead? Juju stops on the path and thinks."""
    defs, body = forest(sky(1000, 700))
    body += tortoise(150, 446, 0.85)
    body += juju(500, 446, 0.85, pose="stand")
    body += thought(420, 130, 0.8, question_mark(0, -16, 0.9))
    body += motion_lines(760, 380, 0.9) + leaf(880, 330, 1.2, 20, "#e3a13a")
    return done(defs, body)


def juju_carrying(x, y, s=1.0, flip=False, pose="stand", load=7):
    """Juju with a bundle of leaves on her back."""
    return group(juju(0, 0, 1.0, pose=pose) + leaf_pile(-20, -118, 0.75, load), x, y, s, flip)


# ---------------------------------------------------------------- part 2


def book2_spread1():
    """Seu Bicho-Preguiça, hanging from a high branch, shows Juju the softest leaves."""
    defs, body = forest(sky(1000, 700), trees=((80, 300, 1.0, LEAF_DARK), (900, 296, 0.95, LEAF)))
    body += branch(380, 110, 1010, 80, [(760, 60, -30, "#a6d64a"), (840, 110, 40, "#a6d64a"), (930, 56, -60, LEAF),
                                        (980, 120, 20, "#a6d64a")])
    body += sloth(640, 96, 0.95)
    body += sparkle(820, 170, 0.6) + sparkle(900, 40, 0.45)
    body += juju(260, 446, 0.85, pose="stand")
    return done(defs, body)


def book2_spread2():
    """Juju gathers the soft leaves, one by one, into a bundle."""
    defs, body = forest(warm_sky(), trees=((90, 300, 1.0, LEAF), (380, 296, 0.9, LEAF_DARK), (900, 300, 1.0, LEAF)))
    body += flying_leaves([(640, 150), (720, 250), (800, 180), (580, 300)])
    body += juju_carrying(300, 446, 0.85, load=6)
    body += leaf_pile(760, 444, 0.9, 6)
    body += sparkle(700, 340, 0.5)
    return done(defs, body)


def book2_spread3():
    """A bird family's nest has fallen from the tree; the chicks call and the parents flutter."""
    defs, body = forest(sky(1000, 700), trees=((110, 300, 1.1, LEAF_DARK), (420, 296, 0.9, LEAF), (900, 300, 1.0, LEAF)))
    body += branch(560, 150, 1010, 120)
    body += nest(740, 436, 1.4, chicks=3)
    body += small_bird(650, 250, 1.1, flip=False, wings_up=True, sad=True, colors=BLUE_BIRD)
    body += small_bird(860, 230, 1.0, flip=True, wings_up=True, sad=True, colors=BLUE_BIRD)
    body += juju_carrying(240, 446, 0.8, load=8)
    return done(defs, body)


def book2_spread4():
    """Share the leaves, or keep them all? Juju looks at her bundle and at the empty nest."""
    defs, body = forest(warm_sky(), trees=((110, 300, 1.0, LEAF_DARK), (640, 300, 0.9, LEAF), (930, 296, 1.0, LEAF_DARK)))
    body += juju_carrying(260, 446, 0.85, load=9)
    body += thought(330, 120, 0.8, question_mark(0, -16, 0.9))
    body += nest(740, 436, 1.3, chicks=3)
    body += small_bird(880, 390, 0.9, flip=True, sad=True, colors=BLUE_BIRD)
    return done(defs, body)


# ---------------------------------------------------------------- part 3


def hill_path(defs_body, lights=False):
    """The hill between the forest and home, the path climbing over it."""
    defs, body = defs_body
    body += hills(300, "#6a9a4a", 4)
    body += (f'<path d="M-10 460 C 200 300 420 220 600 230 C 780 240 900 320 1010 380 L1010 700 L-10 700 Z" fill="{GRASS}" '
             f'stroke="{INK}" stroke-width="4"/>\n'
             f'<path d="M120 462 C 300 330 460 270 600 268 C 740 268 860 330 960 400" fill="none" stroke="{INK}" stroke-width="38" '
             f'stroke-linecap="round"/>'
             f'<path d="M120 462 C 300 330 460 270 600 268 C 740 268 860 330 960 400" fill="none" stroke="{PATH}" stroke-width="30" '
             f'stroke-linecap="round"/>\n')
    body += tree(80, 360, 0.9, LEAF_DARK) + tree(930, 330, 0.8, LEAF_DARK)
    if lights:
        body += fireflies([(300, 200), (720, 170), (850, 250), (180, 280)])
    return defs + (FIREFLY_GLOW if lights else ""), body


def book3_spread1():
    """Night is coming: the sun sets behind the hill that the path home crosses."""
    defs, body = dusk_sky()
    body += sun(640, 250, 52, face=False)
    defs, body = hill_path((defs, body))
    body += star_field([(120, 60), (320, 110), (860, 80)])
    body += juju_carrying(300, 430, 0.75, load=9)
    return done(defs, body)


def book3_spread2():
    """The bundle is big and heavy, the hill is steep, and Juju is getting tired."""
    defs, body = dusk_sky("dusk2")
    defs, body = hill_path((defs, body), lights=True)
    body += star_field([(120, 60), (420, 80), (640, 50), (860, 110)])
    body += group(juju_carrying(0, 0, 0.9, load=12), 620, 300, rotate=-6)
    body += ('<path d="M770 140 C 760 156 764 168 774 168 C 784 168 786 156 770 140 Z" fill="#bfe9fb" stroke="#3b2417" '
             'stroke-width="3"/>\n')
    return done(defs, body)


def book3_spread3():
    """Call the friends, or carry everything alone? Juju stops at the top of the hill."""
    defs, m = moon(820, 110, 38)
    d2, body = night_sky()
    body = body + m
    defs += d2
    defs, body = hill_path((defs, body), lights=True)
    body += star_field([(100, 60), (260, 120), (420, 50), (620, 90), (700, 40)])
    body += juju_carrying(560, 268, 0.8, load=12)
    body += thought(360, 120, 0.75, question_mark(0, -16, 0.9))
    body += tortoise(120, 450, 0.55) + small_bird(240, 400, 0.7, colors=BLUE_BIRD)
    return done(defs, body)


# ---------------------------------------------------------------- part 4 and its two endings


def home_at_night(defs_body, moon_x=860):
    """Vovó's den on the hill under the night sky, with the moon and stars."""
    glow, m = moon(moon_x, 100, 36)
    defs, body = defs_body
    body += m + star_field([(80, 50), (240, 110), (400, 40), (560, 90), (700, 50)])
    body += hills(320, "#4f8a3a", 4)
    body += hills(400, GRASS_DARK, 3)
    return defs + glow, body


def book4_spread1():
    """Juju arrives home with her leaves; Vovó Onça waits at the glowing door."""
    defs, body = home_at_night(night_sky())
    defs += FIREFLY_GLOW
    body += den(170, 446, 1.1)
    body += vovo_onca(350, 446, 0.72)
    body += juju_carrying(760, 446, 0.85, flip=True, load=10)
    body += fireflies([(600, 220), (920, 260)])
    return done(defs, body)


def book4_enda_spread1():
    """Ending A: the friends arrive with more leaves — the tortoise, the sloth and the birds."""
    defs, body = home_at_night(night_sky())
    defs += FIREFLY_GLOW
    body += den(160, 446, 1.0)
    body += juju(360, 446, 0.75, pose="stand")
    body += tortoise(640, 446, 0.8, flip=True) + leaf_pile(640, 356, 0.6, 5)
    body += group(sloth(0, 0, 0.7), 860, 276)
    body += leaf_pile(860, 286, 0.7, 6)
    body += small_bird(720, 240, 0.9, flip=True, wings_up=True, colors=BLUE_BIRD)
    body += fireflies([(520, 180), (960, 200), (280, 230)])
    return done(defs, body)


def book4_enda_spread2():
    """Ending A: a big cosy bed of leaves, and Vovó tells a story to everyone under the stars. The End."""
    defs, body = home_at_night(night_sky(), moon_x=500)
    defs += FIREFLY_GLOW
    body += leaf_bed(500, 450, 560, 90)
    body += vovo_onca(350, 420, 0.68)
    body += juju(660, 424, 0.6, flip=True, pose="stand")
    body += tortoise(140, 446, 0.6) + small_bird(250, 420, 0.7, colors=BLUE_BIRD)
    body += group(sloth(0, 0, 0.55), 880, 340)
    body += nest(780, 430, 0.7, chicks=2)
    body += fireflies([(200, 250), (800, 220), (640, 160)])
    return done(defs, body)


def book4_endb_spread1():
    """Ending B: alone, Juju makes a small bed of leaves by the door."""
    defs, body = home_at_night(night_sky())
    defs += FIREFLY_GLOW
    body += den(200, 446, 1.1)
    body += leaf_pile(620, 450, 1.0, 7)
    body += juju(800, 446, 0.8, flip=True, pose="stand")
    body += fireflies([(700, 250)])
    return done(defs, body)


def book4_endb_spread2():
    """Ending B: Vovó hugs Juju: tomorrow they will gather leaves together, with friends. The End."""
    defs, body = home_at_night(night_sky(), moon_x=180)
    defs += FIREFLY_GLOW
    body += leaf_bed(500, 452, 300, 60)
    body += vovo_onca(370, 446, 0.8)
    body += juju(630, 446, 0.7, flip=True, pose="stand")
    body += heart(520, 200, 1.0) + sparkle(460, 150, 0.5) + sparkle(590, 160, 0.4)
    body += fireflies([(860, 220), (120, 300)])
    return done(defs, body)


PICTURES = {
    "pictures/storybook/runner/book1_spread1.svg": book1_spread1,
    "pictures/storybook/runner/book1_spread2.svg": book1_spread2,
    "pictures/storybook/runner/book1_spread3.svg": book1_spread3,
    "pictures/storybook/runner/book1_spread4.svg": book1_spread4,
    "pictures/storybook/runner/book2_spread1.svg": book2_spread1,
    "pictures/storybook/runner/book2_spread2.svg": book2_spread2,
    "pictures/storybook/runner/book2_spread3.svg": book2_spread3,
    "pictures/storybook/runner/book2_spread4.svg": book2_spread4,
    "pictures/storybook/runner/book3_spread1.svg": book3_spread1,
    "pictures/storybook/runner/book3_spread2.svg": book3_spread2,
    "pictures/storybook/runner/book3_spread3.svg": book3_spread3,
    "pictures/storybook/runner/book4_spread1.svg": book4_spread1,
    "pictures/storybook/runner/book4_enda_spread1.svg": book4_enda_spread1,
    "pictures/storybook/runner/book4_enda_spread2.svg": book4_enda_spread2,
    "pictures/storybook/runner/book4_endb_spread1.svg": book4_endb_spread1,
    "pictures/storybook/runner/book4_endb_spread2.svg": book4_endb_spread2,
}

if __name__ == "__main__":
    write_all(PICTURES, sys.argv[1:])
