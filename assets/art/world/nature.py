"""Sky, plants, rocks and animals. What stands on the ground has its origin at the middle of its foot."""

import math
import random

from art.cast.pen import (GOLD, INK, RED, WHITE, at, box, clipped, flat, glow, inked, line, mix, oval, pair, solid,
                          sparkle, star, tapered, tube)

LEAF = "#4DB848"
ICE = "#BDEBFA"
LAVA = "#FF8A1E"
BASALT = "#6E4A58"


def cloud(colour="#FFFFFF", shade="#CFE9F7"):
    puffs = "M-46 0a11 11 0 0 1 4-21a15 15 0 0 1 20-11a21 21 0 0 1 39 2a14 14 0 0 1 20 11a10 10 0 0 1 7 19z"
    return flat(puffs, shade) + clipped(puffs, at(-3, -6, flat(puffs, colour)))


def gull():
    return line("M-11-2Q-5-8 0 0Q5-8 11-2", "#3F6E96", 4) + line("M-11-2Q-5-8 0 0Q5-8 11-2", "#FFF", 2.2)


def ripple(colour="#FFF", opacity=0.6):
    return line("M-14 0q4 3 7-3q3 6 7 3q4 3 7-3q3 6 7 3", colour, 1.8, opacity)


def sprinkle(piece, count, area, seed=1):
    """`count` copies of a piece, of varying size, strewn over an (x, y, width, height) area, alike in every build."""
    dice, (x, y, width, height) = random.Random(seed), area
    return "".join(at(round(x + dice.random() * width), round(y + (i + dice.random()) * height / count), piece,
                      scale=round(0.5 + dice.random() * 0.6, 2)) for i in range(count))


def starry(area):
    return sprinkle(flat(oval(0, 0, 1.3), "#FFF", 0.8), 44, area, 2) + sprinkle(sparkle(0, 0, 5, "#FFF6C8"), 9, area, 3)


def moon(colour="#FFF3B8"):
    """Around its centre, 40 in radius."""
    craters = flat(oval(-14, -12, 8) + oval(14, 8, 11) + oval(-10, 20, 5) + oval(14, -22, 4), "#C9A050", 0.22)
    return glow(0, 0, 95, colour, 0.6) + solid(oval(0, 0, 40), colour, 3, craters, 0)


def lightning():
    """Hanging from its origin, 90 long."""
    return (glow(0, 40, 54, "#FFF3A0", 0.5)
            + solid("M-6 0H16L4 28H18L0 56H9L-16 92L-8 62H-17L-5 36H-18z", "#FFE84A", 1.5, width=2))


def frond(colour=LEAF):
    """Growing to the right of its origin, 56 long."""
    return solid("M0 0C12-20 44-20 57 8l-11-7l-1 6l-10-9l-2 7l-9-8l-3 7Q10-3 0 0z", colour, 2,
                 line("M2-1Q28-17 52 2", mix(colour, INK, 0.4), 1.2), 2)


def palm():
    rings = line("".join(f"M-12 {-y}q14 6 34-1" for y in range(12, 100, 13)), INK, 1.3, 0.45)
    dark = mix(LEAF, "#0B5040", 0.4)
    crown = pair(at(0, 0, frond(dark), turn=34, scale=0.85), at(0, 0, frond(dark), turn=-52, scale=0.8),
                 at(0, 0, frond(), turn=-10))
    nuts = solid(oval(-5, 6, 6), "#8A5630", 1.5, width=1.8) + solid(oval(6, 7, 6), "#8A5630", 1.5, width=1.8)
    return (solid(tapered([(0, 0), (-1, -36), (4, -70), (13, -100)], 16, 9), "#C08A50", 3, rings, 2.2)
            + at(13, -100, crown, nuts, turn=8))


def bush(colour=LEAF):
    return solid("M-30 0a11 11 0 0 1 1-19a13 13 0 0 1 19-9a14 14 0 0 1 25 3a12 12 0 0 1 15 11a8 8 0 0 1 0 14Q0 5-30 0z",
                 colour, 5, line("M-18-14q4-5 9-2M4-20q5-3 9 1M8-8q4-4 9-1", mix(colour, "#FFFFB0", 0.5), 2), 2.2)


def fern(colour=LEAF):
    def blade(turn, scale, tint):
        veins = line("M0-4V-54M0-16l-9-9M0-16l9-9M0-30l-8-9M0-30l8-9", mix(tint, "#FFFFB0", 0.45), 1.4)
        return at(0, 0, solid("M0 0C-20-20-14-46 0-62C14-46 20-20 0 0z", tint, 3, veins, 2.2), turn=turn, scale=scale)

    return (pair(blade(64, 0.75, mix(colour, "#0B5040", 0.4)), blade(32, 0.9, mix(colour, "#0B5040", 0.2)))
            + blade(0, 1, colour))


