#!/usr/bin/env python3
"""The spreads of "Juju's Big Run", parts 1 to 4 and both endings: Juju the jaguar
cub, Vovó Onça, Seu Bicho-Preguiça the sloth, the tortoise and a family of birds,
in the forest's greens, the earth path and autumn leaves.

    python3 tools/art/spreads_runner.py [name-filter...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import (BLUSH, GRASS, GRASS_DARK, INK, LEAF, LEAF_DARK, TRUNK, bushes, cloud, dotted_arc,  # noqa: E402
                      flower, group, hills, juju, leaf, linear, motion_lines, note, outlined, paper_band, river, sky,
                      sparkle, sun, thought, tree, warm_sky)
from spread_pieces import (FIREFLY_GLOW, dusk_sky, fireflies, gradient_sky, gust, heart, moon, night_sky,  # noqa: E402
                           small_bird, spread_svg, star_field, write_all)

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


def vovo_onca(x, y, s=1.0, flip=False, asleep=False, pose="stand"):
    """Vovó Onça: Juju's shape, grown up, in paler fur, with round glasses and a lilac shawl."""
    extra = outlined(
        f'<path d="M-72 -112 C -36 -132 24 -130 50 -104 L 44 -72 C 14 -88 -40 -90 -78 -86 Z" fill="{SHAWL}"/>'
        f'<circle cx="-40" cy="-104" r="4" fill="#ffffff" stroke="none"/><circle cx="-8" cy="-112" r="4" fill="#ffffff" stroke="none"/>'
        f'<circle cx="22" cy="-106" r="4" fill="#ffffff" stroke="none"/>'
        f'<circle cx="78" cy="-124" r="15" fill="#ffffff" fill-opacity="0.35" stroke-width="3.5"/>'
        f'<path d="M63 -126 L 48 -136" fill="none" stroke-width="3.5"/>'
        f'<path d="M64 -146 C 70 -150 80 -150 88 -146" fill="none" stroke="#ffffff" stroke-width="4"/>\n', 4)
    body = juju(0, 0, 1.0, pose=pose, fur=VOVO, fur_shade=VOVO_SHADE, asleep=asleep) + extra
    return group(body, x, y, s, flip)


