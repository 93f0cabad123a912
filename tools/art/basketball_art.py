#!/usr/bin/env python3
"""Writes the basketball game's pictures (assets/pictures/games/basquete/) from the storybook's
shared drawing pieces, so the court looks like the park of the story's pages.

World pictures are drawn at 100 pixels per world unit; the numbers below are the game scene's
world geometry (tools/games/basketball_scenes.py reads them from here), so a collider and the
picture of the thing it stands for cannot drift apart.

    python3 tools/art/basketball_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures as P  # noqa: E402
from pictures import INK, f, group, outlined, svg, write  # noqa: E402

OUT = "pictures/games/basquete"
PPU = 100

# The court in world units.
GROUND_Y = -3.6           # where feet stand and balls bounce
BACKGROUND = {"left": -12.0, "right": 14.0, "bottom": -5.6, "top": 6.4}
RIM_Y = 1.4
RIM_LEFT = 4.85           # the front edge of the rim
RIM_RIGHT = 5.95          # the back edge, at the board
BOARD_X = 6.08            # the backboard's middle
BOARD_BOTTOM, BOARD_TOP = 1.25, 2.75
POLE_X = 6.65
HOOP_BOX = {"left": 4.5, "right": 7.0, "bottom": GROUND_Y - 0.1, "top": 3.0}
BALL_RADIUS = 0.3
NET_BOTTOM = 0.72
# How far each side of the net slants in from the rim down to its bottom: the net's sides stop a
# ball, and the bottom opening stays wide enough for a ball to drop through them freely.
NET_INSET = 0.15


def world_to_px(box, x, y):
    return (x - box["left"]) * PPU, (box["top"] - y) * PPU


def box_size(box):
    return (box["right"] - box["left"]) * PPU, (box["top"] - box["bottom"]) * PPU


def box_center(box):
    return ((box["left"] + box["right"]) / 2, (box["bottom"] + box["top"]) / 2)


# ---------------------------------------------------------------- the park behind the court


def background():
    w, h = box_size(BACKGROUND)
    w, h = int(w), int(h)
    _, ground = world_to_px(BACKGROUND, 0, GROUND_Y)
    defs, body = P.sky(w, h, "skygame")
    body += P.sun(340, 190, 62)
    for x, y, s in ((820, 150, 1.1), (1480, 250, 0.9), (2150, 140, 1.2), (2450, 330, 0.7)):
        body += P.cloud(x, y, s)
    body += P.hills(ground - 330, P.HILL_FAR, 9, width=w, bottom=h)
    body += P.hills(ground - 220, P.HILL, 7, width=w, bottom=h)
    for x, s in ((160, 1.3), (520, 1.0), (1050, 1.4), (1640, 1.1), (2380, 1.35)):
        body += P.tree(x, ground - 120, s)
    body += P.bushes(ground - 120, P.LEAF, width=w)
    body += P.bench(1320, ground - 62, 1.0)
    # The court's floor from the feet line down, with its white lines.
    body += (f'<rect x="-10" y="{f(ground - 60)}" width="{w + 20}" height="{f(h - ground + 80)}" '
             f'fill="{P.COURT}" stroke="{INK}" stroke-width="5"/>\n'
             f'<rect x="-10" y="{f(ground - 60)}" width="{w + 20}" height="14" fill="{P.COURT_DARK}"/>\n')
    hoop_x, _ = world_to_px(BACKGROUND, RIM_LEFT, 0)
    lines = (f'<path d="M30 {f(ground + 40)} L{w - 30} {f(ground + 40)}"/>'
             f'<path d="M{f(hoop_x - 380)} {f(ground - 40)} C {f(hoop_x - 470)} {f(ground + 10)} '
             f'{f(hoop_x - 460)} {f(ground + 80)} {f(hoop_x - 330)} {f(ground + 120)}"/>'
             f'<path d="M{f(hoop_x - 900)} {f(ground - 40)} L{f(hoop_x - 980)} {f(ground + 130)}"/>')
    body += (f'<g fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.9">'
             f'{lines}</g>\n')
    for x in (60, 700, 1900, 2550):
        body += P.grass_clump(x, ground - 58, 0.8)
    for x, c in ((300, "#ffffff"), (960, "#ffd23f"), (2240, "#ef5b8f")):
        body += P.flower(x, ground - 70, 0.7, petal=c)
    return svg(w, h, body, defs)


# ---------------------------------------------------------------- the hoop


def hoop_back():
    """Pole, backboard and the back half of the rim: drawn behind the ball."""
    w, h = (int(v) for v in box_size(HOOP_BOX))
    px = lambda x, y: world_to_px(HOOP_BOX, x, y)  # noqa: E731
    pole_x, foot = px(POLE_X, GROUND_Y)
    _, pole_top = px(0, BOARD_TOP - 0.3)
    bx, by = px(BOARD_X - 0.09, BOARD_TOP)
    _, bb = px(0, BOARD_BOTTOM)
    rl, ry = px(RIM_LEFT, RIM_Y)
    rr, _ = px(RIM_RIGHT, RIM_Y)
    cx = (rl + rr) / 2
    body = outlined(
        f'<rect x="{f(pole_x - 13)}" y="{f(pole_top)}" width="26" height="{f(foot - pole_top)}" rx="10" fill="{P.POLE}"/>'
        f'<rect x="{f(bx + 10)}" y="{f(pole_top + 20)}" width="{f(pole_x - bx - 10)}" height="20" rx="7" fill="{P.POLE}"/>'
        f'<rect x="{f(bx)}" y="{f(by)}" width="22" height="{f(bb - by)}" rx="8" fill="#ffffff"/>'
        f'<rect x="{f(bx + 4)}" y="{f(ry - 62)}" width="14" height="48" rx="3" fill="none" stroke="{P.BALL}" stroke-width="5"/>'
        f'<path d="M{f(rl)} {f(ry)} C {f(rl + 10)} {f(ry - 14)} {f(rr - 10)} {f(ry - 14)} {f(rr)} {f(ry)}" '
        f'fill="none" stroke-width="9"/>'
        f'<path d="M{f(rl)} {f(ry)} C {f(rl + 10)} {f(ry - 14)} {f(rr - 10)} {f(ry - 14)} {f(rr)} {f(ry)}" '
        f'fill="none" stroke="{P.RIM}" stroke-width="4"/>'
        f'<rect x="{f(rr - 4)}" y="{f(ry - 8)}" width="{f(bx - rr + 8)}" height="14" rx="5" fill="{P.RIM}"/>\n', 5)
    # A little shadow under the pole so it stands on the court.
    shadow = f'<ellipse cx="{f(pole_x)}" cy="{f(foot - 6)}" rx="46" ry="9" fill="{INK}" opacity="0.18"/>\n'
    del cx
    return svg(w, h, shadow + body)


def hoop_front():
    """The net and the front half of the rim: drawn over the ball, so it goes through."""
    w, h = (int(v) for v in box_size(HOOP_BOX))
    px = lambda x, y: world_to_px(HOOP_BOX, x, y)  # noqa: E731
    rl, ry = px(RIM_LEFT, RIM_Y)
    rr, _ = px(RIM_RIGHT, RIM_Y)
    _, nb = px(0, NET_BOTTOM)
    n = 6
    top = [(rl + (rr - rl) * i / (n - 1), ry + 4) for i in range(n)]
    inset = NET_INSET * PPU
    low = [(rl + inset + (rr - rl - 2 * inset) * i / (n - 1), nb) for i in range(n)]
    mid_y = (ry + nb) / 2
    net = ""
    for i in range(n - 1):
        net += (f'<path d="M{f(top[i][0])} {f(top[i][1])} L{f(low[i + 1][0])} {f(low[i + 1][1])}"/>'
                f'<path d="M{f(top[i + 1][0])} {f(top[i + 1][1])} L{f(low[i][0])} {f(low[i][1])}"/>')
    net += f'<path d="M{f(top[0][0])} {f(top[0][1])} L{f(low[0][0])} {f(low[0][1])}"/>'
    net += f'<path d="M{f(top[-1][0])} {f(top[-1][1])} L{f(low[-1][0])} {f(low[-1][1])}"/>'
    net += f'<path d="M{f(low[0][0])} {f(nb)} L{f(low[-1][0])} {f(nb)}"/>'
    net += (f'<path d="M{f(rl + inset * 0.5)} {f(mid_y)} L{f(rr - inset * 0.5)} {f(mid_y)}"/>')
    rim = (f'<path d="M{f(rl)} {f(ry)} C {f(rl + 10)} {f(ry + 16)} {f(rr - 10)} {f(ry + 16)} {f(rr)} {f(ry)}" '
           f'fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
           f'<path d="M{f(rl)} {f(ry)} C {f(rl + 10)} {f(ry + 16)} {f(rr - 10)} {f(ry + 16)} {f(rr)} {f(ry)}" '
           f'fill="none" stroke="{P.RIM}" stroke-width="5" stroke-linecap="round"/>\n')
    body = (f'<g fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round">{net}</g>'
            f'<g fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round">{net}</g>\n' + rim)
    return svg(w, h, body)


# ---------------------------------------------------------------- pieces


def ball():
    r = BALL_RADIUS * PPU
    size = int(2 * r + 8)
    return svg(size, size, P.ball(size / 2, size / 2, r - 2))


# Nina's picture for a court without her rig: her feet and the ball on her nose, in pixels of
# the 340 x 320 picture.
NINA_FEET = (130, 300)
NINA_BALL = (150, -122)


def nina_holding():
    """Nina for the court, ready to toss the ball from her nose (the ball is the game's own)."""
    return svg(340, 320, P.nina(NINA_FEET[0], NINA_FEET[1], 1.0))


def dot():
    return svg(28, 28, f'<circle cx="14" cy="14" r="10" fill="#ffffff" stroke="{INK}" stroke-width="4"/>\n')


def marker_empty():
    body = (f'<circle cx="48" cy="48" r="40" fill="#ffffff" stroke="{INK}" stroke-width="5" opacity="0.95"/>'
            f'<circle cx="48" cy="48" r="26" fill="none" stroke="{P.COURT}" stroke-width="5" '
            f'stroke-dasharray="8 8"/>\n')
    return svg(96, 96, body)


def marker_lit():
    body = (f'<circle cx="48" cy="48" r="44" fill="#fff1a8" stroke="{INK}" stroke-width="5"/>'
            + P.ball(48, 48, 32) + P.sparkle(80, 16, 0.55))
    return svg(96, 96, body)


def bar_back():
    return svg(360, 56, f'<rect x="4" y="4" width="352" height="48" rx="24" fill="#ffffff" '
                        f'stroke="{INK}" stroke-width="6"/>\n')


def bar_fill():
    defs = P.linear("power", [(0, "#8acb4f", None), (0.55, "#ffd23f", None), (1, P.BALL, None)],
                    x1="0%", y1="0%", x2="100%", y2="0%")
    return svg(336, 32, '<rect x="0" y="0" width="336" height="32" rx="16" fill="url(#power)"/>\n', defs)


def pause_button():
    body = outlined(f'<circle cx="60" cy="60" r="52" fill="{P.COURT}"/>'
                    f'<rect x="38" y="34" width="16" height="52" rx="6" fill="#ffffff"/>'
                    f'<rect x="66" y="34" width="16" height="52" rx="6" fill="#ffffff"/>\n', 6)
    return svg(120, 120, body)


def hud_pill():
    return svg(300, 90, f'<rect x="4" y="4" width="292" height="82" rx="41" fill="#fbf3e2" '
                        f'stroke="{INK}" stroke-width="6"/>\n')


PICTURES = {
    "court.svg": background,
    "hoop_back.svg": hoop_back,
    "hoop_front.svg": hoop_front,
    "ball.svg": ball,
    "nina.svg": nina_holding,
    "dot.svg": dot,
    "marker_empty.svg": marker_empty,
    "marker_lit.svg": marker_lit,
    "bar_back.svg": bar_back,
    "bar_fill.svg": bar_fill,
    "pause.svg": pause_button,
    "hud_pill.svg": hud_pill,
}


def main():
    for name, draw in PICTURES.items():
        print(write(f"{OUT}/{name}", draw()))


if __name__ == "__main__":
    main()
