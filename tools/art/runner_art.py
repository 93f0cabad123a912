#!/usr/bin/env python3
"""Writes the runner game's pictures (assets/pictures/games/runner/) from the storybook's shared
drawing pieces, so the levels look like the forest of "Juju's Big Run": the river bank (level 1),
the deep forest with its logs and low branches (level 2) and the hill at dusk (level 3).

World pictures are drawn at 100 pixels per world unit; tools/games/runner_scenes.py reads the
sizes below, so a collider and the picture of the thing it stands for stay together.

    python3 tools/art/runner_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures as P  # noqa: E402
import spread_pieces as SP  # noqa: E402
import spreads_runner as R  # noqa: E402
from pictures import INK, f, group, outlined, svg, write  # noqa: E402

OUT = "pictures/games/runner"
PPU = 100

# Juju's frames: one picture size, her feet at the bottom middle.
JUJU_W, JUJU_H = 190, 130
JUJU_FEET = (95, 124)
JUJU_SCALE = 0.52
# The jaguar's box in world units (the crouch halves its height).
BOX = (1.1, 0.85)
# A ground tile and the pieces along the way, world units.
TILE = (2.0, 3.2)           # deep enough for a 4:3 screen, which sees more below
LOG = (0.9, 0.75)
BRANCH = (1.6, 1.3)          # the picture; the branch's wood is its bottom 0.45
BRANCH_WOOD = 0.45
LEAF = 0.8
WATER = (1.0, 3.0)
FINISH = (3.4, 2.2)
SCREEN = (14.4, 8.0)         # what the camera shows
# A parallax layer's width; the scenes lay three side by side. Pictures stay within 2048 pixels a
# side, which the renderer draws at their own size.
LAYER_W = 20.0

# Each level's colours: sky stops, far hills, near trees, the ground's top and its earth.
LEVELS = {
    1: {"sky": [(0, "#8fd6f6"), (1, "#e4f6fc")], "far": P.HILL_FAR, "near": P.HILL, "crown": P.LEAF,
        "top": P.GRASS, "earth": "#c98f55", "earth_dark": "#a8713f"},
    2: {"sky": [(0, "#6fbfa0"), (1, "#d7efcf")], "far": "#5f9a50", "near": "#4f8a3e", "crown": P.LEAF_DARK,
        "top": "#6cb046", "earth": "#9a6a3e", "earth_dark": "#7a5030"},
    3: {"sky": [(0, "#f08a5c"), (0.55, "#f7c27a"), (1, "#fde6b8")], "far": "#b88a9c", "near": "#8f8a5a",
        "crown": "#6a9a4a", "top": "#8aa84a", "earth": "#b07a4a", "earth_dark": "#8a5a34"},
}

# Leg paths of the run cycle (far back, far front), (near back, near front), as the book's poses.
RUN_LEGS = [
    P.JAGUAR_LEGS["run"],
    (("M-62 -60 C -74 -42 -86 -30 -96 -20", "M32 -60 C 50 -42 62 -28 74 -18"),
     ("M-42 -58 C -46 -38 -54 -22 -62 -8", "M16 -58 C 26 -38 34 -22 40 -8")),
    P.JAGUAR_LEGS["stand"],
    (("M-60 -60 C -62 -40 -70 -26 -84 -14", "M34 -60 C 40 -44 52 -32 66 -26"),
     ("M-40 -58 C -36 -40 -40 -24 -50 -10", "M18 -58 C 34 -42 50 -30 66 -24")),
]
JUMP_LEGS = (("M-60 -60 C -84 -50 -106 -44 -126 -44", "M30 -60 C 60 -60 88 -62 112 -70"),
             ("M-40 -58 C -60 -48 -82 -42 -104 -40", "M20 -58 C 50 -58 78 -60 104 -66"))


def juju_frame(legs, lift=0, turn=0, sx=1.0, sy=1.0, lines=False):
    """Juju facing right with these legs, her feet on the picture's foot point."""
    P.JAGUAR_LEGS["game"] = legs
    drawn = P.juju(0, 0, 1.0, pose="game")
    del P.JAGUAR_LEGS["game"]
    inner = (f'<g transform="translate({f(JUJU_FEET[0])} {f(JUJU_FEET[1] - lift)}) rotate({f(turn)}) '
             f'scale({f(JUJU_SCALE * sx)} {f(JUJU_SCALE * sy)})">\n{drawn}</g>\n')
    extra = P.motion_lines(22, 70, 0.5) if lines else ""
    return svg(JUJU_W, JUJU_H, extra + inner)


def juju_pictures():
    out = {}
    bobs = (4, 0, 3, 1)
    for i, legs in enumerate(RUN_LEGS):
        out[f"juju_run_{i}.svg"] = (lambda legs=legs, i=i: juju_frame(legs, lift=bobs[i], lines=i % 2 == 0))
    out["juju_jump.svg"] = lambda: juju_frame(JUMP_LEGS, lift=4, turn=-10)
    out["juju_land.svg"] = lambda: juju_frame(P.JAGUAR_LEGS["stand"], sx=1.08, sy=0.88)
    # Crouching: legs folded under her, body pressed low, ears back.
    out["juju_crouch.svg"] = lambda: juju_frame(P.JAGUAR_LEGS["lie"], lift=-8, sx=1.1, sy=0.62)
    return out