def sloth(x, y, s=1.0, flip=False, yawn=False, point=False):
    """Seu Bicho-Preguiça hanging from a branch by his long arms: origin at his hands.
    yawn opens his mouth wide; point lets one arm go to point up and to the right."""
    arm_a = "M-22 60 C -30 30 -30 10 -24 0"
    arm_b = "M26 60 C 60 50 84 20 96 -16" if point else "M26 60 C 32 30 32 10 26 0"
    body = outlined(
        f'<path d="{arm_a}" fill="none" stroke-width="26"/><path d="{arm_a}" fill="none" stroke="{SLOTH}" stroke-width="17"/>'
        f'<path d="{arm_b}" fill="none" stroke-width="26"/><path d="{arm_b}" fill="none" stroke="{SLOTH}" stroke-width="17"/>'
        f'<path d="M-30 -4 L -34 8 M -24 -4 L -24 10 M -18 -4 L -14 8" fill="none" stroke-width="4"/>'
        + ("" if point else f'<path d="M20 -4 L 16 8 M 26 -4 L 26 10 M 32 -4 L 36 8" fill="none" stroke-width="4"/>') +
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
        + (f'<ellipse cx="2" cy="120" rx="9" ry="11" fill="#8a3a3a" stroke-width="3"/>' if yawn else
           f'<path d="M-8 114 C -2 120 6 120 12 114" fill="none" stroke-width="3"/>') +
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


def tortoise(x, y, s=1.0, flip=False, basket=False, wave=False):
    """The slow, smiling tortoise: origin between the feet, facing right; basket puts a little
    basket on its shell, wave lifts a front leg."""
    patches = "".join(f'<path d="M{a - 14} {b} L {a - 7} {b - 12} L {a + 7} {b - 12} L {a + 14} {b} L {a + 7} {b + 12} '
                      f'L {a - 7} {b + 12} Z" fill="{SHELL_DARK}" stroke-width="3"/>'
                      for a, b in ((-34, -54), (0, -70), (34, -54), (-12, -40), (18, -38)))
    body = outlined(
        f'<rect x="-52" y="-30" width="24" height="30" rx="10" fill="{TORTOISE_SKIN}"/>'
        + ("" if wave else f'<rect x="28" y="-30" width="24" height="30" rx="10" fill="{TORTOISE_SKIN}"/>') +
        f'<path d="M-70 -24 L -84 -30 L -70 -36 Z" fill="{TORTOISE_SKIN}"/>'
        f'<path d="M52 -44 C 64 -60 86 -70 104 -66 C 126 -62 132 -40 122 -28 C 112 -16 86 -18 70 -24 Z" fill="{TORTOISE_SKIN}"/>'
        f'<path d="M-72 -24 C -72 -84 -34 -98 0 -98 C 36 -98 72 -84 72 -24 Z" fill="{SHELL}"/>'
        + patches +
        f'<path d="M-78 -24 L 78 -24" fill="none" stroke="{SHELL_DARK}" stroke-width="10"/>'
        f'<path d="M-78 -24 L 78 -24" fill="none" stroke-width="3"/>'
        f'<circle cx="104" cy="-48" r="5.5" fill="{INK}" stroke="none"/><circle cx="106" cy="-50" r="2" fill="#ffffff" stroke="none"/>'
        f'<path d="M104 -34 C 110 -30 118 -30 122 -36" fill="none" stroke-width="3"/>'
        f'<ellipse cx="94" cy="-36" rx="6" ry="4" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n', 4)
    if wave:
        body += outlined(f'<path d="M40 -40 C 52 -60 56 -84 50 -106" fill="none" stroke-width="22"/>'
                         f'<path d="M40 -40 C 52 -60 56 -84 50 -106" fill="none" stroke="{TORTOISE_SKIN}" stroke-width="13"/>'
                         f'<path d="M32 -116 C 28 -126 30 -134 36 -138 M 64 -122 C 70 -128 70 -136 66 -142" fill="none" '
                         f'stroke-width="3.5"/>\n', 4)
    if basket:
        body += outlined(f'<path d="M-30 -120 C -30 -150 30 -150 30 -120" fill="none" stroke="#b07a40" stroke-width="6"/>'
                         f'<path d="M-36 -120 L 36 -120 L 28 -94 L -28 -94 Z" fill="#d9a66a"/>'
                         f'<path d="M-32 -108 L 32 -108" fill="none" stroke="#b07a40" stroke-width="3"/>\n', 4)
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


def juju_carrying(x, y, s=1.0, flip=False, pose="stand", load=7):
    """Juju with a bundle of leaves on her back."""
    return group(juju(0, 0, 1.0, pose=pose) + leaf_pile(-20, -118, 0.75, load), x, y, s, flip)


def shiver(x, y):
    """Little wavy lines of someone shivering with cold."""
    return "".join(f'<path d="M{x + dx} {y} c 6 -8 -6 -16 0 -24 c 6 -8 -6 -16 0 -24" fill="none" stroke="#7fc4f5" '
                   f'stroke-width="5" stroke-linecap="round"/>' for dx in (-70, 70)) + "\n"


def night_to_morning():
    """One sky from night on the left page to morning on the right page."""
    defs = linear("nightday", [(0, "#2c3470", None), (0.35, "#5a5aa8", None), (0.65, "#ffd9a0", None),
                               (1, "#bfe8fb", None)], "0%", "0%", "100%", "0%")
    return defs, '<rect x="0" y="0" width="1000" height="700" fill="url(#nightday)"/>\n'


def book1_spread1():
    """Juju beside Vovó Onça, who lies on her soft bed of green and orange leaves by their den."""
    defs, body = sky(1000, 700)
    body += sun(880, 100, 44) + cloud(420, 80, 0.8)
    body += hills(300, "#b4dd72", 5)
    body += tree(640, 316, 1.0, LEAF_DARK) + tree(960, 320, 0.8)
    body += den(170, 446, 1.1)
    body += leaf_bed(400, 452, 300, 60)
    body += vovo_onca(350, 446, 0.7, pose="lie")
    body += juju(760, 446, 0.85, flip=True, pose="stand")
    body += flower(600, 452, 0.8) + flower(930, 452, 0.7, "#ffd1e0")
    return done(defs, body)


def book1_spread2():
    """At night a cold wind blows the leaves off the bed; in the morning Vovó shivers under a
    little blanket and Juju promises, paw raised."""
    defs, body = night_to_morning()
    body += star_field([(60, 60), (200, 120), (330, 50)])
    body += sun(900, 110, 40)
    body += hills(300, "#6a9a4a", 5)
    body += den(110, 446, 0.9)
    body += leaf_bed(300, 452, 200, 34)
    body += gust(260, 260, 0.9) + gust(380, 150, 0.6)
    body += flying_leaves([(200, 200), (330, 300), (420, 230), (460, 120), (360, 90)])
    body += vovo_onca(620, 446, 0.68)
    body += ('<path d="M552 370 C 572 350 640 346 670 366 C 676 390 670 410 664 426 C 630 416 590 416 556 426 '
             f'C 548 406 548 386 552 370 Z" fill="#7fd6c8" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff"/>' for x, y in
                       ((574, 380), (604, 372), (636, 376), (586, 404), (620, 398), (650, 404)))
             + '<path d="M556 426 L 552 438 M 580 422 L 578 436 M 640 420 L 642 434 M 662 426 L 666 438" '
             f'stroke="{INK}" stroke-width="3" stroke-linecap="round"/>\n')
    body += shiver(620, 360)
    body += juju(900, 446, 0.72, flip=True, pose="paw_up")
    return done(defs, body)


