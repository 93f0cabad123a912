#!/usr/bin/env python3
"""Writes the storybook's SVG pictures (assets/pictures/..., the decision marker
sheet) from shared drawing pieces, so that every picture keeps one look: flat
shapes, warm colours, rounded forms and one dark outline.

Only what the game's SVG reader draws is used: basic shapes, paths, fill and
stroke attributes, opacity, transforms on groups and linear/radial gradients
with percent or user-space coordinates.

    python3 tools/art/pictures.py            # rewrites every picture
    tools/art/check_pictures.sh             # previews them as PNG under /tmp
"""
import math
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# STORYBOOK_ART_OUT draws into another folder, to compare the result with the committed pictures.
ASSETS = os.environ.get("STORYBOOK_ART_OUT") or os.path.join(ROOT, "assets")

# One palette for every picture; each story adds its own accents.
INK = "#3b2417"  # the dark outline
PAPER = "#fbf3e2"
PAPER_EDGE = "#e8d5ae"
SKY_TOP = "#8fd6f6"
SKY_LOW = "#dff4fc"
SUN = "#ffd23f"
SUN_GLOW = "#fff1a8"
CLOUD = "#ffffff"
GRASS = "#8acb4f"
GRASS_DARK = "#62a93a"
HILL = "#b4dd72"
HILL_FAR = "#cfe9a0"
RIVER = "#4fb7e6"
RIVER_LIGHT = "#bfe9fb"
TRUNK = "#9a6436"
LEAF = "#6cbf45"
LEAF_DARK = "#4f9f33"
# Basquete
NINA = "#c6864f"
NINA_DARK = "#a0653a"
BAND = "#ef5b8f"
TEO = "#e6c49c"
TEO_SHELL = "#d3ac7b"
TEO_BANDS = "#a97e4c"
BALL = "#f47a20"
COURT = "#3fb6a8"
COURT_DARK = "#2f978b"
POLE = "#5b6fa8"
RIM = "#e8502a"
BLUSH = "#f49a9a"
EAR_PINK = "#f4a6a6"


def f(v):
    """A number as short SVG text."""
    if isinstance(v, float):
        text = f"{v:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("-0", "") else "0"
    return str(v)


def svg(width, height, body, defs=""):
    defs_block = f"<defs>\n{defs}</defs>\n" if defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{defs_block}{body}</svg>\n'
    )


def group(body, x=0, y=0, s=1.0, flip=False, rotate=0, extra=""):
    parts = []
    if x or y:
        parts.append(f"translate({f(x)} {f(y)})")
    if rotate:
        parts.append(f"rotate({f(rotate)})")
    if flip:
        parts.append(f"scale({f(-s)} {f(s)})")
    elif s != 1:
        parts.append(f"scale({f(s)})")
    transform = f' transform="{" ".join(parts)}"' if parts else ""
    return f"<g{transform}{extra}>\n{body}</g>\n"


def outlined(body, width=5):
    """Children drawn with the shared dark outline, rounded joins and caps."""
    return (f'<g stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round">\n{body}</g>\n')


def linear(name, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    rows = "".join(f'<stop offset="{o}" stop-color="{c}"{"" if a is None else f" stop-opacity={chr(34)}{a}{chr(34)}"}/>'
                   for o, c, a in stops)
    return f'<linearGradient id="{name}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{rows}</linearGradient>\n'


def radial(name, stops, cx="50%", cy="50%", r="50%"):
    rows = "".join(f'<stop offset="{o}" stop-color="{c}"{"" if a is None else f" stop-opacity={chr(34)}{a}{chr(34)}"}/>'
                   for o, c, a in stops)
    return f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}">{rows}</radialGradient>\n'


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        coords.append(f"{f(cx + r * math.cos(a))} {f(cy + r * math.sin(a))}")
    return "M" + " L".join(coords) + " Z"


def write(relative, text):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


# ---------------------------------------------------------------- scenery


def sky(width, height, name="sky"):
    defs = linear(name, [(0, SKY_TOP, None), (1, SKY_LOW, None)])
    return defs, f'<rect x="0" y="0" width="{width}" height="{height}" fill="url(#{name})"/>\n'


def sun(x, y, r, face=True):
    rays = ""
    for i in range(10):
        a = i * 36
        rays += (f'<rect x="{f(r + 10)}" y="-7" width="{f(r * 0.45)}" height="14" rx="7" '
                 f'fill="{SUN}" transform="rotate({a})"/>\n')
    body = (f'<circle r="{f(r + 30)}" fill="#fffbe6" stroke="none" opacity="0.45"/>\n'
            + outlined(rays + f'<circle r="{f(r)}" fill="{SUN}"/>\n', 4))
    if face:
        k = r / 50
        body += (f'<circle cx="{f(-16 * k)}" cy="{f(-6 * k)}" r="{f(5 * k)}" fill="{INK}"/>'
                 f'<circle cx="{f(16 * k)}" cy="{f(-6 * k)}" r="{f(5 * k)}" fill="{INK}"/>'
                 f'<ellipse cx="{f(-26 * k)}" cy="{f(8 * k)}" rx="{f(8 * k)}" ry="{f(5 * k)}" fill="#ffab5c" opacity="0.8"/>'
                 f'<ellipse cx="{f(26 * k)}" cy="{f(8 * k)}" rx="{f(8 * k)}" ry="{f(5 * k)}" fill="#ffab5c" opacity="0.8"/>'
                 f'<path d="M{f(-14 * k)} {f(10 * k)} C {f(-8 * k)} {f(22 * k)} {f(8 * k)} {f(22 * k)} {f(14 * k)} {f(10 * k)}" '
                 f'fill="none" stroke="{INK}" stroke-width="{f(4 * k)}" stroke-linecap="round"/>\n')
    return group(body, x, y)


def cloud(x, y, s=1.0):
    d = ("M-70 20 C -96 20 -100 -12 -74 -16 C -74 -44 -36 -52 -20 -30 "
         "C -10 -60 40 -60 46 -24 C 74 -30 92 0 74 14 C 70 20 64 20 58 20 Z")
    return group(outlined(f'<path d="{d}" fill="{CLOUD}"/>\n', 4.5), x, y, s)


def hills(y, color, bumps, width=1000, bottom=700):
    """A rolling hill line at height y, filled down to the bottom."""
    d = f"M0 {f(y)}"
    step = width / bumps
    for i in range(bumps):
        x0 = i * step
        up = -28 if i % 2 == 0 else -12
        d += (f" C {f(x0 + step * 0.3)} {f(y + up)} {f(x0 + step * 0.7)} {f(y + up)} "
              f"{f(x0 + step)} {f(y)}")
    d += f" L{f(width)} {f(bottom)} L0 {f(bottom)} Z"
    return f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'


def tree(x, y, s=1.0, crown=LEAF):
    body = outlined(
        f'<path d="M-12 0 L -9 -70 L 9 -70 L 12 0 Z" fill="{TRUNK}"/>\n'
        f'<path d="M-58 -80 C -78 -112 -50 -150 -20 -142 C -12 -176 40 -176 46 -140 '
        f'C 78 -146 90 -104 62 -82 C 60 -58 20 -52 0 -64 C -22 -52 -60 -56 -58 -80 Z" fill="{crown}"/>\n'
        f'<path d="M-30 -98 C -24 -108 -14 -112 -4 -110" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.55"/>\n',
        4.5)
    return group(body, x, y, s)


def grass_clump(x, y, s=1.0, color=GRASS, dark=GRASS_DARK):
    blades = (f'<path d="M-40 0 C -44 -30 -52 -48 -62 -62 C -40 -52 -28 -34 -22 -14 '
              f'C -22 -44 -16 -70 -4 -88 C 2 -64 4 -40 2 -16 C 10 -40 24 -58 42 -66 '
              f'C 32 -46 30 -24 34 0 Z" fill="{color}"/>\n'
              f'<path d="M-12 -8 C -10 -28 -8 -44 -4 -60" fill="none" stroke="{dark}" stroke-width="4"/>\n')
    return group(outlined(blades, 4.5), x, y, s)


def flower(x, y, s=1.0, petal="#ffffff", heart="#ffc93c"):
    petals = "".join(f'<ellipse cx="0" cy="-11" rx="7" ry="10" fill="{petal}" transform="rotate({a})"/>'
                     for a in range(0, 360, 72))
    body = (f'<path d="M0 0 L0 30" stroke="{GRASS_DARK}" stroke-width="4" fill="none"/>'
            + outlined(petals + f'<circle r="6" fill="{heart}"/>', 3))
    return group(body, x, y - 30 * s, s)


def sparkle(x, y, s=1.0, color="#ffe066"):
    d = "M0 -20 C 3 -6 6 -3 20 0 C 6 3 3 6 0 20 C -3 6 -6 3 -20 0 C -6 -3 -3 -6 0 -20 Z"
    return group(f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n',
                 x, y, s)


