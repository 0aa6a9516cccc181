"""What is drawn for the gacha alone: its barrel and sword, and whatever the pirate meets on his way up."""

from art.cast import barrel, zoruma
from art.cast.pen import (GOLD, INK, RED, STEEL, WHITE, at, box, clipped, dotted, flat, glow, inked, line, mix, oval,
                          pair, solid, sparkle, star, tube, wash)
from art.world import nature

MAGIC = "#9858DC"
FINISH = barrel.Finish(barrel.RARE.staves, "#7A3FC8", "#7DEBFF", "#FFF3B8")
BARREL_SCALE = 1.3
HOLE = (19, 92)  # from the middle of the lip
RARITY_COLOURS = ("#4DB8FF", "#FFC93C", "#FF6FC8")
_CRACK = "M-120 104l30-14l20 20l24-22l22 22l24-20l19 8l20-10l22 20l20-16l39 10"


def golden_barrel():
    """200 wide and 195 high, with the middle of its lip at the origin."""
    holes = "".join(at(x, y, barrel.hole(FINISH), scale=size)
                    for x, y, size in ((-74, 86, .62), (-32, 92, .72), (66, 87, .66), (*HOLE, .95)))
    crest = solid(oval(0, 40, 19), GOLD, 2) + inked(oval(0, 40, 14.5), "#4A2480", 1.4) + at(0, 39.5, zoruma.skull(),
                                                                                           scale=.62)
    return (at(0, 0, barrel.whole(FINISH, holes=False), scale=BARREL_SCALE) + holes + crest
            + sparkle(-56, 66, 8) + sparkle(-48, 120, 5) + sparkle(72, 18, 6))


def barrel_half(upper):
    return clipped(_CRACK + ("V-30H-120z" if upper else "V220H-120z"), golden_barrel(),
                   clipped("M-96 60H96V130H-96z", line(_CRACK, INK, 5)))


def crack():
    """The light that leaks from the barrel before it bursts."""
    return clipped(box(-96, 60, 192, 70), line(_CRACK, "#FFF3A0", 12, .5), line(_CRACK, "#FFF", 4.5))


def _hilt():
    guard = "M-24-12Q-14-2 0-4Q14-2 24-12Q27 6 8 8H-8Q-27 6-24-12z"
    return (solid("M-6 6H6L7 32H-7z", MAGIC, 2, line("M-8 15l16-4M-8 22l16-4M-8 29l16-4", "#D9A6FF", 1.6), 2.2)
            + solid(oval(0, 36, 8), GOLD, 2, width=2.2) + solid(guard, GOLD, 2, width=2.2)
            + solid("M0-8L7.5 1L0 10L-7.5 1z", "#F679A8", 1.5, width=1.8))


def sword():
    """Its point is the origin, and it is 118 long."""
    blade = "M-8 72C-8 52-18 30 0 0C18 30 8 52 8 72z"
    return (line(blade, "#9BE6FF", 12, .3) + wash(blade, "#F0FDFF", "#9BE6FF", "#4DBBF5")
            + flat("M0 0C18 30 8 52 8 72H0z", "#2D8FE0", .5) + line("M-4 16q-5 12-2 26", "#FFF", 2)
            + line(blade, INK, 2.2) + at(0, 73, _hilt()) + sparkle(15, 20, 7) + sparkle(-17, 46, 5))


def stuck_sword():
    """Sunk into a hole at the origin, 72 long."""
    blade = "M-4-8Q0-13 4-8L9 27H-9z"
    return wash(blade, "#1B58AC", "#9BE6FF", "#F0FDFF") + line(blade, INK, 2) + at(0, 27, _hilt())


def pointing_hand():
    """The fingertip is the origin."""
    return (solid("M-5 5a5 5 0 0 1 10 0V19q7-4 9 3q7-3 9 4q7-1 7 7Q30 44 24 48H0Q-6 42-15 30q-2-9 10 0z", WHITE, 2.5,
                  line("M5 19v9M14 22v7M23 26v5", INK, 1.4), 2.2) + solid(box(-2, 47, 28, 8, 3), RED, 1.5, width=2))


def gem(colour):
    """34 wide and 44 high."""
    facets = (flat("M0-22L-7-6L0 22L-17-6z", "#FFF", .45) + flat("M0-22L7-6L0 22L17-6z", INK, .18)
              + line("M-17-6H17M0-22L-7-6L0 22L7-6z", "#FFF", 1, .7))
    return solid("M0-22L17-6L0 22L-17-6z", colour, 0, facets, 2) + sparkle(-6, -10, 6)


def medallion():
    """The mount of the won tool, 76 in radius. It is pale, to be tinted."""
    studs = "".join(at(0, 0, inked(oval(0, -62, 2.6), "#FFF", 1), turn=22.5 * i) for i in range(16))
    return (solid(star(0, 0, 76, 16, .88), "#F4F4F4", 3, width=2.2) + studs
            + solid(oval(0, 0, 56), "#DCDCDC", 0, glow(0, 0, 64, "#FFF", 1), 2))