def sky(level):
    # Past the view on every side: a 21:9 screen sees more at the sides, a 4:3 one above and below.
    w, h = int(SCREEN[0] * PPU * 1.4), int(SCREEN[1] * PPU * 1.45)
    defs = P.linear(f"runsky{level}", [(o, c, None) for o, c in LEVELS[level]["sky"]])
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#runsky{level})"/>\n'
    if level == 1:
        body += P.sun(260, 190, 58) + P.cloud(760, 160, 1.1) + P.cloud(1450, 260, 0.9)
    elif level == 2:
        for x, y in ((300, 220), (980, 140), (1500, 260)):
            body += f'<circle cx="{x}" cy="{y}" r="90" fill="#ffffff" opacity="0.25"/>\n'
    else:
        body += P.sun(1300, 330, 80, face=False) + P.cloud(500, 200, 0.8)
        body += SP.twinkle(300, 110, 0.6) + SP.twinkle(1100, 80, 0.5)
    return svg(w, h, body, defs)


def far_layer(level):
    """Hills far away; a river band along level 1's bank."""
    c = LEVELS[level]
    w, h = int(LAYER_W * PPU), 700
    body = periodic_hills(300, c["far"], 10, w, h)
    if level == 1:
        body += (f'<rect x="-10" y="470" width="{w + 20}" height="90" fill="{P.RIVER}" stroke="{INK}" stroke-width="4"/>\n'
            f'<path d="M100 505 C 400 495 700 515 1000 500 C 1400 490 1800 512 2300 500" fill="none" '
            f'stroke="{P.RIVER_LIGHT}" stroke-width="8" stroke-linecap="round"/>\n')
    if level == 3:
        body += R.den(1700, 380, 0.5)
    body += periodic_hills(520, c["near"], 12, w, h)
    return svg(w, h, body)


def periodic_hills(y, color, bumps, w, h):
    """Hills whose outline goes on where the next copy of the layer begins: an even number of
    bumps across the layer, and one more bump past each edge so the path's own sides (and
    their stroke) stay outside the picture."""
    step = w / bumps
    return group(P.hills(y, color, bumps + 2, width=w + 2 * step, bottom=h + 20), -step)


def near_layer(level):
    """Trees (and for level 2 a thicker wood) between the hills and the path."""
    c = LEVELS[level]
    w, h = int(LAYER_W * PPU), 700
    body = ""
    spots = range(160, w - 120, 260 if level == 2 else 420)
    for i, x in enumerate(spots):
        s = 1.6 + 0.4 * ((i * 7) % 3) / 2
        body += P.tree(x, 640, s, c["crown"] if i % 2 else P.LEAF_DARK)
    for x in range(40, w, 300):
        body += P.grass_clump(x, 690, 0.7, color=c["top"])
    return svg(w, h, body)