def motion_lines(x, y, s=1.0, angle=0):
    body = "".join(f'<path d="M{a} {b} L{a + 34} {b}" stroke="{INK}" stroke-width="5" stroke-linecap="round" fill="none"/>'
                   for a, b in ((-40, -16), (-52, 0), (-40, 16)))
    return group(body + "\n", x, y, s, rotate=angle)


def paper_band(top=452, width=1000, height=700):
    """The calm paper area at the bottom of a book picture, where the page text goes."""
    d = (f"M0 {top + 4} C {width * 0.12} {top - 8} {width * 0.24} {top + 14} {width * 0.36} {top + 4} "
         f"C {width * 0.48} {top - 6} {width * 0.6} {top - 10} {width * 0.72} {top + 2} "
         f"C {width * 0.84} {top + 14} {width * 0.92} {top + 4} {width} {top - 2} "
         f"L{width} {height} L0 {height} Z")
    return (f'<path d="{d}" fill="{PAPER}" stroke="{PAPER_EDGE}" stroke-width="5" stroke-linejoin="round"/>\n')


# ---------------------------------------------------------------- Basquete pieces


def ball(x, y, r=30, spin=0):
    k = r / 30
    seams = (f'<path d="M-30 0 L30 0" fill="none"/>'
             f'<path d="M0 -30 L0 30" fill="none"/>'
             f'<path d="M-21 -21 C -8 -8 -8 8 -21 21" fill="none"/>'
             f'<path d="M21 -21 C 8 -8 8 8 21 21" fill="none"/>')
    body = (f'<circle r="30" fill="{BALL}"/>'
            f'<path d="M-18 -16 C -12 -22 -4 -25 4 -25" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.6"/>'
            + f'<g stroke-width="3.2">{seams}</g><circle r="30" fill="none"/>\n')
    return group(outlined(body, 4.5 / k if k > 1 else 4.5), x, y, k, rotate=spin)


def nina(x, y, s=1.0, flip=False, look_up=False, smile=True, ball_on_nose=False, band=BAND):
    """Nina the capybara: origin between her feet, facing right (flip faces left). Without her
    pink sweatband (band=None) she is any capybara of the forest."""
    head_turn = -22 if look_up else -6
    mouth = ("M56 16 C 64 22 74 22 80 14" if smile else "M58 18 C 64 16 72 16 78 18")
    head = (
        f'<circle cx="-16" cy="-50" r="17" fill="{NINA_DARK}"/>'
        f'<circle cx="-16" cy="-50" r="7" fill="{EAR_PINK}" stroke="none"/>'
        f'<path d="M-48 -22 C-48 -48 -26 -56 10 -56 C 52 -56 86 -44 88 -12 C 90 18 70 34 30 34 '
        f'C -20 34 -48 22 -48 -22 Z" fill="{NINA}"/>'
        + (f'<path d="M-44 -34 C -20 -46 20 -48 60 -44 L 62 -30 C 20 -34 -20 -32 -46 -18 Z" '
           f'fill="{band}" stroke-width="4"/>' if band else "") +
        f'<ellipse cx="70" cy="-6" rx="20" ry="22" fill="{NINA_DARK}" stroke="none"/>'
        f'<ellipse cx="78" cy="-12" rx="4" ry="6" fill="{INK}" stroke="none"/>'
        f'<circle cx="26" cy="-14" r="8.5" fill="{INK}" stroke="none"/>'
        f'<circle cx="29" cy="-17.5" r="3.2" fill="#ffffff" stroke="none"/>'
        f'<ellipse cx="36" cy="10" rx="12" ry="7" fill="{BLUSH}" stroke="none" opacity="0.75"/>'
        f'<path d="{mouth}" fill="none" stroke-width="4"/>\n')
    extra = ball(150, -122, 30) if ball_on_nose and not look_up else ""
    if ball_on_nose and look_up:
        extra = ball(170, -234, 30)
    body = outlined(
        f'<rect x="-78" y="-46" width="30" height="46" rx="13" fill="{NINA_DARK}"/>'
        f'<rect x="30" y="-46" width="30" height="46" rx="13" fill="{NINA_DARK}"/>'
        f'<path d="M-112 -92 C-114 -150 -60 -176 0 -174 C 60 -172 100 -146 100 -100 '
        f'C 100 -56 64 -36 0 -36 C -70 -36 -110 -48 -112 -92 Z" fill="{NINA}"/>'
        f'<path d="M-70 -48 C -40 -40 20 -40 60 -52" fill="none" stroke="{NINA_DARK}" stroke-width="4"/>'
        f'<path d="M-62 -140 C -50 -150 -34 -154 -18 -154" fill="none" stroke="#e2a877" stroke-width="6"/>'
        f'<rect x="-58" y="-50" width="32" height="50" rx="14" fill="{NINA}"/>'
        f'<rect x="52" y="-50" width="32" height="50" rx="14" fill="{NINA}"/>\n'
        + group(head, 92, -150, rotate=head_turn))
    return group(body + extra, x, y, s, flip)