def tuft(colour="#3E9E44"):
    return flat("M-8 0L-11-8L-4-4L-1-13L3-4L10-9L8 0z", colour)


def flower(colour="#FF6F8E"):
    petals = "".join(at(0, 0, inked(oval(0, -7, 5, 6), colour, 1.5), turn=72 * i) for i in range(5))
    return petals + inked(oval(0, 0, 3.4), GOLD, 1.3)


def rock(colour="#9AA0AC"):
    facets = flat("M-14-24L2-30L14-24L4-15L-12-14z", "#FFF", 0.25) + line("M4-15L8 0M4-15L14-24", INK, 1.2, 0.35)
    return solid("M-25 0L-22-14L-14-24L2-30L16-23L25-6L23 1Q0 5-25 0z", colour, 4, facets, 2.2)


def starfish():
    return solid(star(0, -9, 13, 5, 0.48), "#FF8466", 1.5,
                 flat(oval(0, -9, 1.4) + oval(0, -15, 1) + oval(5, -11, 1) + oval(-5, -11, 1), WHITE), 1.8)


def crab():
    limbs = pair(line("M-12-5l-9 5M-14-9l-10 2M-11-15l-8-7M-5-18v-6", INK, 2.6),
                 solid("M-19-20C-32-22-29-36-23-37L-21-28L-15-35C-10-30-12-22-19-20z", RED, 1.5, width=1.8))
    eyes = pair(inked(oval(-5, -25, 4), "#FFF", 1.5), flat(oval(-4.4, -25, 1.9), INK))
    return limbs + solid(oval(0, -11, 16, 10), RED, 3, width=2) + eyes + line("M-5-11q5 5 10 0", INK, 1.6)


def mushroom(colour="#FF7AB8"):
    dots = flat(oval(-8, -22, 3) + oval(4, -27, 3.5) + oval(11, -19, 2.4), WHITE)
    return (solid("M-4-16H4L6 0Q0 3-6 0z", WHITE, 2, width=2)
            + solid("M-18-15C-16-38 16-38 18-15Q0-10-18-15z", colour, 3, dots, 2))


def dead_tree(colour="#4A3566"):
    limbs = [([(2, -50), (-18, -72), (-38, -76), (-46, -94)], 11), ([(2, -74), (24, -90), (30, -112), (44, -118)], 10),
             ([(0, 0), (4, -40), (0, -84), (-10, -116), (2, -134)], 24)]
    return ("".join(solid(tapered(points, width, 3), colour, 3, width=2.2) for points, width in limbs)
            + flat(oval(3, -36, 4, 8), "#1E1238"))


def falls():
    """A green cliff with a waterfall and its rainbow, 120 wide and 112 high."""
    strata = line("M-56-60l22 3M-58-32l26 2M26-66l24-3M30-36l26 3", INK, 1.5, 0.35)
    moss = inked("M-64-120H64V-84q-8 10-15 1q-8 12-16 0q-8 8-16 0H-20q-8 11-15 0q-8 10-15 0q-6 6-14 0z", LEAF)
    water = solid("M-15-106Q0-110 15-106Q20-60 20-2H-20Q-20-60-15-106z", "#6FD8F5", 2,
                  line("M-8-98v30M4-88v40M-10-52v32M11-60v22M1-36v24", "#FFF", 2.4, 0.8), 2)
    foam = solid("M-30 3a8 8 0 0 1 4-14a10 10 0 0 1 17-4a10 10 0 0 1 18 0a10 10 0 0 1 17 4a8 8 0 0 1 4 14Q0 9-30 3z",
                 "#FFFFFF", 2, width=1.8, ink="#3A9AC0")
    bow = "".join(line(f"M{-r} -10a{r} {r} 0 0 1 {2 * r} 0", colour, 4, 0.7)
                  for r, colour in ((50, "#FF6A6A"), (46, "#FFE066"), (42, "#7DE88A"), (38, "#7AB0FF")))
    return (solid("M-60 0L-54-50L-48-92Q-40-108-16-106H18Q44-110 48-90L56-46L60 0Q0 8-60 0z", "#A88462", 6,
                  strata + moss)
            + inked(oval(0, 4, 46, 10), "#4CC4EA") + water + bow + foam)


def iceberg():
    facets = (flat("M-8-84L-2-50L-14-30L-4 6H60V-84z", "#4A9AD0", 0.35)
              + flat("M-8-84L-26-48L-16-54L-10-44L-2-58L8-52L12-60z", "#FFF"))
    return solid("M-48 0L-38-36L-28-42L-8-84L14-56L24-62L40-28L48 0Q0 7-48 0z", ICE, 3, facets, 2.2, "#2F5F8F")