def river_path(defs_body, river_top=306, river_low=380):
    defs, body = defs_body
    body += tree(80, river_top - 6, 1.0, LEAF_DARK) + tree(940, river_top - 10, 0.9)
    body += river(river_top, river_low)
    body += hills(river_low + 16, GRASS, 4)
    body += f'<path d="M-10 430 C 300 410 700 440 1010 420 L1010 700 L-10 700 Z" fill="{PATH}" stroke="{INK}" stroke-width="4"/>\n'
    return defs, body


def book1_spread3():
    """The river path: Juju runs towards the water; a tortoise walks slowly with a small basket."""
    defs, body = river_path(sky(1000, 700))
    body += cloud(300, 80, 0.8) + cloud(780, 60, 0.6)
    body += flower(60, 420, 0.8) + flower(420, 418, 0.7, "#ffd1e0")
    body += juju(250, 446, 0.8) + motion_lines(100, 360, 0.7)
    body += tortoise(740, 446, 0.9, flip=True, basket=True)
    return done(defs, body)


def book1_spread4():
    """Two ways: the tortoise alone on the path on the left page, the long path full of leaves
    along the river on the right page."""
    defs, body = river_path(warm_sky(), 240, 296)
    body += cloud(760, 80, 0.6)
    body += tortoise(250, 446, 0.95, basket=True)
    body += (f'<path d="M520 444 C 620 400 700 342 800 334 C 880 328 940 326 1010 322" fill="none" stroke="{INK}" '
             f'stroke-width="40" stroke-linecap="round"/>'
             f'<path d="M520 444 C 620 400 700 342 800 334 C 880 328 940 326 1010 322" fill="none" stroke="{PATH}" '
             f'stroke-width="32" stroke-linecap="round"/>\n')
    body += "".join(leaf(x, y, 0.9, t, c) for x, y, t, c in
                    ((700, 342, 20, "#e3a13a"), (760, 330, -30, LEAF), (820, 328, 50, "#f08a3c"), (880, 324, -10, "#a6d64a"),
                     (940, 322, 30, "#e3a13a"), (985, 318, -50, LEAF)))
    body += sparkle(800, 270, 0.5) + sparkle(930, 250, 0.4)
    return done(defs, body)


# ---------------------------------------------------------------- part 2


