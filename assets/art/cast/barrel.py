"""The battle barrel in its three slices and finishes, its swords, and a small whole barrel for other pictures."""

from typing import NamedTuple

from .pen import GOLD, INK, RED, STEEL, at, box, clipped, flat, inked, line, mix, oval, pair, solid, sparkle, wash
from .zoruma import skull

SLICE = (320, 196)
BOTTOM = (320, 96)
SWORD = (48, 98)
RIM_HEIGHT = 56
SWORD_COLOURS = (RED, "#3585E0", "#45B649", "#B060E0")

# The corners of the hole buttons that the barrel's body lays over a slice, as (x, y from the top).
BUTTONS = [(x, 0) for x in (43, 98, 149, 203, 253)] + [(x, 98) for x in (19, 72, 123, 175, 228)]
_HOLE = (24, 38)
_HALF_WIDTH = 142
_SEAMS = (-142, -133, -101, -52, 0, 52, 101, 133, 142)


class Finish(NamedTuple):
    staves: tuple
    hoop: str
    stud: str
    lining: str


NORMAL = Finish(("#CE8C49", "#C07D3D"), "#8B99A6", "#D5DEE4", "#EDBB78")
RARE = Finish(("#FFCB45", "#F7B731"), "#C8323C", "#7DEBFF", "#FFF3B8")
EVENT = Finish(("#E5504A", "#FFEFD6"), "#33407F", GOLD, GOLD)
RARE_EVENT = Finish(("#FFCB45", "#FFEFD6"), "#33407F", "#7DEBFF", "#FF8A70")


def _roundness(top, height):
    """The light and shade that turn flat staves into a drum."""
    dark = "#4A1420"
    return wash(box(-_HALF_WIDTH, top, 2 * _HALF_WIDTH, height), (0, dark, 0.42), (0.09, dark, 0.1),
                (0.17, "#FFF", 0.05), (0.27, "#FFF", 0.26), (0.42, "#FFF", 0), (0.66, dark, 0.04), (0.88, dark, 0.26),
                (1, dark, 0.55), across=True)


def _edge(x, length, taper):
    """A seam that starts upright at y = 0 and has drawn in to `taper` of its x after `length`."""
    return f"M{x} 0Q{x} {length * 0.5:g} {x * taper:g} {length}"


def _staves(finish, length, taper=1):
    boards = "".join(flat(_edge(x, length, taper) + "H160V0z", finish.staves[i % 2]) for i, x in enumerate(_SEAMS))
    seams = "".join(_edge(x, length, taper) for x in _SEAMS[1:-1])
    return boards + at(1.6, 0, line(seams, "#FFF", 1.2, 0.22)) + line(seams, INK, 1.6, 0.55)


def _hoop(finish, y, half_width, bow, flare=0):
    """A studded band whose middle sags by `bow` and whose lower edge is `flare` wider on either side."""
    height, upper, lower = 15, half_width - max(flare, 0), half_width + min(flare, 0)
    band = f"M{-upper} {y}q{upper} {2 * bow} {2 * upper} 0L{lower} {y + height}q{-lower} {2 * bow} {-2 * lower} 0z"
    metal = wash(band, (0, mix(finish.hoop, INK, 0.45)), (0.27, mix(finish.hoop, "#FFFFFF", 0.5)), (0.55, finish.hoop),
                 (1, mix(finish.hoop, INK, 0.55)), across=True)
    studs = "".join(solid(oval(share * half_width, y + height / 2 + bow * (1 - share * share), 3.2), finish.stud, 1,
                          width=1.2)
                    for share in (-0.84, -0.54, -0.18, 0.18, 0.54, 0.84))
    shine = line(f"M{4 - upper} {y + 3}q{upper - 4} {2 * bow} {2 * upper - 8} 0", "#FFF", 1.4, 0.4)
    return metal + shine + studs + line(band, INK, 2.4)


def hole(finish=NORMAL):
    slot = box(-6, -18, 12, 36, 6)
    return (flat(box(-10, -21, 20, 45, 10), INK, 0.22) + inked(box(-9.5, -21.5, 19, 43, 9.5), finish.lining, 1.4)
            + wash(slot, "#140904", "#3F2010") + line(slot, INK, 1.4) + line("M-3 15.5q3 2 6 0", "#A66A35", 1.6))


def body(finish):
    grain = line("M-116 66q3 14 0 30M-72 8q-3 16 0 30t0 30M-22 70q3 16 0 34M-34 128q-2 14 1 30M32 6q3 16 0 34"
                 "M18 112q-3 20 1 44M84 62q3 18-1 40M68 134q2 12 0 26M120 116q-2 16 0 36M-88 112q3 16 0 40",
                 INK, 1.1, 0.2)
    knots = line(oval(-74, 88, 3, 6) + oval(38, 84, 2.5, 5), INK, 1.1, 0.28)
    glints = (sparkle(-68, 22, 8) + sparkle(88, 84, 6) + sparkle(-40, 120, 5) + sparkle(14, 150, 7)
              if finish in (RARE, RARE_EVENT) else "")
    drum = (_staves(finish, 196) + grain + knots + flat("M-142 186q142 10 284 0v5q-142 10-284 0z", INK, 0.22))
    wood = clipped(box(-_HALF_WIDTH, 0, 2 * _HALF_WIDTH, 196), drum, _roundness(0, 196))
    holes = "".join(at(x + _HOLE[0], y + _HOLE[1], hole(finish)) for x, y in BUTTONS)
    return at(160, 0, wood, pair(line("M142-4V200", INK, 3)), _hoop(finish, 172, 145, 4), glints) + holes