def ground_tile(level):
    c = LEVELS[level]
    w, h = int(TILE[0] * PPU), int(TILE[1] * PPU)
    body = (f'<rect x="-4" y="20" width="{w + 8}" height="{h}" fill="{c["earth"]}" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="50" cy="120" r="12" fill="{c["earth_dark"]}"/><circle cx="140" cy="170" r="9" fill="{c["earth_dark"]}"/>'
            f'<circle cx="110" cy="80" r="7" fill="{c["earth_dark"]}"/>\n'
            f'<path d="M-4 4 C 40 -2 70 14 100 6 C 130 -2 160 12 204 4 L204 34 L-4 34 Z" fill="{c["top"]}" '
            f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')
    return svg(w, h, body)


def ground_edge(level, right):
    """The rounded end of a ground piece at a gap (drawn over the last tile)."""
    c = LEVELS[level]
    w, h = 40, int(TILE[1] * PPU)
    d = (f"M0 4 C 26 4 38 20 38 40 L38 {h} L0 {h} Z" if right else f"M40 4 C 14 4 2 20 2 40 L2 {h} L40 {h} Z")
    return svg(w, h, f'<path d="{d}" fill="{c["earth"]}" stroke="{INK}" stroke-width="5"/>\n')


def water():
    w, h = int(WATER[0] * PPU), int(WATER[1] * PPU)
    body = (f'<rect x="-4" y="30" width="{w + 8}" height="{h}" fill="{P.RIVER}"/>\n'
            f'<path d="M-4 30 C 20 20 40 40 60 30 C 80 20 90 36 104 30" fill="none" stroke="{INK}" stroke-width="4"/>\n'
            f'<path d="M14 70 C 30 64 46 76 62 70" fill="none" stroke="{P.RIVER_LIGHT}" stroke-width="6" stroke-linecap="round"/>\n')
    return svg(w, h, body)


def log():
    w, h = int(LOG[0] * PPU), int(LOG[1] * PPU)
    body = outlined(f'<rect x="6" y="8" width="{w - 12}" height="{h - 12}" rx="20" fill="{P.TRUNK}"/>'
                    f'<ellipse cx="{w - 20}" cy="{h / 2 + 1}" rx="12" ry="{h / 2 - 10}" fill="#d9a66a"/>'
                    f'<ellipse cx="{w - 20}" cy="{h / 2 + 1}" rx="5" ry="{h / 4 - 6}" fill="none"/>'
                    f'<path d="M16 24 L50 24 M20 48 L44 48" fill="none" stroke="#7a4a1e" stroke-width="4"/>'
                    f'<path d="M34 8 C 30 -2 40 -6 44 4" fill="{P.LEAF}"/>\n', 5)
    return svg(w, h, body)


def branch():
    """A low branch across the path: leafy top, the wood at its bottom edge."""
    w, h = int(BRANCH[0] * PPU), int(BRANCH[1] * PPU)
    wood_top = h - int(BRANCH_WOOD * PPU)
    body = outlined(
        f'<path d="M-6 {wood_top + 6} C 40 {wood_top - 4} 110 {wood_top + 8} {w + 6} {wood_top} L{w + 6} {h - 6} '
        f'C 110 {h} 40 {h - 10} -6 {h - 4} Z" fill="{P.TRUNK}"/>'
        f'<path d="M40 {wood_top + 20} L 70 {wood_top + 18} M 100 {wood_top + 28} L 126 {wood_top + 26}" fill="none" '
        f'stroke="#7a4a1e" stroke-width="4"/>\n', 5)
    for x, y, r, c in ((30, 44, 0, P.LEAF_DARK), (80, 30, 0, P.LEAF), (130, 46, 0, P.LEAF_DARK), (60, 70, 0, P.LEAF),
                       (110, 66, 0, P.LEAF)):
        body = P.leaf(x, y, 1.2, rotate=(x * 7) % 50 - 25, color=c) + body
    return svg(w, h, body)


def leaf_picture():
    n = int(LEAF * PPU)
    return svg(n, n, P.leaf(n / 2, n / 2, 1.3, rotate=-30, color="#f08a3c") + P.sparkle(n - 12, 14, 0.45))


def finish(level):
    w, h = int(FINISH[0] * PPU), int(FINISH[1] * PPU)
    if level == 3:
        body = R.den(w / 2, h - 8, 0.95)
    else:
        body = outlined(
            f'<path d="M10 {h - 4} C 20 {h - 160} 120 {h - 200} {w / 2} {h - 200} C {w - 120} {h - 200} {w - 20} {h - 160} '
            f'{w - 10} {h - 4} Z" fill="{LEVELS[level]["top"]}"/>'
            f'<path d="M{w / 2 - 56} {h - 4} C {w / 2 - 56} {h - 80} {w / 2 - 30} {h - 110} {w / 2} {h - 110} '
            f'C {w / 2 + 30} {h - 110} {w / 2 + 56} {h - 80} {w / 2 + 56} {h - 4} Z" fill="#5a3a22"/>\n', 5)
        body += P.flower(60, h - 20, 0.8) + P.flower(w - 70, h - 24, 0.7, petal="#ffd23f")
    body += SP.bunting(30, 30, w - 30, 40, 30)
    return svg(w, h, body)


def hud_leaves():
    body = (f'<rect x="4" y="4" width="252" height="82" rx="41" fill="#fbf3e2" stroke="{INK}" stroke-width="6"/>\n'
            + P.leaf(50, 45, 1.05, rotate=-30, color="#f08a3c"))
    return svg(260, 90, body)


def lose_picture():
    """Juju sitting a little sorry on the panel of a lost run."""
    return svg(220, 160, group(P.juju(0, 0, 0.6, pose="stand"), 110, 150) + P.question_mark(180, 40, 0.5))


def pictures():
    out = juju_pictures()
    for level in LEVELS:
        out[f"sky_{level}.svg"] = lambda level=level: sky(level)
        out[f"far_{level}.svg"] = lambda level=level: far_layer(level)
        out[f"near_{level}.svg"] = lambda level=level: near_layer(level)
        out[f"ground_{level}.svg"] = lambda level=level: ground_tile(level)
        out[f"ground_{level}_end.svg"] = lambda level=level: ground_edge(level, True)
        out[f"ground_{level}_start.svg"] = lambda level=level: ground_edge(level, False)
        out[f"finish_{level}.svg"] = lambda level=level: finish(level)
    out.update({"water.svg": water, "log.svg": log, "branch.svg": branch, "leaf.svg": leaf_picture,
                "hud_leaves.svg": hud_leaves, "lose.svg": lose_picture})
    return out


def main():
    for name, draw in pictures().items():
        print(write(f"{OUT}/{name}", draw()))


if __name__ == "__main__":
    main()