SOFT_LEAF = "#cdeaa0"


def book2_spread1():
    """Juju, her bundle of leaves on her back, looks up at Seu Bicho-Preguiça, who hangs from a
    branch above her, yawning."""
    defs, body = forest(sky(1000, 700), trees=((80, 300, 1.0, LEAF_DARK), (900, 296, 0.95, LEAF)))
    body += branch(380, 110, 1010, 80, [(760, 60, -30, LEAF), (840, 110, 40, LEAF_DARK), (980, 120, 20, LEAF)])
    body += sloth(640, 96, 0.95, yawn=True)
    body += juju_carrying(330, 446, 0.85, load=5)
    return done(defs, body)


def book2_spread2():
    """The sloth points slowly up to the tree tops; Juju walks among big, soft, pale-green leaves."""
    defs, body = forest(sky(1000, 700), trees=((80, 300, 1.1, LEAF_DARK), (420, 296, 1.0, LEAF_DARK), (900, 300, 1.1, LEAF_DARK)))
    body += branch(-10, 90, 360, 110)
    body += sloth(170, 104, 0.85, point=True)
    body += dotted_arc("M300 100 C 380 60 460 50 520 60", 5)
    body += "".join(leaf(x, y, 2.2, t, SOFT_LEAF) for x, y, t in ((600, 80, -20), (760, 60, 30), (900, 100, -40),
                                                                      (560, 400, 60), (900, 410, -60)))
    body += juju(720, 446, 0.85, pose="stand")
    body += sparkle(680, 150, 0.6) + sparkle(840, 130, 0.5)
    return done(defs, body)


def bird_family(x, y, s=1.0, sad=True):
    """Two parent birds beside their fallen nest with three chicks."""
    return group(small_bird(-120, 0, 1.1, sad=sad, colors=BLUE_BIRD) + nest(0, -4, 1.4, chicks=3)
                 + small_bird(120, 0, 1.0, flip=True, sad=sad, wings_up=True, colors=BLUE_BIRD), x, y, s)


def book2_spread3():
    """A fallen nest under a tree, the bird family chirping sadly beside it."""
    defs, body = forest(sky(1000, 700), trees=((110, 300, 1.1, LEAF_DARK), (900, 300, 1.0, LEAF)))
    body += tree(640, 330, 1.5, LEAF_DARK)
    body += bird_family(660, 446, 1.0)
    body += note(540, 330, 0.6, "#7fc4f5") + note(820, 320, 0.55, "#7fc4f5")
    return done(defs, body)


def book2_spread4():
    """Two ways: the bird family by the empty nest on the left page, Juju's bundle of soft leaves
    on the right page."""
    defs, body = forest(warm_sky(), trees=((110, 300, 1.0, LEAF_DARK), (640, 300, 0.9, LEAF), (930, 296, 1.0, LEAF_DARK)))
    body += bird_family(240, 446, 0.9)
    body += juju_carrying(945, 446, 0.62, flip=True, load=9)
    body += sparkle(880, 280, 0.5)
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
    """Sunset over the forest, an orange sky; Juju sits happily on her big pile of leaves."""
    defs, body = gradient_sky("sunset", [(0, "#f08a3c"), (0.5, "#ffb98a"), (1, "#ffe3b0")])
    body += sun(760, 250, 56, face=False)
    defs, body = forest((defs, body), trees=((70, 300, 1.1, LEAF_DARK), (300, 296, 0.9, LEAF_DARK), (940, 296, 0.95, LEAF_DARK)))
    body += leaf_bed(330, 452, 340, 90)
    body += juju(330, 400, 0.8, pose="stand")
    body += sparkle(200, 200, 0.5) + sparkle(460, 190, 0.45)
    return done(defs, body)


def book3_spread2():
    """The path home climbs a tall hill; Juju struggles with her leaves, and the wind blows some away."""
    defs, body = dusk_sky("dusk2")
    defs, body = hill_path((defs, body))
    body += star_field([(120, 60), (420, 80), (640, 50), (860, 110)])
    body += group(juju_carrying(0, 0, 0.9, load=12), 360, 350, rotate=-22)
    body += gust(760, 170, 0.8, flip=True)
    body += flying_leaves([(560, 200), (640, 140), (700, 240), (820, 300)])
    return done(defs, body)


