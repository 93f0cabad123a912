"""Drawing pieces that the book spreads of several stories share: skies at other
times of day, the moon and stars, bunting, hearts, confetti, gusts of wind and
fireflies. Built on the pieces of pictures.py and drawn in the same style."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import BLUSH, INK, PAPER, f, group, linear, outlined, radial, star_path, svg, write  # noqa: E402

SPREAD_W, SPREAD_H = 1000, 700


def gradient_sky(name, stops):
    """A full-spread sky from top to bottom through the given (offset, colour) stops."""
    return (linear(name, [(o, c, None) for o, c in stops]),
            f'<rect x="0" y="0" width="{SPREAD_W}" height="{SPREAD_H}" fill="url(#{name})"/>\n')


def morning_sky(name="morning"):
    return gradient_sky(name, [(0, "#a8e0fa"), (0.6, "#e4f6fd"), (1, "#fff6dc")])


def dusk_sky(name="dusk"):
    return gradient_sky(name, [(0, "#6a4bb0"), (0.45, "#d98ad0"), (0.8, "#ffb98a"), (1, "#ffe3b0")])


def night_sky(name="night"):
    return gradient_sky(name, [(0, "#1f2a5c"), (0.6, "#3b3f86"), (1, "#6a5aa8")])


def moon(x, y, r=40):
    """A friendly crescent-lit full moon with a soft halo."""
    glow = radial("moonglow", [(0, "#fff6c8", "0.7"), (1, "#fff6c8", "0")])
    body = (f'<circle r="{f(r * 2.2)}" fill="url(#moonglow)" stroke="none"/>\n'
            + outlined(f'<circle r="{f(r)}" fill="#fff3b8"/>'
                       f'<circle cx="{f(-r * 0.3)}" cy="{f(-r * 0.2)}" r="{f(r * 0.16)}" fill="#f1dd8c" stroke="none"/>'
                       f'<circle cx="{f(r * 0.35)}" cy="{f(r * 0.3)}" r="{f(r * 0.12)}" fill="#f1dd8c" stroke="none"/>\n', 4))
    return glow, group(body, x, y)


def twinkle(x, y, s=1.0, color="#fff3a6"):
    return group(f'<path d="{star_path(0, 0, 12, 5)}" fill="{color}" stroke="{INK}" stroke-width="2.5" '
                 f'stroke-linejoin="round"/>\n', x, y, s)


def star_field(points, s=1.0):
    return "".join(twinkle(x, y, s * (0.6 + 0.4 * ((i * 7) % 3) / 2)) for i, (x, y) in enumerate(points))


def bunting(x0, y0, x1, y1, sag=40, colors=("#ef5b8f", "#ffd23f", "#3fb6a8", "#f47a20", "#3a7fe0")):
    """A string of little triangle flags hanging between two points."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag
    body = (f'<path d="M{f(x0)} {f(y0)} Q {f(mx)} {f(my + sag)} {f(x1)} {f(y1)}" fill="none" stroke="{INK}" '
            f'stroke-width="3"/>\n')
    count = max(3, int(abs(x1 - x0) / 46))
    for i in range(1, count):
        t = i / count
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (my + sag) + t * t * y1
        color = colors[i % len(colors)]
        body += (f'<path d="M{f(px - 15)} {f(py)} L{f(px + 15)} {f(py)} L{f(px)} {f(py + 30)} Z" fill="{color}" '
                 f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    return body + "\n"


def heart(x, y, s=1.0, color="#ef5b8f"):
    d = "M0 12 C -26 -6 -30 -26 -16 -32 C -8 -36 -2 -30 0 -24 C 2 -30 8 -36 16 -32 C 30 -26 26 -6 0 12 Z"
    return group(f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="M-14 -22 C -12 -26 -8 -27 -5 -25" fill="none" stroke="#ffffff" stroke-width="3.5" '
                 f'stroke-linecap="round" opacity="0.7"/>\n', x, y, s)


def confetti(pieces):
    """Little rounded bits of paper: (x, y, turn, colour)."""
    return "".join(f'<rect x="-9" y="-4" width="18" height="8" rx="3" fill="{c}" stroke="{INK}" stroke-width="2" '
                   f'transform="translate({f(x)} {f(y)}) rotate({f(t)})"/>' for x, y, t, c in pieces) + "\n"


def gust(x, y, s=1.0, flip=False):
    """Curly lines of a strong wind blowing to the right."""
    body = (f'<path d="M-90 -20 C -40 -30 20 -30 50 -30 C 80 -30 86 -56 64 -60 C 50 -62 44 -48 54 -42" '
            f'fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M-110 10 C -40 4 40 4 80 4" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M-70 38 C -20 34 30 36 50 38 C 72 40 76 64 56 66 C 44 66 40 56 46 50" fill="none" '
            f'stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>\n')
    outline = body.replace('stroke="#ffffff" stroke-width="9"', f'stroke="{INK}" stroke-width="15"')
    return group(outline + body, x, y, s, flip)


def firefly(x, y, s=1.0):
    """A little glowing firefly: soft light, a round body and two wings."""
    body = (f'<circle r="30" fill="url(#flyglow)" stroke="none"/>\n'
            + outlined(f'<ellipse cx="-6" cy="-10" rx="9" ry="6" fill="#ffffff" opacity="0.85" transform="rotate(-30 -6 -10)"/>'
                       f'<ellipse cx="6" cy="-10" rx="9" ry="6" fill="#ffffff" opacity="0.85" transform="rotate(30 6 -10)"/>'
                       f'<circle cx="0" cy="2" r="8" fill="#fff27a"/>'
                       f'<circle cx="0" cy="-7" r="5" fill="#5a4a44"/>\n', 2.5))
    return group(body, x, y, s)


FIREFLY_GLOW = radial("flyglow", [(0, "#fff7a0", "0.9"), (0.4, "#fff27a", "0.45"), (1, "#fff27a", "0")])


def fireflies(points, s=1.0):
    return "".join(firefly(x, y, s) for x, y in points)


def small_bird(x, y, s=1.0, flip=False, sad=False, wings_up=False, colors=("#b88a5c", "#7d5634", "#a9a39c", None),
               stripes=False):
    """A little round bird: origin at its feet, facing right. Colours: body, wing and tail, head,
    collar (None for none); stripes draws the dark cap line of a sparrow."""
    feathers, dark, head, collar = colors
    wing = ("M-18 -50 C -40 -60 -58 -84 -56 -104 C -36 -96 -14 -74 -2 -50 Z" if wings_up
            else "M-26 -50 C -10 -64 16 -58 20 -40 C 4 -32 -16 -36 -26 -50 Z")
    mouth = "M40 -58 C 44 -60 48 -60 50 -58" if sad else ""
    eye = (f'<circle cx="27" cy="-73" r="4.5" fill="{INK}" stroke="none"/>'
           f'<circle cx="28.5" cy="-74.5" r="1.6" fill="#ffffff" stroke="none"/>')
    brow = f'<path d="M20 -84 C 24 -86 30 -86 34 -82" fill="none" stroke-width="2.5"/>' if sad else ""
    body = outlined(
        f'<path d="M-6 -16 L -8 0 M 6 -16 L 8 0 M -14 0 L -2 0 M 2 0 L 14 0" fill="none" stroke="#d9884a" stroke-width="4"/>'
        f'<path d="M-26 -42 L -66 -62 L -62 -40 Z" fill="{dark}"/>'
        f'<ellipse cx="0" cy="-38" rx="32" ry="25" fill="{feathers}"/>'
        f'<ellipse cx="9" cy="-32" rx="19" ry="14" fill="#f2e8d8" stroke="none"/>'
        f'<path d="{wing}" fill="{dark}"/>'
        f'<path d="M-14 -50 C -6 -54 4 -52 10 -46" fill="none" stroke="#e8c9a0" stroke-width="3"/>'
        f'<circle cx="20" cy="-70" r="20" fill="{head}"/>'
        f'<path d="M8 -88 C 10 -98 18 -100 22 -92 C 26 -100 34 -98 32 -88" fill="{head}"/>'
        + (f'<path d="M6 -80 C 14 -86 24 -86 34 -80" fill="none" stroke="{INK}" stroke-width="3"/>' if stripes else "")
        + (f'<path d="M2 -56 C 14 -48 30 -48 38 -58" fill="none" stroke="{collar}" stroke-width="8"/>' if collar else "")
        + eye + brow +
        f'<path d="M38 -74 L 54 -69 L 38 -63 Z" fill="#5a4a44"/>'
        f'<ellipse cx="24" cy="-62" rx="5" ry="3" fill="{BLUSH}" stroke="none" opacity="0.8"/>'
        + (f'<path d="{mouth}" fill="none" stroke-width="2"/>' if mouth else "") + "\n", 3.5)
    return group(body, x, y, s, flip)


def lantern(x, y, color="#ffd23f", cord=40):
    """A round paper lantern hanging on a cord, glowing softly."""
    body = (f'<path d="M0 {-cord} L0 -26" stroke="{INK}" stroke-width="3"/>'
            f'<circle r="34" fill="{color}" opacity="0.25"/>'
            + outlined(f'<ellipse rx="22" ry="24" fill="{color}"/>'
                       f'<path d="M-10 -22 C -16 -8 -16 8 -10 22 M 10 -22 C 16 -8 16 8 10 22" fill="none" stroke-width="2.5"/>'
                       f'<rect x="-9" y="-30" width="18" height="8" rx="3" fill="#5a4a44"/>'
                       f'<rect x="-9" y="22" width="18" height="8" rx="3" fill="#5a4a44"/>\n', 3.5))
    return group(body, x, y)


def spread_svg(body, defs=""):
    return svg(SPREAD_W, SPREAD_H, body, defs)


def arc_points(cx, cy, r, start, end, count):
    """Points spread evenly on a circle arc, angles in degrees."""
    out = []
    for i in range(count):
        a = math.radians(start + (end - start) * i / max(1, count - 1))
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def write_all(pictures, names):
    """Writes the pictures whose path contains one of the names (all when none are given)."""
    for relative, draw in pictures.items():
        if names and not any(n in relative for n in names):
            continue
        print(write(relative, draw()))


__all__ = ["PAPER", "SPREAD_W", "SPREAD_H", "gradient_sky", "morning_sky", "dusk_sky", "night_sky", "moon",
           "twinkle", "star_field", "bunting", "heart", "confetti", "gust", "firefly", "FIREFLY_GLOW", "fireflies",
           "small_bird", "lantern", "spread_svg", "arc_points", "write_all"]
