#!/usr/bin/env python3
"""Draws the buttons of reading aloud: the stage list's switch (a face that reads aloud, and the same
face with its lips closed when the reader reads alone) and the grown-ups' microphone.

    tools/art/voice_art.py      (writes into assets/pictures/ui, or STORYBOOK_ART_OUT)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import INK, round_button, write  # noqa: E402


def face(mouth):
    """A round friendly face in the button's middle; `mouth` draws its mouth."""
    return (f'<circle cx="50" cy="58" r="26" fill="#ffe2b8" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="42" cy="52" r="4" fill="{INK}"/><circle cx="58" cy="52" r="4" fill="{INK}"/>\n'
            + mouth)


def waves(opacity=1.0):
    return "".join(
        f'<path d="M{x} {58 - h} C {x + 8} {58 - h / 2} {x + 8} {58 + h / 2} {x} {58 + h}" fill="none" '
        f'stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="{opacity}"/>\n'
        for x, h in ((82, 10), (94, 18)))


def read_aloud_on():
    mouth = f'<ellipse cx="50" cy="68" rx="9" ry="7" fill="#c93f4f" stroke="{INK}" stroke-width="4"/>\n'
    return round_button("#8acb4f", "#5fa83a", face(mouth) + waves())


def read_aloud_off():
    mouth = f'<path d="M42 68 L58 68" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
    return round_button("#b9b2a8", "#8f877c", face(mouth))


def microphone():
    return round_button("#ef5b8f", "#c93f6f",
                        f'<rect x="46" y="26" width="28" height="44" rx="14" fill="#ffffff" stroke="{INK}" stroke-width="5"/>\n'
                        f'<path d="M38 56 C 38 76 82 76 82 56" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
                        f'<path d="M60 76 L60 90 M48 90 L72 90" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n')


PICTURES = {
    "pictures/ui/read_aloud_on.svg": read_aloud_on,
    "pictures/ui/read_aloud_off.svg": read_aloud_off,
    "pictures/ui/microphone.svg": microphone,
}


if __name__ == "__main__":
    for relative, draw in PICTURES.items():
        print(write(relative, draw()))