def friends_waving(x, y, s=1.0):
    """The tortoise and the sloth waving, the bird family singing on a branch above them."""
    body = branch(-150, -300, 220, -320)
    body += sloth(60, -316, 0.7, point=True)
    body += small_bird(-120, -316, 0.8, colors=BLUE_BIRD) + small_bird(-40, -318, 0.55, colors=BLUE_BIRD)
    body += small_bird(150, -322, 0.55, flip=True, colors=BLUE_BIRD)
    body += note(-80, -400, 0.7, "#7fc4f5") + note(190, -410, 0.6, "#ffd23f")
    body += tortoise(-40, 0, 0.85, wave=True)
    return group(body, x, y, s)


def book3_spread3():
    """At the foot of the hill the tortoise and the sloth wave at Juju; the bird family sings."""
    defs, body = dusk_sky("dusk3")
    defs, body = hill_path((defs, body))
    body += star_field([(420, 60), (640, 90)])
    body += friends_waving(200, 446)
    body += juju_carrying(700, 300, 0.75, flip=True, load=12)
    return done(defs, body)


def book3_spread4():
    """Two ways: the friends waving on the left page, the dark hill with the path home on the right
    page under the first stars."""
    defs, body = night_sky()
    defs, body = hill_path((defs, body))
    body += star_field([(560, 60), (700, 110), (860, 50), (940, 160), (620, 180)])
    body += friends_waving(200, 446)
    return done(defs, body)


# ---------------------------------------------------------------- part 4 and its two endings


def home_at_night(defs_body, moon_x=860):
    """Vovó's den on the hill under the night sky, with the moon and stars."""
    glow, m = moon(moon_x, 100, 36)
    defs, body = defs_body
    body += m + star_field([(80, 50), (240, 110), (400, 40), (560, 90), (700, 50)])
    body += hills(320, "#4f8a3a", 4)
    body += hills(400, GRASS_DARK, 3)
    return defs + glow + FIREFLY_GLOW, body


def book4_spread1():
    """Moonrise: Juju arrives at the den with her bundle of leaves; Vovó Onça waits at the door."""
    defs, body = home_at_night(night_sky())
    body += den(170, 446, 1.1)
    body += vovo_onca(350, 446, 0.72)
    body += juju_carrying(760, 446, 0.85, flip=True, load=10)
    body += fireflies([(600, 220), (920, 260)])
    return done(defs, body)


def book4_spread2():
    """Juju holds out the leaves to Vovó; Vovó smiles and hugs her granddaughter."""
    defs, body = home_at_night(night_sky("night2"), moon_x=160)
    body += den(110, 446, 0.8)
    body += vovo_onca(380, 446, 0.8)
    body += juju(660, 446, 0.75, flip=True, pose="paw_up")
    body += leaf_pile(560, 360, 0.5, 5)
    body += heart(500, 180, 1.0) + sparkle(440, 130, 0.5) + sparkle(570, 140, 0.4)
    return done(defs, body)


def book4a_spread3():
    """Ending A: the tortoise, the sloth and the bird family bring more leaves; together they heap
    a big, fluffy bed."""
    defs, body = home_at_night(night_sky())
    body += den(130, 446, 0.9)
    body += leaf_bed(440, 452, 300, 70)
    body += juju(330, 400, 0.6, pose="stand")
    body += tortoise(660, 446, 0.8, flip=True) + leaf_pile(660, 356, 0.6, 5)
    body += group(sloth(0, 0, 0.7), 860, 276)
    body += leaf_pile(860, 286, 0.7, 6)
    body += small_bird(720, 240, 0.9, flip=True, wings_up=True, colors=BLUE_BIRD) + leaf(680, 250, 0.9, 20, "#e3a13a")
    body += fireflies([(520, 180), (960, 200), (280, 230)])
    return done(defs, body)