def teo(x, y, s=1.0, flip=False, sad=False, sparkly_eyes=True, wave=False):
    """Téo the little armadillo: origin between his feet, facing left (flip faces right);
    wave raises a front paw."""
    mouth = ("M-84 -34 C -78 -38 -70 -38 -66 -34" if sad else "M-84 -38 C -78 -33 -70 -33 -66 -38")
    eye = (f'<circle cx="-56" cy="-60" r="9.5" fill="{INK}" stroke="none"/>'
           f'<circle cx="-52.5" cy="-64" r="3.8" fill="#ffffff" stroke="none"/>')
    if sparkly_eyes:
        eye += f'<circle cx="-59.5" cy="-56" r="2" fill="#ffffff" stroke="none"/>'
    brow = (f'<path d="M-66 -76 C -60 -80 -52 -80 -46 -74" fill="none" stroke-width="3.5"/>' if sad else "")
    body = outlined(
        f'<path d="M58 -20 C 80 -22 92 -34 96 -48" fill="none" stroke-width="10"/>'
        f'<path d="M58 -20 C 80 -22 92 -34 96 -48" fill="none" stroke="{TEO}" stroke-width="4"/>'
        f'<rect x="-40" y="-30" width="22" height="30" rx="10" fill="{TEO}"/>'
        f'<rect x="28" y="-30" width="22" height="30" rx="10" fill="{TEO}"/>'
        f'<path d="M-62 -24 C -62 -90 -20 -112 10 -112 C 44 -112 76 -88 76 -24 Z" fill="{TEO_SHELL}"/>'
        f'<g stroke="{TEO_BANDS}" fill="none">'
        f'<path d="M-34 -100 C -26 -72 -26 -48 -30 -26"/><path d="M-2 -110 C 4 -80 4 -50 0 -26"/>'
        f'<path d="M30 -106 C 36 -78 36 -50 32 -26"/><path d="M56 -92 C 62 -70 62 -46 58 -26"/></g>'
        f'<path d="M-62 -24 C -62 -90 -20 -112 10 -112 C 44 -112 76 -88 76 -24 Z" fill="none"/>'
        f'<ellipse cx="-54" cy="-100" rx="9" ry="22" fill="{TEO}" transform="rotate(-14 -54 -100)"/>'
        f'<ellipse cx="-54" cy="-100" rx="4" ry="13" fill="{EAR_PINK}" stroke="none" transform="rotate(-14 -54 -100)"/>'
        f'<ellipse cx="-36" cy="-104" rx="9" ry="22" fill="{TEO}" transform="rotate(10 -36 -104)"/>'
        f'<ellipse cx="-36" cy="-104" rx="4" ry="13" fill="{EAR_PINK}" stroke="none" transform="rotate(10 -36 -104)"/>'
        f'<path d="M-20 -46 C -20 -76 -40 -84 -58 -80 C -80 -76 -98 -62 -108 -50 C -112 -44 -108 -38 -100 -38 '
        f'C -80 -36 -60 -30 -42 -28 C -28 -28 -20 -36 -20 -46 Z" fill="{TEO}"/>'
        f'<circle cx="-106" cy="-45" r="6" fill="#f07a8a"/>'
        + eye + brow +
        f'<ellipse cx="-44" cy="-40" rx="8" ry="5" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        f'<path d="{mouth}" fill="none" stroke-width="3.5"/>\n')
    if wave:
        # the raised paw goes in behind the head, so the head covers where it starts
        arm = "M-40 -40 C -70 -50 -96 -80 -104 -112"
        head_start = '<path d="M-20 -46 C -20 -76'
        body = body.replace(head_start, f'<path d="{arm}" fill="none" stroke-width="18"/>'
                            f'<path d="{arm}" fill="none" stroke="{TEO}" stroke-width="10"/>'
                            f'<circle cx="-105" cy="-116" r="9" fill="{TEO}"/>' + head_start, 1)
    return group(body, x, y, s, flip)


def hoop(x, y, s=1.0):
    """A basketball post: origin at the foot of the pole; the rim hangs left of the pole."""
    top = [(-124 + i * 22, -332) for i in range(5)]
    low = [(-106 + i * 13, -268) for i in range(5)]
    net = ""
    for i in range(4):
        net += (f'<path d="M{top[i][0]} {top[i][1]} L{low[i + 1][0]} {low[i + 1][1]}" fill="none"/>'
                f'<path d="M{top[i + 1][0]} {top[i + 1][1]} L{low[i][0]} {low[i][1]}" fill="none"/>')
    net += f'<path d="M{top[0][0]} {top[0][1]} L{low[0][0]} {low[0][1]}" fill="none"/>'
    net += f'<path d="M{top[4][0]} {top[4][1]} L{low[4][0]} {low[4][1]}" fill="none"/>'
    net += f'<path d="M{low[0][0]} {low[0][1]} L{low[4][0]} {low[4][1]}" fill="none"/>'
    body = outlined(
        f'<rect x="-12" y="-360" width="24" height="360" rx="10" fill="{POLE}"/>'
        f'<rect x="-40" y="-350" width="40" height="18" rx="6" fill="{POLE}"/>'
        f'<rect x="-170" y="-470" width="150" height="110" rx="14" fill="#ffffff"/>'
        f'<rect x="-122" y="-420" width="54" height="44" rx="4" fill="none" stroke="{BALL}" stroke-width="6"/>'
        f'<g stroke-width="7">{net}</g><g stroke="#ffffff" stroke-width="3.5">{net}</g>'
        f'<ellipse cx="-80" cy="-332" rx="44" ry="9" fill="none" stroke-width="10"/>'
        f'<ellipse cx="-80" cy="-332" rx="44" ry="9" fill="none" stroke="{RIM}" stroke-width="5"/>\n')
    return group(body, x, y, s)


# ---------------------------------------------------------------- Basquete, book 1
# Each spread picture spans both pages: the left page shows x 0-500, the right
# page x 500-1000; the paper band below y 452 holds the page text.


def river(y_top, y_low):
    d = (f"M0 {y_top} C 160 {y_top - 14} 320 {y_top + 10} 520 {y_top - 4} C 700 {y_top - 16} 860 {y_top + 6} 1000 {y_top - 6} "
         f"L1000 {y_low} C 820 {y_low + 12} 640 {y_low - 10} 460 {y_low + 4} C 300 {y_low + 14} 140 {y_low - 8} 0 {y_low} Z")
    waves = "".join(f'<path d="M{x} {y} c 12 -8 24 -8 36 0 c 12 8 24 8 36 0" fill="none" stroke="{RIVER_LIGHT}" '
                    f'stroke-width="5" stroke-linecap="round"/>'
                    for x, y in ((60, y_top + 22), (300, y_top + 34), (560, y_top + 18), (780, y_top + 30),
                                 (180, y_low - 18), (660, y_low - 16), (900, y_low - 20)))
    return (f'<path d="{d}" fill="{RIVER}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
            + waves + "\n")


def spread1():
    defs, body = sky(1000, 700)
    body += sun(130, 110, 50)
    body += cloud(400, 90, 0.9) + cloud(820, 130, 1.1)
    body += hills(300, HILL_FAR, 6)
    body += tree(620, 318, 0.9) + tree(910, 322, 1.05, LEAF_DARK)
    body += river(336, 388)
    body += hills(400, GRASS, 5)
    body += flower(90, 440, 0.9) + flower(440, 446, 0.8, "#ffd1e0") + flower(960, 444, 0.9, "#fff3a6")
    body += nina(250, 448, 1.05)
    # the ball, half hidden in the tall grass
    body += grass_clump(680, 446, 1.3, "#7fc04a") + grass_clump(820, 446, 1.15, "#7fc04a")
    body += ball(750, 408, 36, 20)
    body += grass_clump(712, 454, 0.6) + grass_clump(790, 456, 0.55)
    body += sparkle(690, 330, 0.9) + sparkle(828, 342, 0.7) + sparkle(760, 318, 0.55)
    body += paper_band()
    return svg(1000, 700, body, defs)


def bushes(y, color=LEAF, width=1000):
    d = f"M0 {y}"
    x = 0
    i = 0
    while x < width:
        w = 110 if i % 2 == 0 else 80
        h = 46 if i % 2 == 0 else 34
        d += f" C {x + 4} {y - h} {x + w - 4} {y - h} {x + w} {y}"
        x += w
        i += 1
    d += f" L{width} {y + 60} L0 {y + 60} Z"
    return f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'


def court(top=330, bottom=460, width=1000):
    """The park's outdoor court seen from the side, with its white lines."""
    lines = (f'<path d="M20 {top + 18} L{width - 20} {top + 18}" />'
             f'<path d="M{width - 330} {top + 18} L{width - 380} {bottom - 20} L{width + 10} {bottom - 20}" />'
             f'<path d="M{width - 380} {bottom - 20} C {width - 470} {bottom - 40} {width - 460} {top + 30} {width - 345} {top + 18}" />'
             f'<path d="M160 {top + 18} C 100 {top + 50} 110 {bottom - 30} 260 {bottom - 24}" />')
    return (f'<rect x="-10" y="{top}" width="{width + 20}" height="{bottom - top + 40}" fill="{COURT}" '
            f'stroke="{INK}" stroke-width="4"/>\n'
            f'<rect x="-10" y="{top}" width="{width + 20}" height="12" fill="{COURT_DARK}" stroke="none"/>\n'
            f'<g fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.9">{lines}</g>\n')


def burst(x, y, s=1.0, color="#fff3a6"):
    d = star_path(0, 0, 30, 14, 8, -90)
    return group(f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>\n', x, y, s)


def dotted_arc(d, width=6, color=INK):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-dasharray="2 18"/>\n')


def spread2():
    defs, body = sky(1000, 700)
    body += cloud(160, 80, 0.8) + cloud(600, 70, 0.7)
    body += tree(70, 300, 1.0) + tree(420, 292, 0.8, LEAF_DARK) + tree(600, 300, 1.1)
    body += bushes(312)
    body += court()
    body += hoop(900, 446, 0.86)
    # the throw: up from Nina, off the rim and back down
    body += dotted_arc("M330 250 C 430 60 640 40 760 142")
    body += dotted_arc("M800 150 C 760 120 700 140 660 210")
    body += burst(818, 160, 0.6)
    body += ball(652, 232, 30, -15)
    body += motion_lines(700, 200, 0.6, -35)
    body += nina(210, 446, 0.95, look_up=True)
    body += paper_band()
    return svg(1000, 700, body, defs)


def bench(x, y, s=1.0, color="#e9a23b"):
    body = outlined(
        f'<rect x="-88" y="-44" width="14" height="44" rx="5" fill="{TRUNK}"/>'
        f'<rect x="74" y="-44" width="14" height="44" rx="5" fill="{TRUNK}"/>'
        f'<rect x="-100" y="-58" width="200" height="20" rx="9" fill="{color}"/>'
        f'<rect x="-96" y="-104" width="192" height="18" rx="8" fill="{color}"/>'
        f'<rect x="-84" y="-88" width="12" height="32" rx="4" fill="{TRUNK}"/>'
        f'<rect x="72" y="-88" width="12" height="32" rx="4" fill="{TRUNK}"/>\n', 4.5)
    return group(body, x, y, s)


def thought(x, y, s=1.0, inner=""):
    body = outlined(
        f'<circle cx="-70" cy="66" r="9" fill="#ffffff"/><circle cx="-48" cy="44" r="14" fill="#ffffff"/>'
        f'<path d="M-60 0 C -84 -4 -86 -40 -60 -44 C -58 -72 -20 -80 -4 -60 C 10 -82 56 -76 58 -46 '
        f'C 86 -44 90 -4 64 2 C 60 26 24 32 8 18 C -8 34 -50 30 -60 0 Z" fill="#ffffff"/>\n', 4.5)
    return group(body + inner, x, y, s)


def question_mark(x, y, s=1.0, color="#ef5b8f"):
    d = "M-16 -18 C -16 -40 16 -44 20 -24 C 24 -8 4 -4 2 10 L2 16"
    body = (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="2" cy="38" r="8" fill="{color}" stroke="{INK}" stroke-width="4"/>\n')
    return group(body, x, y, s)


def spread3():
    defs, body = sky(1000, 700)
    body += cloud(380, 90, 0.8) + cloud(880, 70, 0.75)
    body += tree(150, 296, 1.0, LEAF_DARK) + tree(520, 300, 0.9) + tree(760, 292, 1.1)
    body += bushes(312)
    body += court()
    body += bench(200, 420, 0.95)
    body += teo(330, 446, 0.95, flip=True)
    body += sparkle(300, 300, 0.6) + sparkle(410, 318, 0.45)
    body += nina(770, 446, 0.95, flip=True, smile=False)
    body += ball(610, 416, 30, 10)
    body += thought(830, 150, 0.95, question_mark(0, -16, 1.0))
    body += paper_band()
    return svg(1000, 700, body, defs)


def warm_sky(name="warm"):
    return (linear(name, [(0, "#ffc98b", None), (0.55, "#ffe3b0", None), (1, "#fff4d9", None)]),
            f'<rect x="0" y="0" width="1000" height="700" fill="url(#{name})"/>\n')


def spread4():
    defs, body = warm_sky()
    body += sun(110, 96, 44, face=False)
    body += cloud(330, 130, 0.7) + cloud(640, 80, 0.6)
    body += tree(60, 300, 0.95) + tree(360, 296, 0.85, LEAF_DARK) + tree(660, 300, 0.9)
    body += bushes(312)
    body += court()
    body += hoop(900, 446, 0.86)
    body += dotted_arc("M390 200 C 480 20 700 10 808 140", 7, "#ef5b8f")
    body += sparkle(600, 60, 0.7) + sparkle(470, 110, 0.5) + sparkle(860, 40, 0.55)
    body += nina(250, 446, 0.95, look_up=True, ball_on_nose=True)
    body += paper_band()
    return svg(1000, 700, body, defs)


# ---------------------------------------------------------------- the other stories' friends

DAZO = "#7fd6a4"
DAZO_DARK = "#58b583"
DAZO_BELLY = "#fff0b3"
DAZO_SPIKE = "#b58cf0"
VEVE = "#e8412f"
VEVE_YELLOW = "#ffcf3a"
VEVE_BLUE = "#3a7fe0"
JUJU = "#f3b33d"
JUJU_LIGHT = "#fff3dc"
SPOT = "#7a4a1e"


def dazo(x, y, s=1.0, flip=False, arms_up=False):
    """Dazô, the little dragon, sitting: origin between his feet, facing right."""
    spikes = "".join(f'<path d="M{a} {b} C {a - 6} {b - 26} {a + 22} {b - 30} {a + 26} {b - 6} Z" fill="{DAZO_SPIKE}"/>'
                     for a, b in ((-70, -118), (-84, -84), (-88, -46)))
    arm = ("M40 -96 C 62 -118 74 -140 70 -158" if arms_up else "M40 -90 C 60 -84 70 -70 66 -56")
    body = outlined(
        f'<path d="M-60 -20 C -100 -24 -126 -4 -132 20 C -108 8 -86 6 -64 8 Z" fill="{DAZO}"/>'
        f'<path d="M-132 20 L -146 8 L -136 34 Z" fill="{DAZO_SPIKE}"/>'
        + spikes +
        f'<path d="M-40 -150 C -70 -170 -96 -150 -92 -118 C -80 -126 -62 -128 -46 -120 Z" fill="{DAZO_SPIKE}"/>'
        f'<path d="M-80 -40 C -80 -110 -40 -132 0 -132 C 44 -132 70 -100 70 -40 C 70 -10 40 0 0 0 '
        f'C -46 0 -80 -10 -80 -40 Z" fill="{DAZO}"/>'
        f'<path d="M-44 -30 C -44 -80 -20 -96 6 -96 C 32 -96 44 -74 44 -30 C 44 -12 30 -6 0 -6 C -28 -6 -44 -12 -44 -30 Z" fill="{DAZO_BELLY}"/>'
        f'<path d="M-24 -40 L 24 -40 M -28 -60 L 28 -60" fill="none" stroke="#e8cf7a" stroke-width="4"/>'
        f'<ellipse cx="-44" cy="-4" rx="30" ry="16" fill="{DAZO_DARK}"/>'
        f'<ellipse cx="40" cy="-4" rx="30" ry="16" fill="{DAZO_DARK}"/>'
        f'<path d="{arm}" fill="none" stroke-width="20"/><path d="{arm}" fill="none" stroke="{DAZO}" stroke-width="11"/>'
        f'<path d="M-30 -176 C -34 -200 -24 -210 -14 -206 C -16 -194 -18 -184 -16 -174 Z" fill="{VEVE_YELLOW}"/>'
        f'<path d="M24 -176 C 24 -200 36 -208 44 -202 C 40 -192 38 -182 38 -172 Z" fill="{VEVE_YELLOW}"/>'
        f'<path d="M-58 -130 C -62 -170 -30 -190 8 -188 C 54 -186 84 -166 84 -130 C 84 -100 56 -86 14 -86 '
        f'C -30 -86 -56 -100 -58 -130 Z" fill="{DAZO}"/>'
        f'<ellipse cx="-6" cy="-138" rx="15" ry="17" fill="#ffffff"/>'
        f'<ellipse cx="40" cy="-138" rx="15" ry="17" fill="#ffffff"/>'
        f'<circle cx="-2" cy="-136" r="8" fill="{INK}" stroke="none"/><circle cx="44" cy="-136" r="8" fill="{INK}" stroke="none"/>'
        f'<circle cx="1" cy="-140" r="3" fill="#ffffff" stroke="none"/><circle cx="47" cy="-140" r="3" fill="#ffffff" stroke="none"/>'
        f'<ellipse cx="-24" cy="-110" rx="10" ry="6" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        f'<ellipse cx="64" cy="-110" rx="10" ry="6" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        f'<path d="M4 -110 C 14 -98 30 -98 38 -110" fill="none" stroke-width="4.5"/>'
        f'<circle cx="66" cy="-150" r="2.5" fill="{DAZO_DARK}" stroke="none"/><circle cx="72" cy="-146" r="2.5" fill="{DAZO_DARK}" stroke="none"/>\n')
    return group(body, x, y, s, flip)


def sock(x, y, s=1.0, color="#ef5b8f", stripe="#ffffff", rotate=0):
    body = outlined(
        f'<path d="M-16 -60 L 16 -60 L 16 -8 C 16 10 8 18 -10 18 L -34 18 C -48 18 -52 2 -40 -6 L -16 -16 Z" fill="{color}"/>'
        f'<rect x="-18" y="-66" width="36" height="14" rx="5" fill="{stripe}"/>'
        f'<path d="M-14 -36 L 14 -36" stroke="{stripe}" stroke-width="7" fill="none"/>'
        f'<path d="M-14 -36 L 14 -36" fill="none" stroke-width="0"/>\n', 4)
    return group(body, x, y, s, rotate=rotate)


VEVE_WINGS = {
    # (near wing, its blue tip, far wing, its blue tip)
    "dance": ("M-40 -96 C -80 -120 -106 -150 -112 -186 C -84 -176 -62 -160 -44 -128 Z",
              "M-112 -186 C -100 -168 -84 -150 -62 -138 C -80 -150 -96 -168 -104 -190 Z",
              "M40 -96 C 70 -90 88 -70 94 -46 C 74 -56 56 -62 40 -70 Z",
              "M94 -46 C 84 -60 70 -70 52 -74 C 70 -64 82 -54 86 -40 Z"),
    "close": ("M-40 -120 C -58 -96 -56 -62 -36 -40 C -30 -64 -30 -96 -40 -120 Z",
              "M-36 -40 C -44 -48 -50 -58 -52 -68 C -46 -60 -40 -54 -34 -50 Z",
              "M44 -116 C 60 -92 58 -62 40 -42 C 34 -66 34 -94 44 -116 Z",
              "M40 -42 C 48 -50 54 -60 56 -70 C 50 -62 44 -56 38 -52 Z"),
    "spread": ("M-40 -96 C -80 -120 -106 -150 -112 -186 C -84 -176 -62 -160 -44 -128 Z",
               "M-112 -186 C -100 -168 -84 -150 -62 -138 C -80 -150 -96 -168 -104 -190 Z",
               "M44 -100 C 84 -124 110 -154 116 -190 C 88 -180 66 -164 48 -132 Z",
               "M116 -190 C 104 -172 88 -154 66 -142 C 84 -154 100 -172 108 -194 Z"),
}


def veve(x, y, s=1.0, flip=False, wings="dance", nervous=False):
    """Vevé, the macaw, dancing: origin at her feet, facing right, one wing up ("close" folds
    both wings, "spread" raises both); nervous knits her brow."""
    near, near_tip, far, far_tip = VEVE_WINGS[wings]
    body = outlined(
        f'<path d="M-18 -40 C -40 -10 -54 30 -50 60 C -36 40 -24 10 -8 -30 Z" fill="{VEVE_BLUE}"/>'
        f'<path d="M-6 -40 C -16 -4 -18 36 -8 66 C 2 38 6 4 8 -34 Z" fill="{VEVE}"/>'
        f'<path d="M-14 -6 L -22 6 M 8 -6 L 16 6" fill="none" stroke-width="5"/>'
        f'<path d="M-44 -80 C -48 -130 -20 -160 14 -158 C 50 -156 62 -124 56 -88 C 50 -50 26 -30 -2 -30 C -28 -30 -42 -50 -44 -80 Z" fill="{VEVE}"/>'
        f'<path d="{near}" fill="{VEVE_YELLOW}"/>'
        f'<path d="{near_tip}" fill="{VEVE_BLUE}"/>'
        f'<path d="{far}" fill="{VEVE_YELLOW}"/>'
        f'<path d="{far_tip}" fill="{VEVE_BLUE}"/>'
        f'<path d="M-22 -150 C -30 -196 0 -224 36 -220 C 72 -216 86 -186 76 -156 C 68 -132 40 -122 14 -124 C -4 -126 -18 -134 -22 -150 Z" fill="{VEVE}"/>'
        f'<path d="M20 -204 C 10 -224 4 -236 8 -246 C 18 -236 26 -224 30 -210 Z" fill="{VEVE}"/>'
        f'<ellipse cx="40" cy="-176" rx="22" ry="20" fill="#ffffff"/>'
        f'<circle cx="42" cy="-178" r="8" fill="{INK}" stroke="none"/><circle cx="45" cy="-181" r="3" fill="#ffffff" stroke="none"/>'
        f'<path d="M62 -176 C 92 -182 102 -156 86 -136 C 84 -148 76 -154 64 -154 Z" fill="#5a4a44"/>'
        f'<path d="M64 -154 C 74 -152 80 -146 80 -140 C 72 -142 66 -144 60 -150 Z" fill="#e8d9c8"/>'
        f'<ellipse cx="26" cy="-150" rx="9" ry="5" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        + (f'<path d="M28 -204 C 36 -200 46 -200 54 -196" fill="none" stroke-width="4"/>' if nervous else "") + "\n")
    return group(body, x, y, s, flip)


JAGUAR_LEGS = {
    # far legs, then near legs: (path of one leg, ...)
    "run": (("M-60 -60 C -80 -40 -100 -26 -118 -22", "M30 -60 C 60 -40 84 -22 104 -26"),
            ("M-40 -58 C -50 -30 -70 -14 -92 -4", "M20 -58 C 44 -36 66 -20 92 -14")),
    "stand": (("M-62 -60 C -70 -40 -76 -22 -80 -8", "M36 -60 C 42 -40 48 -22 52 -8"),
              ("M-40 -58 C -44 -40 -50 -22 -54 -8", "M14 -58 C 18 -40 22 -22 26 -8")),
    # lying down, paws stretched along the ground (the body rests 44 above the origin)
    "lie": (("M-60 -54 C -76 -50 -92 -48 -106 -48", "M36 -54 C 56 -50 76 -48 96 -48"),
            ("M-40 -50 C -56 -46 -72 -44 -86 -44", "M16 -50 C 38 -46 60 -44 84 -44")),
    # standing with the near front paw reaching out, as in a promise, a wave or a gift
    "paw_up": (("M-62 -60 C -70 -40 -76 -22 -80 -8", "M36 -60 C 42 -40 48 -22 52 -8"),
               ("M-40 -58 C -44 -40 -50 -22 -54 -8", "M24 -62 C 70 -58 120 -60 160 -82")),
}


def juju(x, y, s=1.0, flip=False, pose="run", fur=JUJU, fur_shade="#e29b28", asleep=False):
    """Juju, the jaguar cub, running (or standing): origin under her body, facing right.
    Another fur colour draws her grandmother's shape; asleep closes her eye."""
    (far_back, far_front), (near_back, near_front) = JAGUAR_LEGS[pose]
    outer, inner = (24, 15) if pose == "run" else (30, 20)  # standing legs carry her weight
    rosettes = "".join(
        f'<circle cx="{a}" cy="{b}" r="8" fill="none" stroke="{SPOT}" stroke-width="4.5" stroke-dasharray="9 5"/>'
        f'<circle cx="{a}" cy="{b}" r="3" fill="#d98a22" stroke="none"/>'
        for a, b in ((-40, -92), (-6, -100), (26, -90), (-58, -66), (-20, -70), (10, -64)))
    body = outlined(
        f'<path d="M-78 -82 C -110 -92 -126 -124 -116 -150 C -108 -130 -96 -114 -70 -104 Z" fill="{fur}"/>'
        f'<circle cx="-116" cy="-150" r="8" fill="{SPOT}"/>'
        f'<path d="{far_back}" fill="none" stroke-width="{outer}"/>'
        f'<path d="{far_back}" fill="none" stroke="{fur_shade}" stroke-width="{inner}"/>'
        f'<path d="{far_front}" fill="none" stroke-width="{outer}"/>'
        f'<path d="{far_front}" fill="none" stroke="{fur_shade}" stroke-width="{inner}"/>'
        f'<path d="M-84 -80 C -86 -112 -50 -124 -4 -122 C 40 -120 64 -104 62 -78 C 60 -52 30 -44 -10 -44 C -54 -44 -82 -52 -84 -80 Z" fill="{fur}"/>'
        f'<path d="M-50 -52 C -24 -46 14 -46 40 -54" fill="none" stroke="{JUJU_LIGHT}" stroke-width="8"/>'
        + rosettes +
        f'<path d="{near_back}" fill="none" stroke-width="{outer}"/>'
        f'<path d="{near_back}" fill="none" stroke="{fur}" stroke-width="{inner}"/>'
        f'<path d="{near_front}" fill="none" stroke-width="{outer}"/>'
        f'<path d="{near_front}" fill="none" stroke="{fur}" stroke-width="{inner}"/>'
        f'<circle cx="54" cy="-156" r="15" fill="{fur}"/><circle cx="54" cy="-156" r="6" fill="{EAR_PINK}" stroke="none"/>'
        f'<circle cx="112" cy="-150" r="15" fill="{fur}"/><circle cx="112" cy="-150" r="6" fill="{EAR_PINK}" stroke="none"/>'
        f'<path d="M36 -112 C 36 -150 64 -164 92 -162 C 124 -160 140 -140 138 -112 C 136 -84 114 -72 86 -72 C 58 -72 36 -84 36 -112 Z" fill="{fur}"/>'
        f'<path d="M84 -104 C 84 -122 128 -122 130 -104 C 132 -84 116 -78 106 -78 C 94 -78 84 -86 84 -104 Z" fill="{JUJU_LIGHT}"/>'
        f'<path d="M100 -112 C 104 -118 116 -118 118 -112 C 116 -104 104 -104 100 -112 Z" fill="{INK}" stroke-width="2"/>'
        f'<path d="M109 -106 L 109 -96 M 100 -92 C 104 -88 108 -90 109 -96 C 110 -90 116 -88 120 -92" fill="none" stroke-width="3.5"/>'
        + (f'<path d="M67 -124 C 71 -118 81 -118 85 -124" fill="none" stroke-width="4"/>' if asleep else
           f'<circle cx="76" cy="-124" r="8.5" fill="{INK}" stroke="none"/><circle cx="79" cy="-127" r="3.2" fill="#ffffff" stroke="none"/>') +
        f'<circle cx="50" cy="-128" r="4" fill="{SPOT}" stroke="none"/><circle cx="62" cy="-146" r="4" fill="{SPOT}" stroke="none"/>'
        f'<ellipse cx="66" cy="-98" rx="10" ry="6" fill="{BLUSH}" stroke="none" opacity="0.8"/>\n')
    return group(body, x, y, s, flip)


def leaf(x, y, s=1.0, rotate=0, color=LEAF):
    body = outlined(
        f'<path d="M-26 0 C -16 -20 12 -22 28 0 C 12 22 -16 20 -26 0 Z" fill="{color}"/>'
        f'<path d="M-22 0 L 22 0" fill="none" stroke="{LEAF_DARK}" stroke-width="3"/>\n', 3.5)
    return group(body, x, y, s, rotate=rotate)


def characters_sheet():
    """All the friends side by side, to look at while drawing them (not an asset)."""
    body = f'<rect width="1200" height="400" fill="{PAPER}"/>'
    body += dazo(160, 360, 1.2) + sock(330, 300) + sock(380, 300, 1, "#ef5b8f", rotate=8)
    body += veve(560, 360, 1.2) + juju(900, 360, 1.3)
    body += leaf(1100, 200, 1.2, 30)
    return svg(1200, 400, body)


# ---------------------------------------------------------------- stage list pictures (400x300)

STAGE_W, STAGE_H, STAGE_R = 400, 300, 26


def stage_ground(top, color, wave=10):
    """Ground from a wavy line at `top` down to the card's rounded bottom corners."""
    w, h, r = STAGE_W, STAGE_H, STAGE_R
    d = (f"M0 {top} C {w * 0.25} {top - wave} {w * 0.5} {top + wave} {w * 0.75} {top} "
         f"C {w * 0.88} {top - wave * 0.6} {w * 0.95} {top - wave * 0.3} {w} {top} "
         f"L{w} {h - r} A {r} {r} 0 0 1 {w - r} {h} L{r} {h} A {r} {r} 0 0 1 0 {h - r} Z")
    return f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'


def stage_card(name, top, bottom, body):
    defs = linear(name, [(0, top, None), (1, bottom, None)])
    back = f'<rect x="0" y="0" width="{STAGE_W}" height="{STAGE_H}" rx="{STAGE_R}" fill="url(#{name})"/>\n'
    frame = (f'<rect x="3" y="3" width="{STAGE_W - 6}" height="{STAGE_H - 6}" rx="{STAGE_R - 3}" fill="none" '
             f'stroke="{INK}" stroke-width="6"/>\n')
    return svg(STAGE_W, STAGE_H, back + body + frame, defs)


def stage_basquete():
    body = cloud(90, 60, 0.55) + cloud(250, 44, 0.45)
    body += bushes(196)
    body += stage_ground(212, COURT)
    body += f'<path d="M30 232 L370 232" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.9"/>\n'
    body += hoop(352, 276, 0.5)
    body += dotted_arc("M196 116 C 226 40 290 46 312 100", 5, "#ef5b8f")
    body += teo(250, 272, 0.5, flip=False)
    body += nina(110, 272, 0.62, look_up=True, ball_on_nose=True)
    body += sparkle(270, 60, 0.5) + sparkle(330, 40, 0.35)
    return stage_card("bg", SKY_TOP, SKY_LOW, body)


def clothesline():
    line = ('<path d="M40 92 C 140 122 260 122 360 92" fill="none" stroke="#ffffff" stroke-width="4"/>'
            f'<path d="M40 92 C 140 122 260 122 360 92" fill="none" stroke="{INK}" stroke-width="2"/>\n')
    poles = outlined(f'<rect x="30" y="80" width="14" height="140" rx="6" fill="{TRUNK}"/>'
                     f'<rect x="356" y="80" width="14" height="140" rx="6" fill="{TRUNK}"/>\n', 4)
    socks = ""
    for x, color, stripe, turn in ((82, "#ef5b8f", "#ffffff", -6), (128, "#ef5b8f", "#ffffff", 4),
                                   (276, "#ffd23f", "#3a7fe0", -4), (322, "#ffd23f", "#3a7fe0", 6)):
        sag = 92 + 30 * math.sin(math.pi * (x - 40) / 320)
        socks += sock(x, sag + 66, 0.8, color, stripe, turn)
        socks += f'<rect x="{x - 4}" y="{f(sag - 6)}" width="8" height="16" rx="3" fill="#f7e2b5" stroke="{INK}" stroke-width="3"/>'
    return poles + line + socks + "\n"


def stage_dazodoruz():
    body = cloud(210, 46, 0.45)
    body += clothesline()
    body += stage_ground(222, "#9bd8a0")
    body += flower(260, 262, 0.7, "#ffd1e0") + flower(370, 258, 0.6, "#fff3a6")
    body += flower(60, 266, 0.6, "#fff3a6")
    body += sock(302, 272, 0.7, "#b58cf0", "#ffffff", -20) + sock(334, 272, 0.7, "#b58cf0", "#ffffff", 10)
    body += dazo(196, 282, 0.7, arms_up=True)
    body += sparkle(318, 204, 0.5) + sparkle(364, 186, 0.35)
    return stage_card("bg", "#d9c8ff", "#fbefff", body)


def arrow_pad(x, y, s, color, turn):
    """A rounded lane button with an arrow, turned 0 (up), 90 (right), 180 (down) or 270 (left)."""
    arrow = ('<path d="M0 -18 L 18 2 L 7 2 L 7 18 L -7 18 L -7 2 L -18 2 Z" fill="#ffffff" '
             f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round" transform="rotate({turn})"/>')
    body = (f'<rect x="-30" y="-30" width="60" height="60" rx="18" fill="{color}" stroke="{INK}" stroke-width="4.5"/>'
            + arrow + "\n")
    return group(body, x, y, s)


def note(x, y, s=1.0, color="#ffd23f"):
    body = (f'<path d="M0 0 L0 -40 L 22 -48 L 22 -10" fill="none" stroke="{INK}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<path d="M0 0 L0 -40 L 22 -48 L 22 -10" fill="none" stroke="{color}" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<ellipse cx="-8" cy="2" rx="11" ry="8" fill="{color}" stroke="{INK}" stroke-width="4" transform="rotate(-20 -8 2)"/>'
            f'<ellipse cx="14" cy="-8" rx="11" ry="8" fill="{color}" stroke="{INK}" stroke-width="4" transform="rotate(-20 14 -8)"/>\n')
    return group(body, x, y, s)


def stage_veduvad():
    lights = ('<path d="M24 40 C 120 76 280 76 376 40" fill="none" stroke="#2a1a4a" stroke-width="3"/>\n'
              + "".join(f'<circle cx="{f(x)}" cy="{f(40 + 36 * math.sin(math.pi * (x - 24) / 352) - 2)}" r="8" '
                        f'fill="{c}" stroke="{INK}" stroke-width="3"/>'
                        for x, c in zip(range(50, 376, 46), ("#ffd23f", "#ef5b8f", "#7fd6a4", "#3a7fe0",
                                                            "#ffd23f", "#ef5b8f", "#7fd6a4", "#3a7fe0"))) + "\n")
    body = lights
    body += stage_ground(214, "#f3a64a", 6)
    body += ('<path d="M40 226 L 360 226" stroke="#ffd38a" stroke-width="5" stroke-linecap="round"/>\n')
    body += veve(206, 206, 0.62)
    body += note(80, 140, 0.8, "#ffd23f") + note(330, 118, 0.7, "#7fd6a4")
    body += (arrow_pad(90, 262, 0.62, "#ef5b8f", 270) + arrow_pad(163, 262, 0.62, "#3a7fe0", 180)
             + arrow_pad(237, 262, 0.62, "#8acb4f", 0) + arrow_pad(310, 262, 0.62, "#ffd23f", 90))
    return stage_card("bg", "#6a4bb0", "#d98ad0", body)


def stage_runner():
    body = ""
    for x, s_, c in ((40, 1.1, LEAF_DARK), (150, 0.9, LEAF), (270, 1.15, LEAF_DARK), (370, 0.95, LEAF)):
        body += tree(x, 200, s_, c)
    body += bushes(196, "#5fb042", 400)
    body += stage_ground(214, "#d9a66a", 8)
    body += '<path d="M30 246 C 130 236 270 256 370 244" fill="none" stroke="#c28a4e" stroke-width="6" stroke-linecap="round"/>\n'
    body += leaf(280, 120, 0.8, -20) + leaf(330, 160, 0.7, 25, "#a6d64a") + leaf(370, 104, 0.6, 50, "#e3a13a")
    body += leaf(236, 78, 0.6, -40, "#a6d64a")
    body += motion_lines(70, 204, 0.6)
    body += juju(180, 262, 0.85)
    return stage_card("bg", "#bfe8a8", "#f2fbdc", body)


# ---------------------------------------------------------------- language flags (300x200)
# Simplified, friendly flags: plain colour fields, no emblems or writing.

FLAG_W, FLAG_H, FLAG_R = 300, 200, 28


def rounded_polygon(x, y, w, h, r, steps=10):
    points = []
    for cx, cy, start in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90),
                          (x + r, y + r, 180)):
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def clip_convex(subject, clip):
    """The part of a polygon inside a convex clockwise polygon (screen coordinates)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = subject
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        points, out = out, []
        for j in range(len(points)):
            p, q = points[j], points[(j + 1) % len(points)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross(p, q, a, b))
        if not out:
            break
    return out


def polygon(points, fill, extra=""):
    if not points:
        return ""
    d = "M" + " L".join(f"{f(round(px, 2))} {f(round(py, 2))}" for px, py in points) + " Z"
    return f'<path d="{d}" fill="{fill}"{extra}/>\n'


def flag_card(parts, shine=True):
    """Flag parts (polygons and colours) clipped to one rounded card with the dark outline."""
    card = rounded_polygon(6, 6, FLAG_W - 12, FLAG_H - 12, FLAG_R)
    body = ""
    for points, color in parts:
        body += polygon(clip_convex(points, card), color)
    if shine:
        body += polygon(clip_convex([(6, 6), (FLAG_W, 6), (FLAG_W, 40), (6, 70)], card), "#ffffff",
                        ' opacity="0.18"')
    body += (f'<rect x="6" y="6" width="{FLAG_W - 12}" height="{FLAG_H - 12}" rx="{FLAG_R}" fill="none" '
             f'stroke="{INK}" stroke-width="7"/>\n')
    return svg(FLAG_W, FLAG_H, body)


def rect_points(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def band_points(a, b, width):
    """A straight band of a given width from point a to point b, made long enough to cross the card."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy * width / 2, ux * width / 2
    a = (a[0] - ux * 60, a[1] - uy * 60)
    b = (b[0] + ux * 60, b[1] + uy * 60)
    return [(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)]


def flag_portugues():
    w, h = FLAG_W, FLAG_H
    parts = [(rect_points(0, 0, w, h), "#2fa84f"),
             ([(w / 2, 28), (w - 30, h / 2), (w / 2, h - 28), (30, h / 2)], "#ffd23f")]
    body = flag_card(parts)
    globe = (f'<circle cx="{w / 2}" cy="{h / 2}" r="46" fill="#2a4fa8" stroke="{INK}" stroke-width="4"/>'
             f'<path d="M{w / 2 - 46} {h / 2 - 6} C {w / 2 - 20} {h / 2 - 22} {w / 2 + 20} {h / 2 - 18} {w / 2 + 45} {h / 2 + 8}" '
             f'fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
             + "".join(f'<circle cx="{w / 2 + dx}" cy="{h / 2 + dy}" r="3.5" fill="#ffffff"/>'
                       for dx, dy in ((-18, 16), (0, 24), (16, 14), (6, 34), (-6, 6), (26, 28))) + "\n")
    rhombus = (f'<path d="M{w / 2} 28 L{w - 30} {h / 2} L{w / 2} {h - 28} L30 {h / 2} Z" fill="none" '
               f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    return body.replace("</svg>", rhombus + globe + "</svg>")


def flag_english():
    w, h = FLAG_W, FLAG_H
    parts = [(rect_points(0, 0, w, h), "#2a4fa8"),
             (band_points((0, 0), (w, h), 40), "#ffffff"), (band_points((w, 0), (0, h), 40), "#ffffff"),
             (band_points((0, 0), (w, h), 14), "#e03a3e"), (band_points((w, 0), (0, h), 14), "#e03a3e"),
             (rect_points(w / 2 - 30, 0, 60, h), "#ffffff"), (rect_points(0, h / 2 - 30, w, 60), "#ffffff"),
             (rect_points(w / 2 - 18, 0, 36, h), "#e03a3e"), (rect_points(0, h / 2 - 18, w, 36), "#e03a3e")]
    return flag_card(parts)


def flag_espanol():
    w, h = FLAG_W, FLAG_H
    parts = [(rect_points(0, 0, w, h), "#d9342b"), (rect_points(0, h / 4, w, h / 2), "#ffc82c")]
    return flag_card(parts)


# ---------------------------------------------------------------- interface pieces


def button(color, lip, shine="#ffffff", w=360, h=120):
    """A pill button drawn at its natural size; stretch it only along its length."""
    r = (h - 16) / 2
    return svg(w, h,
               f'<rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="{r}" fill="{lip}" stroke="{INK}" stroke-width="6"/>\n'
               f'<rect x="6" y="6" width="{w - 12}" height="{h - 22}" rx="{r}" fill="{color}" stroke="{INK}" stroke-width="6"/>\n'
               f'<rect x="{r}" y="16" width="{w - 2 * r}" height="14" rx="7" fill="{shine}" opacity="0.35"/>\n')


def panel():
    w, h = 800, 560
    return svg(w, h,
               f'<rect x="8" y="16" width="{w - 16}" height="{h - 22}" rx="44" fill="#000000" opacity="0.12"/>\n'
               f'<rect x="6" y="6" width="{w - 12}" height="{h - 18}" rx="44" fill="#fff8ea" stroke="{INK}" stroke-width="7"/>\n'
               f'<rect x="30" y="30" width="{w - 60}" height="{h - 66}" rx="28" fill="none" stroke="{PAPER_EDGE}" '
               f'stroke-width="5" stroke-dasharray="16 12" stroke-linecap="round"/>\n')


def paper_page(spine_left=True):
    """One book page: paper with the shade of the spine on one side and page edges on the other."""
    w, h = 600, 700
    if spine_left:
        shade = linear("spine", [(0, "#d9c29a", "0.9"), (0.08, "#f3e6c8", "0.6"), (0.2, PAPER, "0")],
                       "0%", "0%", "100%", "0%")
        edges = "".join(f'<path d="M{w - 4 - 5 * i} 10 L{w - 4 - 5 * i} {h - 10}" stroke="{PAPER_EDGE}" stroke-width="2"/>'
                        for i in range(3))
    else:
        shade = linear("spine", [(0.8, PAPER, "0"), (0.92, "#f3e6c8", "0.6"), (1, "#d9c29a", "0.9")],
                       "0%", "0%", "100%", "0%")
        edges = "".join(f'<path d="M{4 + 5 * i} 10 L{4 + 5 * i} {h - 10}" stroke="{PAPER_EDGE}" stroke-width="2"/>'
                        for i in range(3))
    grain = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e8d5ae" opacity="0.35"/>'
                    for x, y, r in ((120, 90, 3), (430, 160, 2), (260, 330, 2.5), (510, 520, 3), (90, 610, 2),
                                    (350, 640, 2.5), (200, 480, 2), (470, 300, 2)))
    return svg(w, h,
               f'<rect x="0" y="0" width="{w}" height="{h}" fill="{PAPER}"/>\n'
               f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#spine)"/>\n'
               + grain + "\n" + edges + "\n"
               f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" fill="none" stroke="{PAPER_EDGE}" stroke-width="3"/>\n',
               shade)


def answer_card(border, tab):
    w, h = 340, 200
    dots = "".join(f'<circle cx="{w / 2 + dx}" cy="28" r="5" fill="{tab}"/>' for dx in (-18, 0, 18))
    return svg(w, h,
               f'<rect x="10" y="18" width="{w - 20}" height="{h - 24}" rx="30" fill="#000000" opacity="0.14"/>\n'
               f'<rect x="6" y="6" width="{w - 16}" height="{h - 22}" rx="30" fill="{border}" stroke="{INK}" stroke-width="6"/>\n'
               f'<rect x="20" y="46" width="{w - 44}" height="{h - 76}" rx="18" fill="#fffaf0" stroke="{INK}" stroke-width="4"/>\n'
               + dots + "\n")


def round_button(color, lip, inner):
    w = h = 120
    return svg(w, h,
               f'<circle cx="60" cy="66" r="52" fill="{lip}" stroke="{INK}" stroke-width="6"/>\n'
               f'<circle cx="60" cy="58" r="52" fill="{color}" stroke="{INK}" stroke-width="6"/>\n'
               f'<path d="M32 36 C 42 22 62 18 76 22" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.4"/>\n'
               + inner)


def arrow_button():
    d = "M38 50 L62 50 L62 34 L88 58 L62 82 L62 66 L38 66 Z"
    return round_button("#f7a23b", "#d9822a",
                        f'<path d="{d}" fill="#ffffff" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')


def resume_button():
    """Go on from where the reader was: a big play triangle on green."""
    d = "M46 32 L90 58 L46 84 Z"
    return round_button("#8acb4f", "#5fa83a",
                        f'<path d="{d}" fill="#ffffff" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')


def restart_button():
    """Back to the first page: a bar and a triangle pointing to it, on orange."""
    bar = '<rect x="32" y="34" width="14" height="48" rx="4"'
    d = "M86 34 L86 82 L50 58 Z"
    return round_button("#f7a23b", "#d9822a",
                        f'{bar} fill="#ffffff" stroke="{INK}" stroke-width="5"/>\n'
                        f'<path d="{d}" fill="#ffffff" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n')


def close_button():
    x = (f'<path d="M42 40 L78 76 M78 40 L42 76" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
         f'<path d="M42 40 L78 76 M78 40 L42 76" stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>\n')
    return round_button("#ef5b6b", "#c93f4f", x)


def blank_card(w, h, pad=6):
    """The decision marker: a small empty card with three dots where the answer will go."""
    r = (h - 2 * pad) * 0.32
    dot_r = h * 0.085
    dots = "".join(f'<circle cx="{f(w / 2 + dx * dot_r * 3)}" cy="{f(h / 2)}" r="{f(dot_r)}" fill="#ef5b8f" stroke="{INK}" stroke-width="2.5"/>'
                   for dx in (-1, 0, 1))
    return svg(w, h,
               f'<rect x="{pad}" y="{pad}" width="{w - 2 * pad}" height="{h - 2 * pad}" rx="{f(r)}" fill="#fffaf0" '
               f'stroke="{INK}" stroke-width="4"/>\n'
               f'<rect x="{pad + 8}" y="{pad + 8}" width="{w - 2 * pad - 16}" height="{h - 2 * pad - 16}" rx="{f(r * 0.7)}" '
               f'fill="none" stroke="#f4b6cd" stroke-width="3" stroke-dasharray="7 6" stroke-linecap="round"/>\n'
               + dots + "\n")


def star(w=128):
    d = star_path(64, 68, 56, 26, 5)
    return svg(w, w,
               f'<path d="{d}" fill="#e7a91c" stroke="{INK}" stroke-width="6" stroke-linejoin="round" transform="translate(0 4)"/>\n'
               f'<path d="{d}" fill="#ffd23f" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
               f'<path d="M44 64 C 48 58 52 55 57 53" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>\n'
               f'<circle cx="52" cy="70" r="5" fill="{INK}"/><circle cx="76" cy="70" r="5" fill="{INK}"/>\n'
               f'<path d="M56 82 C 60 88 68 88 72 82" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n')


# ---------------------------------------------------------------- the program's own pictures


def open_book(cx, top, w, h, cover="#ef5b8f", cover_dark="#c93f6f"):
    """An open book seen from the front: two paper pages bowed at the spine over a cover."""
    half, sag = w / 2, h * 0.08
    left = (f"M{f(cx)} {f(top + sag)} C {f(cx - half * 0.4)} {f(top - sag)} {f(cx - half * 0.8)} {f(top - sag)} "
            f"{f(cx - half)} {f(top)} L{f(cx - half)} {f(top + h)} C {f(cx - half * 0.8)} {f(top + h - 2 * sag)} "
            f"{f(cx - half * 0.4)} {f(top + h - 2 * sag)} {f(cx)} {f(top + h)} Z")
    right = (f"M{f(cx)} {f(top + sag)} C {f(cx + half * 0.4)} {f(top - sag)} {f(cx + half * 0.8)} {f(top - sag)} "
             f"{f(cx + half)} {f(top)} L{f(cx + half)} {f(top + h)} C {f(cx + half * 0.8)} {f(top + h - 2 * sag)} "
             f"{f(cx + half * 0.4)} {f(top + h - 2 * sag)} {f(cx)} {f(top + h)} Z")
    lines = "".join(
        f'<path d="M{f(cx + side * half * 0.18)} {f(top + h * y)} L{f(cx + side * half * 0.82)} {f(top + h * y - sag * 0.6)}" '
        f'stroke="{PAPER_EDGE}" stroke-width="{f(h * 0.045)}" stroke-linecap="round"/>'
        for side in (-1, 1) for y in (0.42, 0.6, 0.78))
    return (f'<rect x="{f(cx - half - w * 0.04)}" y="{f(top + h * 0.08)}" width="{f(w * 1.08)}" height="{f(h * 1.0)}" '
            f'rx="{f(h * 0.08)}" fill="{cover_dark}" stroke="{INK}" stroke-width="{f(w * 0.025)}"/>\n'
            + outlined(f'<path d="{left}" fill="{PAPER}"/><path d="{right}" fill="{PAPER}"/>', f(w * 0.025))
            + lines + "\n")


def program_icon():
    """The storybook's icon on a desktop: an open book with a smiling star over it."""
    w = 256
    defs = linear("icon_sky", [(0, SKY_TOP, None), (1, SKY_LOW, None)])
    star_d = star_path(128, 78, 50, 23, 5)
    body = (f'<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#icon_sky)" stroke="{INK}" stroke-width="8"/>\n'
            f'<path d="M8 190 C 70 170 180 176 248 196 L248 196 L248 196 C 248 224 226 248 196 248 L60 248 '
            f'C 30 248 8 224 8 196 Z" fill="{GRASS}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
            + open_book(128, 126, 176, 84)
            + f'<path d="{star_d}" fill="{SUN}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
            f'<circle cx="117" cy="80" r="5" fill="{INK}"/><circle cx="139" cy="80" r="5" fill="{INK}"/>\n'
            f'<path d="M119 92 C 124 98 132 98 137 92" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
            + sparkle(56, 60, 0.9) + sparkle(204, 52, 0.7))
    return svg(w, w, body, defs)


def device(cx, cy, long_side, upright, screen, body="#5b6fa8", glass=SKY_LOW):
    """A rounded phone or tablet, upright or on its side, with `screen` drawn inside it."""
    w, h = (long_side * 0.56, long_side) if upright else (long_side, long_side * 0.56)
    x, y, r = cx - w / 2, cy - h / 2, long_side * 0.09
    inset = long_side * 0.06
    return (f'<rect x="{f(x)}" y="{f(y + 8)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="#000000" opacity="0.14"/>\n'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{body}" stroke="{INK}" stroke-width="8"/>\n'
            f'<rect x="{f(x + inset)}" y="{f(y + inset)}" width="{f(w - 2 * inset)}" height="{f(h - 2 * inset)}" '
            f'rx="{f(r * 0.5)}" fill="{glass}" stroke="{INK}" stroke-width="5"/>\n'
            + screen(cx, cy, w - 2 * inset, h - 2 * inset))


def turn_device():
    """Shown while the screen stands upright: the device turning onto its side, where the book fits."""
    w, h = 640, 640
    # The upright device in paler colours: the way it is held now, not the way to hold it.
    tilted = device(200, 300, 250, True,
                    lambda cx, cy, sw, sh: open_book(cx, cy - sh * 0.1, sw * 0.7, sw * 0.3, "#f4b6cd", "#e89ab6"),
                    "#b9c3e0", "#eef6fa")
    turned = device(462, 360, 250, False, lambda cx, cy, sw, sh: open_book(cx, cy - sh * 0.22, sw * 0.62, sh * 0.5))
    arc = "M170 120 C 260 40 420 60 470 180"
    arrow = (f'<path d="{arc}" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>\n'
             f'<path d="{arc}" fill="none" stroke="{SUN}" stroke-width="14" stroke-linecap="round"/>\n'
             f'<path d="M440 176 L486 214 L500 152 Z" fill="{SUN}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n')
    body = (f'<circle cx="320" cy="330" r="300" fill="#fff8ea" stroke="{INK}" stroke-width="8"/>\n'
            + tilted + turned + arrow
            + sparkle(560, 520, 1.1) + sparkle(96, 520, 0.8))
    return svg(w, h, body)


def hand():
    """The hand that shows a game's gesture once: a pointing finger, its tip at (55, 6) of 120 x 160,
    with a soft ring where it touches."""
    finger = ('<path d="M45 18 C 45 2 65 2 65 18 L 65 66 C 66 56 81 56 82 66 L 82 74 C 83 64 98 64 99 74 '
              'L 99 82 C 100 74 113 75 113 86 L 113 118 C 113 142 96 156 74 156 L 64 156 C 44 156 30 146 24 128 '
              'L 12 98 C 8 86 22 80 30 90 L 45 108 Z" fill="#ffd2ad"/>\n'
              '<path d="M65 74 L 65 92 M 82 78 L 82 94 M 99 84 L 99 98" fill="none"/>\n')
    ring = '<circle cx="55" cy="10" r="9" fill="#ffffff" opacity="0.7"/>\n'
    return svg(120, 160, ring + outlined(finger, 5))


PICTURES = {
    "pictures/storybook/basquete/book1_spread1.svg": spread1,
    "pictures/storybook/basquete/book1_spread2.svg": spread2,
    "pictures/storybook/basquete/book1_spread3.svg": spread3,
    "pictures/storybook/basquete/book1_spread4.svg": spread4,
    "pictures/stages/Basquete.svg": stage_basquete,
    "pictures/stages/Dazodoruz.svg": stage_dazodoruz,
    "pictures/stages/Veduvad.svg": stage_veduvad,
    "pictures/stages/Runner.svg": stage_runner,
    "pictures/flags/Portugues.svg": flag_portugues,
    "pictures/flags/English.svg": flag_english,
    "pictures/flags/Espanol.svg": flag_espanol,
    "pictures/ui/button.svg": lambda: button("#f7a23b", "#d9822a"),
    "pictures/ui/button_green.svg": lambda: button("#8acb4f", "#5fa83a"),
    "pictures/ui/panel.svg": panel,
    "pictures/ui/paper_page.svg": lambda: paper_page(True),
    "pictures/ui/paper_page_left.svg": lambda: paper_page(False),
    "pictures/ui/answer_card.svg": lambda: answer_card("#ffd23f", "#e7a91c"),
    "pictures/ui/answer_card_alt.svg": lambda: answer_card("#7fd6c8", "#3fb6a8"),
    "pictures/ui/arrow.svg": arrow_button,
    "pictures/ui/close.svg": close_button,
    "pictures/ui/resume.svg": resume_button,
    "pictures/ui/restart.svg": restart_button,
    "pictures/ui/retb.svg": lambda: blank_card(144, 96),
    "pictures/ui/star.svg": star,
    "pictures/ui/hand.svg": hand,
    "sprite_sheets/RetBTMP.svg": lambda: blank_card(144, 96),
    "pictures/program/icon.svg": program_icon,
    "pictures/program/turn_device.svg": turn_device,
}


# PNG copies made from the SVGs above with ImageMagick (the demo needs one PNG).
PNG_COPIES = {"pictures/ui/star.png": "pictures/ui/star.svg"}


def main(names):
    for relative, draw in PICTURES.items():
        if names and not any(n in relative for n in names):
            continue
        print(write(relative, draw()))
    for png, source in PNG_COPIES.items():
        if names and not any(n in png for n in names):
            continue
        # 8-bit RGBA keeps the file small and readable by every PNG decoder.
        subprocess.run(["convert", "-background", "none", os.path.join(ASSETS, source), "-depth", "8", "-strip",
                        "-define", "png:exclude-chunk=date,time",
                        "PNG32:" + os.path.join(ASSETS, png)], check=True)
        print(os.path.join(ASSETS, png))


if __name__ == "__main__":
    main(sys.argv[1:])