def pine():
    def tier(y, scale):
        snow = flat("M-30-40H30V-14q-10 6-16-2q-6 9-14 1q-8 8-14-1q-8 8-16 2z", "#FFF")
        return at(0, y, solid("M0-36Q10-14 26 0Q0 8-26 0Q-10-14 0-36z", "#2E8F7A", 3, snow, 2.2), scale=scale)

    return inked(box(-4, -12, 8, 13, 2), "#7A4420") + tier(-12, 1) + tier(-30, 0.8) + tier(-46, 0.6)


def penguin():
    belly = flat(oval(0, -13, 11, 13) + oval(-5, -28, 6, 7) + oval(5, -28, 6, 7), "#FFF")
    return (pair(inked(oval(-7, 0, 6, 3), "#FFA22E", 1.6), inked("M-12-26Q-24-16-22-8Q-14-10-11-16z", "#34405E", 1.8))
            + solid("M0-41C16-41 17-18 15-8Q12 0 0 0T-15-8C-17-18-16-41 0-41z", "#34405E", 2, belly, 2)
            + pair(flat(oval(-5, -29, 1.9, 2.4), INK)) + inked("M-4-25H4L0-20z", "#FFA22E", 1.2)
            + tube("M-13-19Q0-13 13-19M8-17l2 8", RED, 3.4, 1.2))


def volcano():
    """Zoruma's hideout: 200 wide and 130 high, under 60 of smoke."""
    flow = inked("M-40-140H40L36-104q-2 14-8 2q-2-10-7-2q-1 20-8 6q-3-14-9-6q-4 8-8-2q-6-6-8 8q-4 14-9 0q-2-12-7-4"
                 "q-8 12-12-2z",
                 LAVA)
    streams = (tube("M-30-100Q-44-70-54-56T-70-4M32-100Q40-74 56-52T66 0", LAVA, 6, 1.2)
               + line("M-32-96Q-44-70-54-56M34-94Q40-74 56-52", "#FFE066", 2))
    ridges = line("M-64-34l-16 28M50-30l4 24M-40-44l-8 34M76-24l8 18", INK, 1.6, 0.35)
    cone = solid("M-100 0Q-52-52-28-124Q0-132 28-124Q52-52 100 0Q0 14-100 0z", "#8A5A5E", 9, ridges + streams + flow, 3)
    sockets = pair(inked("M-26-60L-6-52Q-6-38-17-39T-26-60z", "#2A1020"), flat(oval(-15, -47, 4), "#FFC93C"))
    cave = inked("M-19 6V-24H19V6z", "#2A1020") + clipped("M-19 6V-24H19V6z", glow(0, 4, 26, LAVA, 1))
    face = solid("M0-82C42-82 44-34 24-28V-14h-9v-8h-4v10h-9v-10h-4v10h-9v-10h-4v8h-9V-28C-44-34-42-82 0-82z",
                 "#E8D6BC", 4)
    smoke = (at(8, -132, cloud("#8E7488", "#6A5470"), scale=0.6)
             + at(26, -154, cloud("#A48A9C", "#7E6682"), scale=0.8, flip=True))
    return (glow(0, -126, 66, "#FFB03C") + smoke + cone + inked(oval(0, -124, 27, 6), "#FFD84A") + cave + face + sockets
            + flat("M0-40l5 10h-10z", "#2A1020"))


def lava_pool():
    pool = "M-44 0Q-46-12-22-12Q-6-20 16-13Q46-14 44 0Q40 12 12 10Q-10 17-26 9Q-42 9-44 0z"
    return (glow(0, 0, 56, LAVA, 0.4) + inked(pool, "#F2581E", 2.2) + at(0, 0, flat(pool, "#FFA82E"), scale=0.72)
            + flat(oval(-10, -1, 10, 3) + oval(16, 1, 5, 2), "#FFF0A0"))


def whale():
    spout = line("M-16-34V-48M-16-44q-4-12-13-7M-16-44q4-12 13-7", "#FFF", 3.5)
    return (spout
            + solid("M-44 0C-48-40 8-42 20-14Q30-8 34-22Q22-28 24-38Q34-36 38-30Q44-38 54-36Q54-26 44-21Q44-4 32 0z",
                    "#4A78C8", 4, flat("M-50-8Q-30-2-16-8L-6 4H-50z", "#DCEBFA"), 2.2, "#1F3F78")
            + flat(oval(-22, -16, 2.4), INK) + line("M-52 1q7 4 13 0t13 0t13 0t13 0t13 0t13 0t13 0", "#FFF", 3.4))


def whirlpool(colour="#BFE6F0"):
    """Around its centre, 100 wide."""
    coil = "L".join(f"{t * 0.5 * math.cos(t * 0.19):.1f} {t * 0.19 * math.sin(t * 0.19):.1f}" for t in range(8, 101))
    return flat(oval(0, 0, 52, 21), "#12305A", 0.5) + line("M" + coil, colour, 2, 0.85)
