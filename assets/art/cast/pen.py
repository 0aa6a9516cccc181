"""The pen that the characters and the scenery are drawn with: outlined, two-tone shapes lit from the upper left.

Every function returns a piece of SVG that carries its own definitions, so pieces can be joined in any order.
"""

import math
import zlib

INK = "#3A2414"
GOLD = "#FFC93C"
RED = "#E0453A"
WHITE = "#FFFDF6"
WOOD = "#C58443"
STEEL = "#DCE8EF"
_SHADOW = "#4A1840"
_EVERYWHERE = "M-999-999H1999V1999H-999z"


def _id(*content):
    return f"p{zlib.crc32(repr(content).encode()):08x}"


def mix(colour, other, share):
    """`colour` moved towards `other` by `share` (0 to 1)."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def oval(x, y, rx, ry=None):
    """The path of an ellipse."""
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0z"


def box(x, y, width, height, r=0):
    """The path of a rectangle with rounded corners."""
    across, down, arc = width - 2 * r, height - 2 * r, f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{across:g}{arc} {r:g} {r:g}v{down:g}{arc} {-r:g} {r:g}"
            f"h{-across:g}{arc} {-r:g} {-r:g}v{-down:g}{arc} {r:g} {-r:g}z")


def star(x, y, radius, points=5, waist=0.5):
    """The path of a star with a point at the top."""
    corners = []
    for i in range(2 * points):
        reach, angle = radius * (waist if i % 2 else 1), math.pi * i / points
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "z"


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" stroke="none" fill-opacity="{opacity:g}"/>'


def line(path, colour=INK, width=2.5, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-opacity="{opacity:g}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def dotted(path, colour, width):
    return f'<g stroke-dasharray="1 {width * 2.7:g}">{line(path, colour, width)}</g>'


def inked(path, colour, width=2):
    """A plain outlined shape, for details too small to shade."""
    return flat(path, colour) + line(path, INK, width)


def tube(path, colour, width, outline=2.2):
    """An outlined stroke: a limb, a rope, a pole."""
    return line(path, INK, width + 2 * outline) + line(path, colour, width)


def clipped(path, *pieces):
    name = _id(path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(pieces)}</g>'


def solid(path, colour, depth=4, inside="", width=2.5, ink=INK):
    """An outlined shape with a shadow `depth` deep at its lower right, a rim of light, and `inside` painted on it."""
    def rim(shift, tint, opacity):
        return (f'<path d="{_EVERYWHERE}{path}" transform="translate({shift * 0.8:g} {shift:g})" fill-rule="evenodd" '
                f'fill="{tint}" stroke="none" fill-opacity="{opacity}"/>')

    shading = rim(-depth - width / 2, _SHADOW, 0.22) + rim(depth * 0.4 + width / 2, "#FFF", 0.3)
    return flat(path, colour) + clipped(path, inside, shading) + (line(path, ink, width) if width else "")


def _stops(colours):
    """Gradient stops from colours, spread evenly, or from (offset, colour[, opacity]) tuples."""
    stops = [c if isinstance(c, tuple) else (i / (len(colours) - 1), c) for i, c in enumerate(colours)]
    return "".join(f'<stop offset="{offset:g}" stop-color="{colour}" stop-opacity="{rest[0] if rest else 1}"/>'
                   for offset, colour, *rest in stops)


def wash(path, *colours, across=False):
    """A shape filled with a gradient that runs downwards, or from left to right."""
    name, direction = _id(colours, across), 'x2="1" y2="0"' if across else 'x2="0" y2="1"'
    return f'<linearGradient id="{name}" {direction}>{_stops(colours)}</linearGradient>' + flat(path, f"url(#{name})")


def glow(x, y, radius, colour, opacity=0.8):
    name = _id(colour, opacity)
    stops = _stops([(0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0)])
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + flat(oval(x, y, radius), f"url(#{name})")


def at(x, y, *pieces, scale=1, turn=0, flip=False, opacity=1):
    """The pieces with their origin moved to (x, y), scaled, turned clockwise in degrees and mirrored."""
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({-scale if flip else scale:g} {scale:g})"
    fade = f' opacity="{opacity:g}"' if opacity < 1 else ""
    return f'<g transform="{transform}"{fade}>{"".join(pieces)}</g>'


def pair(*pieces):
    """The pieces and their mirror image about x = 0."""
    return "".join(pieces) + at(0, 0, *pieces, flip=True)


def scatter(piece, *places):
    """One piece at several (x, y[, scale]) places; a negative scale mirrors it."""
    sized = [(*place, 1)[:3] for place in places]
    return "".join(at(x, y, piece, scale=abs(scale), flip=scale < 0) for x, y, scale in sized)


def tinted(colour, share, *pieces):
    """The pieces moved towards one colour: haze over far things, night, or a silhouette."""
    red, green, blue = (channel / 255 * share for channel in bytes.fromhex(colour[1:]))
    name, keep = _id(colour, share), 1 - share
    matrix = f"{keep:g} 0 0 0 {red:.3f} 0 {keep:g} 0 0 {green:.3f} 0 0 {keep:g} 0 {blue:.3f} 0 0 0 1 0"
    return (f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="{matrix}"/></filter>'
            f'<g filter="url(#{name})">{"".join(pieces)}</g>')


def sparkle(x, y, size, colour="#FFF"):
    return at(x, y, flat("M0-8Q1-1 8 0Q1 1 0 8Q-1 1-8 0Q-1-1 0-8z", colour), scale=size / 8)


def rays(x, y, reach, colour, opacity, count=14):
    """A sunburst that fades with distance."""
    def tip(step):
        return f"{reach * math.sin(math.pi * step / count):.1f} {reach * math.cos(math.pi * step / count):.1f}"

    beams = "".join(f"M0 0L{tip(2 * i)}L{tip(2 * i + 1)}z" for i in range(count))
    return at(x, y, clipped(beams, glow(0, 0, reach, colour, opacity)))


def spine(points, steps=8):
    """A smooth curve through the points, as (x, y, normal x, normal y, share of the way) samples."""
    padded = [complex(*p) for p in (points[0], *points, points[-1])]
    curve = [b + (c - a) * t / 2 + (2 * a - 5 * b + 4 * c - d) * t * t / 2 + (3 * b - a - 3 * c + d) * t ** 3 / 2
             for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
             for t in (i / steps for i in range(steps))]
    curve.append(padded[-1])
    last = len(curve) - 1
    headings = [curve[min(i + 1, last)] - curve[max(i - 1, 0)] for i in range(last + 1)]
    return [(p.real, p.imag, -h.imag / abs(h), h.real / abs(h), i / last)
            for i, (p, h) in enumerate(zip(curve, headings))]


def tapered(points, first, last):
    """The path of a limb through the points, `first` wide at its root and `last` at its round tip."""
    def side(sign):
        return [f"{x + sign * nx * half:.1f} {y + sign * ny * half:.1f}"
                for x, y, nx, ny, share in spine(points) for half in [(first + (last - first) * share) / 2]]

    return "M" + "L".join(side(1)) + f"A{last / 2:g} {last / 2:g} 0 0 0 " + "L".join(reversed(side(-1))) + "z"
