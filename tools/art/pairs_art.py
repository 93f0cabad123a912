#!/usr/bin/env python3
"""Writes the figure-pairs game's pictures (assets/pictures/games/pairs/): the garden behind the
washing line of "Dazô and the Lost Socks", a cell's card, the figures (socks of many colours, the
good kinds, and other laundry: a glove, a tiny hat, a shirt, a towel) and the poses of the two
characters beside the board, Dazô the mint dragon and Dona Coruja the owl (an idle pose first,
then the reactions), plus the evening pair that plays level 3, and the small cross a pair of other
laundry shows over its cards.

    python3 tools/art/pairs_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures as P  # noqa: E402
import spreads_dazodoruz as D  # noqa: E402
from pictures import INK, group, outlined, svg, write  # noqa: E402

OUT = "pictures/games/pairs"
CELL = 110
# The good kinds: socks, each colour its own figure.
SOCKS = list(D.SOCKS) + [("#ffffff", "#ef5b8f"), ("#2e2a3e", "#ffd23f")]


# The garden reaches past a 16:9 screen's view (1280x720 here) on every side, so a 21:9 screen
# still shows garden at its sides and a 4:3 one, which sees more above and below, grass below.
GARDEN_SIDE, GARDEN_BELOW = 260, 260


def background():
    w, h = 1280, 720
    side, below = GARDEN_SIDE, GARDEN_BELOW
    left, right, bottom = -side, w + side, h + below
    body = (f'<rect x="{left}" y="{-below}" width="{w + 2 * side}" height="{h + 2 * below}" fill="#d8c8f0"/>'
            f'<path d="M{left} 480 C -120 470 -60 474 0 470 C 300 430 600 460 900 440 C 1080 430 1200 450 1280 440 '
            f'C 1380 434 1460 452 {right} 446 L {right} {bottom} L {left} {bottom} Z" fill="{D.GARDEN}"/>'
            f'<path d="M{left} 566 C -120 560 -60 562 0 560 C 320 530 640 560 1280 540 C 1380 536 1460 548 {right} 544 '
            f'L {right} {bottom} L {left} {bottom} Z" fill="{D.GARDEN_DARK}"/>'
            + D.washing_line(40, 1240, 70) + "\n")
    write(f"{OUT}/garden.svg", svg(w + 2 * side, h + 2 * below, group(body, side, below)))
    write(f"{OUT}/cell.svg", svg(CELL, CELL, outlined(
        f'<rect x="5" y="5" width="{CELL - 10}" height="{CELL - 10}" rx="18" fill="#ffffff"/>\n', 5)))
    write(f"{OUT}/board.svg", svg(800, 480, outlined(
        '<rect x="6" y="6" width="788" height="468" rx="36" fill="#fff3d6" opacity="0.92"/>\n', 6)))
    write(f"{OUT}/hud_pill.svg", svg(300, 84, outlined(
        '<rect x="4" y="4" width="292" height="76" rx="38" fill="#fff3d6"/>\n', 5)))


def figures():
    for i, (color, stripe) in enumerate(SOCKS, 1):
        write(f"{OUT}/sock_{i}.svg", svg(100, 100, P.sock(56, 66, 0.95, color, stripe, rotate=-12)))
    bad = {
        "glove": D.glove(50, 58, 0.9),
        "hat": D.tiny_hat(50, 62, 1.4),
        "shirt": group(outlined(
            '<path d="M-30 -34 L -12 -40 C -6 -32 6 -32 12 -40 L 30 -34 L 44 -14 L 30 -6 L 26 -16 '
            'L 26 36 L -26 36 L -26 -16 L -30 -6 L -44 -14 Z" fill="#f7a23b"/>\n', 4), 50, 52),
        "towel": group(outlined(
            '<rect x="-32" y="-38" width="64" height="76" rx="8" fill="#7fd6c8"/>'
            '<path d="M-32 22 L 32 22 M -32 28 L 32 28" fill="none" stroke="#ffffff" stroke-width="4"/>\n', 4), 50, 50),
    }
    for name, body in bad.items():
        write(f"{OUT}/{name}.svg", svg(100, 100, body))


def marks():
    """The small cross over the two cards of a pair of other laundry: why it cost points."""
    cross = ('<path d="M40 12 H60 V40 H88 V60 H60 V88 H40 V60 H12 V40 H40 Z" fill="#e8453c" '
             'transform="rotate(45 50 50)"/>\n')
    write(f"{OUT}/cross.svg", svg(100, 100, outlined(cross, 6)))


def poses():
    dazo = {"idle": D.dazo_pose(130, 300, 1.0),
            "happy": D.dazo_pose(130, 300, 1.0, arms_up=True),
            "jump": D.dazo_pose(130, 300, 1.0, arms_up=True, jump=30)}
    owl = {"idle": D.coruja(110, 300, 1.0),
           "happy": D.coruja(110, 300, 1.0, wings_up=True),
           "hop": group(D.coruja(0, 0, 1.0, wings_up=True), 110, 280)}
    for name, body in dazo.items():
        write(f"{OUT}/dazo_{name}.svg", svg(260, 320, body))
        write(f"{OUT}/dazo_night_{name}.svg", svg(260, 320, group(body, 260, 0, flip=True)))
    for name, body in owl.items():
        write(f"{OUT}/owl_{name}.svg", svg(220, 320, body))


def main():
    background()
    figures()
    marks()
    poses()
    print("pairs pictures written")


if __name__ == "__main__":
    main()