def book4a_spread4():
    """Ending A: everyone on the big bed of leaves under the stars while Vovó tells a story; Juju
    asleep and smiling. The End."""
    defs, body = home_at_night(night_sky(), moon_x=700)
    body += leaf_bed(290, 452, 470, 90)
    body += tortoise(70, 446, 0.45)
    body += vovo_onca(200, 444, 0.62, pose="lie")
    body += juju(430, 446, 0.55, flip=True, pose="lie", asleep=True)
    body += small_bird(140, 380, 0.6, colors=BLUE_BIRD) + nest(300, 420, 0.5, chicks=2)
    body += group(sloth(0, 0, 0.45), 930, 330)
    body += fireflies([(120, 250), (880, 230), (380, 190)])
    body += note(260, 300, 0.55, "#fff3a6")
    return done(defs, body)


def den_inside(defs_body, wx=780, wy=170):
    """Inside the den: round earthen walls, a round window with the moon, warm lamp light."""
    defs, body = defs_body
    glow, m = moon(0, 0, 24)
    defs += glow
    body += (f'<path d="M-10 -10 L1010 -10 L1010 470 L-10 470 Z" fill="#b07a40"/>\n'
             f'<path d="M40 470 C 40 120 260 40 500 40 C 740 40 960 120 960 470 Z" fill="#e8b77a" stroke="{INK}" stroke-width="5"/>\n'
             f'<circle cx="{wx}" cy="{wy}" r="60" fill="#2c3470" stroke="{INK}" stroke-width="6"/>\n'
             + group(m, wx, wy) +
             f'<path d="M{wx - 60} {wy} L{wx + 60} {wy} M{wx} {wy - 60} L{wx} {wy + 60}" stroke="{INK}" stroke-width="6"/>\n'
             f'<circle cx="{wx}" cy="{wy}" r="60" fill="none" stroke="#8a5a2b" stroke-width="12"/>'
             f'<circle cx="{wx}" cy="{wy}" r="66" fill="none" stroke="{INK}" stroke-width="3"/>\n'
             f'<circle cx="200" cy="160" r="60" fill="#fff3a6" opacity="0.35"/>'
             f'<rect x="188" y="90" width="24" height="70" rx="8" fill="#ffd23f" stroke="{INK}" stroke-width="4"/>\n'
             f'<path d="M40 400 C 300 380 700 380 960 400 L960 470 L40 470 Z" fill="#c8925a" stroke="{INK}" stroke-width="4"/>\n')
    return defs, body


def book4b_spread3():
    """Ending B: inside the den Juju alone arranges a small bed of leaves; Vovó watches kindly."""
    defs, body = den_inside(("", ""))
    body += vovo_onca(230, 446, 0.72)
    body += leaf_bed(640, 452, 220, 44)
    body += juju(660, 420, 0.6, flip=True, pose="paw_up")
    body += leaf(600, 300, 1.0, 30, "#e3a13a")
    return done(defs, body)


def book4b_spread4():
    """Ending B: Vovó hugs Juju beside the small bed, the moon in the window; she thinks of friends
    gathering leaves together tomorrow. The End."""
    defs, body = den_inside(("", ""), 900, 150)
    body += leaf_bed(330, 452, 200, 40)
    body += vovo_onca(230, 446, 0.72)
    body += juju(450, 446, 0.6, flip=True, pose="stand")
    body += heart(350, 250, 0.7)
    inner = (tortoise(-30, 10, 0.3) + small_bird(30, 6, 0.45, colors=BLUE_BIRD) + leaf(0, -36, 0.7, 20, "#e3a13a"))
    body += thought(350, 120, 0.8, inner)
    return done(defs, body)


PICTURES = {f"pictures/storybook/runner/{name}.svg": globals()[name]
            for name in [f"book{p}_spread{k}" for p in (1, 2, 3) for k in (1, 2, 3, 4)]
            + ["book4_spread1", "book4_spread2", "book4a_spread3", "book4a_spread4", "book4b_spread3", "book4b_spread4"]}

if __name__ == "__main__":
    write_all(PICTURES, sys.argv[1:])
