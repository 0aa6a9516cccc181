"""The finishes that make loot look precious: polished and bevelled surfaces, cut stones, and the small parts that
tools and treasures share."""

import math
from typing import NamedTuple

from art.cast.pen import INK, at, clipped, flat, inked, line, oval, solid, sparkle, wash


class Tones(NamedTuple):
    light: str
    base: str
    dark: str


GOLD = Tones("#FFF3A6", "#FFC93C", "#DE821A")
STEEL = Tones("#FFFFFF", "#D5E2EC", "#8498AE")
IRON = Tones("#B4C0CC", "#6C7A8A", "#3C4654")
COPPER = Tones("#FFCBA0", "#E5854A", "#A04824")
WOOD = Tones("#EDBC7C", "#C98A48", "#8A5228")
BREAD = Tones("#FFD98A", "#EDA43E", "#C06A22")
IVORY = Tones("#FFFFFF", "#FFF3D6", "#DDBE8C")
RUBY = Tones("#FF9C9C", "#EE2E4C", "#9C1238")
RED = Tones("#FF8C70", "#EA4A3C", "#B42828")
ORANGE = Tones("#FFCE7A", "#FF9430", "#DC5E18")
CORAL = Tones("#FFCDC0", "#FF8584", "#DE4C68")
PINK = Tones("#FFDDEA", "#FF8FBA", "#D84C8C")
JADE = Tones("#BDF7CC", "#3EC488", "#14795C")
LEAF = Tones("#C2F080", "#6CC648", "#2E8C3C")
TEAL = Tones("#B4FBF0", "#38CCCC", "#1888A4")
ICE = Tones("#F4FEFF", "#A4E8FF", "#48AEF0")
BLUE = Tones("#A4DEFF", "#3496EC", "#1C56B4")
NAVY = Tones("#6C9CD8", "#34609E", "#1E3464")
VIOLET = Tones("#ECC8FF", "#A464F0", "#5A2EAC")
JET = Tones("#8A82A6", "#443C5C", "#221C34")
RAINBOW = (RUBY, ORANGE, GOLD, LEAF, TEAL, BLUE, VIOLET)


def polished(path, tones, *inside, depth=3, width=2.5):
    """An outlined shape that runs from its light tone down to its dark one, with `inside` painted on it."""
    sheen = wash(path, (0, tones.light), (0.42, tones.base), (0.62, tones.base), (1, tones.dark))
    return solid(path, tones.base, depth, sheen + "".join(inside), width)


def turned(path, tones, *inside, width=2.5):
    """A round, upright shape, such as a cup or a shaft, with a band of light down its left."""
    light, base, dark = tones
    sheen = wash(path, (0, base), (0.24, light), (0.5, base), (0.68, base), (1, dark), across=True)
    return solid(path, base, 1.5, sheen + "".join(inside), width)


def bevelled(path, tones, *inside, width=2.5):
    """A blade with a ridge along x = 0: lit on the left, shaded on the right."""
    shade = clipped("M0-99H99V99H0z", wash(path, tones.base, tones.dark))
    return wash(path, tones.light, tones.base) + shade + clipped(path, *inside) + line(path, INK, width)


def piped(path, tones, width, outline=2.4):
    """A polished rod bent along the path."""
    return (line(path, INK, width + 2 * outline) + line(path, tones.dark, width)
            + at(-width * 0.08, -width * 0.1, line(path, tones.base, width * 0.72))
            + at(-width * 0.15, -width * 0.18, line(path, tones.light, width * 0.24)))


def gleam(path, width=3, opacity=0.85):
    return line(path, "#FFF", width, opacity)


def polar(radius, degrees):
    """The point that far from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(*corners):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "z"


def around(count, *pieces, start=0):
    """The pieces repeated round the origin."""
    return "".join(at(0, 0, *pieces, turn=start + 360 * i / count) for i in range(count))


def bead(x, y, radius, tones, width=2):
    """A ball or a round stone."""
    spot = flat(oval(x - radius * 0.33, y - radius * 0.38, radius * 0.28), "#FFF", 0.95)
    return polished(oval(x, y, radius), tones, spot, depth=radius * 0.15, width=width)


def gem(x, y, radius, tones, width=2):
    """A cut stone seen from above."""
    outer, inner = ([polar(reach, 22.5 + 45 * i) for i in range(8)] for reach in (radius, radius * 0.55))
    light, base, dark = tones
    facets = (flat(polygon(outer[i - 1], outer[i], inner[i], inner[i - 1]), tone)
              for i, tone in enumerate((light, base, dark, dark, dark, base, light, "#FFF")))
    return at(x, y, flat(polygon(*outer), base), *facets, wash(polygon(*inner), base, base, light),
              line(polygon(*outer), INK, width))


def brilliant(x, y, size, tones, turn=0):
    """A cut stone seen from the side, `size` from its middle to its edge."""
    outline = "M-11-14H11L20-4L0 18L-20-4z"
    return at(x, y, flat(outline, tones.base), flat("M-11-14L-8-4H-20zM0-14L8-4H-8zM-8-4H0V18z", tones.light),
              flat("M11-14L20-4H8zM8-4H20L0 18z", tones.dark), flat("M-11-14H0L-8-4z", "#FFF", 0.9),
              line(outline, INK, 44 / size), scale=size / 20, turn=turn)


def eye(x, y, radius, look=(0, 0)):
    pupil_x, pupil_y = x + look[0], y + look[1]
    return (inked(oval(x, y, radius, radius * 1.12), "#FFF", 1.8) + flat(oval(pupil_x, pupil_y, radius * 0.6), INK)
            + flat(oval(pupil_x - radius * 0.2, pupil_y - radius * 0.25, radius * 0.22), "#FFF"))


def blush(x, y, radius=5):
    return flat(oval(x, y, radius, radius * 0.65), "#FF6E80", 0.55)


def glints(*places):
    """Sparkles at (x, y, size), edged with gold so that they show on a pale ground too."""
    return "".join(sparkle(x, y, size * 1.3, "#FFD95A") + sparkle(x, y, size) for x, y, size in places)


def rimmed(colour, width, *pieces):
    """The pieces with a rim round their joint silhouette, which keeps them legible when small."""
    name = f"rim{colour[1:]}-{width * 10:.0f}"
    return (f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-90" y="-90" width="180" height="180" '
            f'color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.75:g}"/>'
            '<feComponentTransfer><feFuncA type="linear" slope="4.5" intercept="-.1"/></feComponentTransfer>'
            f'<feGaussianBlur stdDeviation=".45" result="spread"/><feFlood flood-color="{colour}"/>'
            '<feComposite in2="spread" operator="in"/><feComposite in="SourceGraphic"/></filter>'
            f'<g filter="url(#{name})">{"".join(pieces)}</g>')
