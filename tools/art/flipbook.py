#!/usr/bin/env python3
"""Writes the flip-book pictures (assets/pictures/flipbook/): frames drawn one
by one and shown in turn by a state animator. Each set shares one picture
size, so the frames sit still on one another.

    python3 tools/art/flipbook.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pictures import INK, ball, f, svg, write  # noqa: E402

WIDTH, HEIGHT, GROUND = 100, 170, 160


def squashed_ball(x, y, sx, sy, spin=0):
    """The story's ball, squashed or stretched about its bottom."""
    return (f'<g transform="translate({f(x)} {f(y)}) scale({f(sx)} {f(sy)}) translate(0 -30)">\n'
            + ball(0, 0, 30, spin) + "</g>\n")


def shadow(scale):
    return (f'<ellipse cx="{WIDTH // 2}" cy="{GROUND}" rx="{f(30 * scale)}" ry="{f(6 * scale)}" '
            f'fill="{INK}" opacity="0.25"/>\n')


def bounce_frames():
    # height above the ground, squash (x, y), turn of the seams
    frames = [(0, 1.18, 0.8, 0), (34, 0.94, 1.08, 20), (62, 1, 1, 40),
              (72, 1, 1, 60), (62, 1, 1, 80), (34, 0.94, 1.08, 100)]
    for i, (height, sx, sy, spin) in enumerate(frames):
        body = shadow(1 - height / 140) + squashed_ball(WIDTH / 2, GROUND - height, sx, sy, spin)
        write(f"pictures/flipbook/ball_bounce_{i}.svg", svg(WIDTH, HEIGHT, body))


def spin_frames():
    # a quarter turn in four steps: the seams look the same after 90 degrees
    for i in range(4):
        body = shadow(1) + squashed_ball(WIDTH / 2, GROUND, 1, 1, i * 22.5)
        write(f"pictures/flipbook/ball_spin_{i}.svg", svg(WIDTH, HEIGHT, body))


def main():
    bounce_frames()
    spin_frames()


if __name__ == "__main__":
    main()