def magic_circle():
    """100 in radius."""
    marks = "".join(at(0, 0, sparkle(0, -88, 7) if i % 2 else flat(star(0, -88, 6), "#FFF"), turn=30 * i)
                    for i in range(12))
    return (line(oval(0, 0, 98) + oval(0, 0, 78), "#FFF", 2.2) + dotted(oval(0, 0, 71), "#FFF", 2.4) + marks
            + line(star(0, 0, 78, 12, .72), "#FFF", 1.4, .8))


def explosion():
    """130 in radius."""
    return (inked(star(0, 0, 128, 13, .62), "#FF7A2E", 3) + at(0, 0, flat(star(0, 0, 100, 11, .6), "#FFD84A"), turn=12)
            + flat(star(0, 0, 64, 9, .6), "#FFFDF0"))


def flame():
    """Hanging from the origin, 50 long."""
    tongue = "M0 0C26 0 22 22 13 33Q12 27 8 26Q8 41 0 50Q-8 41-8 26Q-12 27-13 33C-22 22-26 0 0 0z"
    return (flat(tongue, "#FF6A2A") + at(0, 1, flat(tongue, "#FFC93C"), scale=.74)
            + at(0, 2, flat(tongue, "#FFFDF0"), scale=.42))


def stave():
    return solid("M-13-26l6 6l5-8l6 8l7-6Q18 0 13 24l-7-6l-4 9l-6-8l-7 6Q-7 0-13-26z", FINISH.staves[0], 2,
                 inked(box(-20, -5, 40, 10), FINISH.hoop, 1.4) + inked(oval(2, 0, 2.4), FINISH.stud, 1), 2)


def hot_air_balloon():
    envelope = "M0-25C22-25 21-2 6 11H-6C-21-2-22-25 0-25z"
    return (line("M-5 10L-4 18M5 10L4 18", INK, 1) + inked(box(-5, 17, 10, 8, 2), "#B5733A", 1.3)
            + solid(envelope, RED, 2, flat(oval(0, -7, 11, 20), WHITE) + flat(oval(0, -7, 4, 20), RED), 1.5))


def satellite():
    wing = inked(box(11, -7, 19, 14, 1), "#3577C4", 1.4) + line("M17-7V7M24-7V7M11 0H30", "#BFE6FF", .8)
    return (pair(line("M0 0H12", INK, 2.4), wing) + line("M0-8V-22", INK, 1.4) + inked(oval(0, -22, 2), RED, 1)
            + inked("M-9-18Q0-6 9-18z", WHITE, 1.4) + solid(box(-7, -10, 14, 24, 3), GOLD, 1.5, width=1.6))


def saucer():
    pilot = inked(oval(0, -6, 7, 8), "#7DE060", 1.2) + pair(flat(oval(-3, -8, 1.8, 2.6), INK))
    lamps = "".join(inked(oval(x, 8 - abs(x) / 7, 2.2), "#FFE45C", .9) for x in (-21, -8, 8, 21))
    return (solid("M-14 2C-16-24 16-24 14 2z", "#BFF0FF", 1, pilot, 1.6)
            + solid(oval(0, 7, 31, 9), STEEL, 2, lamps, 1.6))


def ringed_planet():
    bands = line("M-30-12H30M-30 3H30M-30 16H30", "#E0703A", 5, .7)
    return at(0, 0, tube(oval(0, 0, 39, 10), "#FFE9B0", 3.5, 1), solid(oval(0, 0, 25), "#FFB060", 4, bands, 1.6),
              tube("M-39 0a39 10 0 0 0 78 0", "#FFE9B0", 3.5, 1), turn=-20)


def sleepy_moon():
    face = (pair(line("M-19-4q6 6 12 0", INK, 2), flat(oval(-21, 7, 6, 3.5), "#FF9E80", .6))
            + inked(oval(0, 12, 3.5, 4.5), "#7A1F24", 1.4))
    return at(0, 0, clipped(oval(0, 0, 40), nature.moon()), line(oval(0, 0, 40), INK, 2), face, scale=.94)


def comet():
    return (wash("M-19 20L20-30L-5 28z", (0, "#7DEBFF", 0), (1, "#DFFBFF", .9))
            + inked(star(-12, 21, 9.5), "#FFF3A0", 1.2))


def cloud_bank(colour, shade):
    """200 wide and 110 high, around its middle."""
    far = nature.cloud(mix(colour, shade, .5), shade)
    return (at(20, 10, far, scale=1.4, flip=True) + at(-30, 36, nature.cloud(colour, shade), scale=1.45)
            + at(38, 54, nature.cloud(colour, shade), scale=1.25, flip=True))