def top(finish, crest=True):
    """The shoulder and the lip, at the foot of an otherwise empty slice: the pirate stands behind them."""
    sides = _edge(-_HALF_WIDTH, -48, 0.8), _edge(_HALF_WIDTH, -48, 0.8)
    wood = clipped(sides[0] + "H113.6Q142-24 142 0z", _staves(finish, -48, 0.8), _roundness(-48, 48),
                   flat(box(-142, -48, 284, 11), INK, 0.28))
    lip = solid("M-118-53Q0-60 118-53Q128-47 121-40Q0-46-121-40Q-128-47-118-53z",
                mix(finish.staves[0], "#FFFFFF", 0.15), 3,
                line("M-90-57v14M-46-58v14M0-58v14M46-58v14M90-57v14", INK, 1.3, 0.5), 3)
    badge = (solid(oval(0, -21, 19), GOLD, 2) + inked(oval(0, -21, 14.5), mix(finish.hoop, INK, 0.45), 1.4)
             + at(0, -21.5, skull(), scale=0.62))
    return at(160, 196, wood, line("".join(sides), INK, 3), _hoop(finish, -27, 142, -1, flare=7), lip,
              badge if crest else "")


def bottom(finish):
    outline = _edge(-_HALF_WIDTH, 66, 0.8) + "Q0 96 113.6 66Q142 33 142 0"
    wood = clipped(outline + "z", _staves(finish, 84, 0.72), _roundness(0, 84))
    return at(160, 0, flat(oval(0, 73, 146, 21), INK, 0.28), wood, line(outline, INK, 3),
              _hoop(finish, 38, 135, 12, flare=-8))


def _hilt(colour):
    """Guard, grip and pommel, with the guard's middle at the origin and the pommel below."""
    wrap = line("M-8 12l16-4M-8 19l16-4M-8 26l16-4", mix(colour, INK, 0.5), 1.6)
    guard = "M-14-5Q0 0 14-5Q21-9 21-1Q20 7 0 7T-21-1Q-21-9-14-5z"
    return (solid("M-6 4H6L8 28H-8z", colour, 2.5, wrap, 2.2) + solid(guard, colour, 2, width=2.2)
            + solid(oval(0, 2, 5.5), GOLD, 1.2, width=1.8)
            + solid(oval(0, 31, 9, 8), GOLD, 2, width=2.2) + solid(oval(0, 31, 4.2, 3.8), colour, 1, width=1.2))


def sword(colour):
    """A whole sword pointing up, around its guard: 62 above it, 40 below."""
    return solid("M-7 0L-8-44L0-62L8-44L7 0z", STEEL, 0, flat("M0-62V0H9V-62z", "#8FA6BA", 0.6), 2.2) + _hilt(colour)


def stuck_sword(colour):
    """A sword in its hole, drawn on the hole's button."""
    blade = "M-4-12Q0-16 4-12L8 19H-8z"
    steel = (wash(blade, "#55626E", STEEL, "#FFFFFF") + flat("M0-14Q2-14 4-12L8 19H0z", "#5F7890", 0.4)
             + line(blade, INK, 1.8))
    shadow = flat("M-14 22H22Q22 30 11 31L13 52Q6 62-4 54L-3 31Q-14 30-14 22z", INK, 0.28)
    return at(*_HOLE, shadow, steel, at(0, 18, _hilt(colour)))


def whole(finish=NORMAL, holes=True):
    """A closed-sided barrel seen from the front, 150 wide and 140 high, with its lip's middle at the origin."""
    outline = "M-60 2C-80 40-80 96-60 132Q0 148 60 132C80 96 80 40 60 2z"
    seams = [f"M{x * 0.8:g} 0C{x * 1.07:g} 40 {x * 1.07:g} 96 {x * 0.8:g} 142"
             for x in (-90, -58, -36, -12, 12, 36, 58)]
    boards = "".join(flat(seam + "H90V0z", finish.staves[i % 2]) for i, seam in enumerate(seams))
    shade = f'<g transform="scale(.54 1)">{_roundness(0, 142)}</g>'
    slots = "".join(at(x, y, hole(finish), scale=0.58) for x, y in ((-50, 62), (-25, 78), (0, 62), (25, 78), (50, 62)))
    hoops = at(0, 0, _hoop(finish, 26, 102, 5), _hoop(finish, 148, 102, 10), scale=0.72)
    lip = solid("M-61-4Q0-9 61-4Q67 1 62 7Q0 4-62 7Q-67 1-61-4z", mix(finish.staves[0], "#FFFFFF", 0.15), 2)
    return (clipped(outline, boards, line("".join(seams), INK, 1.3, 0.5), shade) + line(outline, INK, 3) + hoops
            + (slots if holes else "") + lip)
