"""Buildings, boats and belongings. What stands on the ground has its origin at the middle of its foot."""

from art.cast import barrel
from .nature import LEAF
from art.cast.pen import (GOLD, INK, RED, WHITE, WOOD, at, box, flat, glow, inked, line, mix, oval, pair, scatter,
                          solid, sparkle, tube)
from art.cast.zoruma import chest, skull

TIMBER = "#8A5630"
LAMPLIGHT = "#FFE27A"


def _arch(x, y, width, height):
    radius = width / 2
    return f"M{x - radius:g} {y}v{radius - height:g}a{radius:g} {radius:g} 0 0 1 {width} 0v{height - radius:g}z"


def flag(colour=RED, emblem=""):
    cloth = solid("M0-44Q10-49 18-44T34-44L30-34L34-24Q26-20 18-24T0-24z", colour, 2, width=1.8)
    return cloth + at(15, -35, emblem) + tube("M0 0V-46", TIMBER, 2, 1.4) + inked(oval(0, -48, 2.6), GOLD, 1.3)


def house(roof=RED, wall="#FFF1D6", window="#8FDCF5"):
    tiles = line("M-34-38H34M-30-47H30M-14-38v8M6-38v8M-4-47v9M16-47v9M-20-47v9", INK, 1.1, 0.35)
    return (solid(box(10, -64, 9, 16, 1), "#B8A090", 2, width=2)
            + solid(box(-25, -32, 50, 33, 2), wall, 4, flat(box(-25, -32, 50, 7), INK, 0.18), 2.2)
            + solid("M-32-29L-21-56H21L32-29z", roof, 3, tiles, 2.2) + inked(_arch(-11, 1, 13, 21), TIMBER, 1.8)
            + inked(box(4, -21, 14, 12, 2), window, 1.8) + line("M11-21v12M4-15h14", INK, 1.1))


def lighthouse():
    stripes = flat("M-30-18L30-30V-48L-30-36zM-30-54L30-66V-84L-30-72z", RED)
    return (glow(0, -108, 38, LAMPLIGHT) + solid("M-22 0L-14-94H14L22 0Q0 6-22 0z", WHITE, 6, stripes)
            + inked(_arch(0, 2, 12, 19), TIMBER, 1.8) + inked(_arch(0, -52, 7, 11), "#35507A", 1.5)
            + inked(box(-11, -118, 22, 22), LAMPLIGHT) + line("M-4-118v20M4-118v20", INK, 1.2)
            + solid(box(-20, -99, 40, 8, 3), "#35507A", 1.5, width=2)
            + solid("M-17-117Q-10-130 0-135Q10-130 17-117z", RED, 2, width=2.2) + inked(oval(0, -137, 3), GOLD, 1.5))


def pier():
    """Running to the right of its origin, 86 long."""
    def post(x, y, height):
        return solid(box(x - 3.5, y, 7, height, 3), TIMBER, 1.5, width=1.8)

    planks = line("".join(f"M{x} -16l6 20" for x in range(6, 86, 10)), INK, 1.2, 0.5)
    return (post(30, -22, 14) + post(74, -22, 14) + inked("M4 0H86V5H4z", TIMBER)
            + solid("M-2-15H80L86 1H4z", "#DDA564", 1, planks, 2) + post(36, -6, 24) + post(80, -6, 24)
            + line("M28 19q8 4 16 0M72 19q8 4 16 0", "#FFF", 2, 0.8))


def ship(sail=WHITE, hull="#9A5A2E", emblem=INK):
    """A galleon on its waterline, 124 wide and 122 high."""
    def canvas(x, y, scale):
        return at(x, y,
                  solid("M-22-20H22Q32 0 24 22Q0 14-22 22Q-14 0-22-20z", sail, 4, width=2.2)
                  + tube("M-25-20H25", TIMBER, 2.4, 1.3),
                  scale=scale)

    rigging = (line("M-6-104L-52-40M30-84L62-38", INK, 1.1, 0.7)
               + tube("M-6-20V-100M30-20V-82M44-28L64-38", TIMBER, 3, 1.4))
    sides = (line("M-56-22Q0-8 54-24", GOLD, 3) + line("M-52-8Q0 2 48-8", INK, 1, 0.4)
             + "".join(inked(oval(x, -10, 2.8), "#2A1810", 1) for x in (-24, -6, 12)))
    return (at(-6, -92, flag(RED), scale=0.6) + rigging + canvas(31, -56, 0.72) + canvas(-6, -88, 0.55)
            + canvas(-6, -52, 1) + at(-2, -54, skull(emblem, sail), scale=0.72)
            + solid("M-56-42H-30V-27Q0-20 34-27L54-32Q50-8 34 2H-40Q-54-14-56-42z", hull, 4,
                    sides + inked(box(-49, -36, 12, 7, 1), LAMPLIGHT, 1.2)))


def wreck():
    ice = solid("M-66 6L-56-12L-44-4L-32-16L-16-3L4-12L20-2L38-15L50-4L60-9L68 6Q0 16-66 6z", "#DDF6FF", 3, width=2.2,
                ink="#2F5F8F")
    return at(0, 0, ship("#CFE8F5", "#76788F", "#5F86AE"), turn=-11) + ice + sparkle(34, -74, 6) + sparkle(-46, -44, 5)


def crate():
    return solid(box(-17, -33, 34, 34, 2), "#D9A060", 3,
                 inked(box(-11, -27, 22, 22), "#B87A40", 1.4) + tube("M-10-6L10-26", "#D9A060", 4, 1.2), 2.2)


def keg(finish=barrel.NORMAL):
    """A small barrel, 40 wide and 40 high."""
    outline = "M-15-38C-22-28-22-10-15 0Q0 4 15 0C22-10 22-28 15-38z"
    staves = (flat("M-6-38Q-10-18-6 3H6Q10-18 6-38z", finish.staves[1])
              + line("M-6-38Q-10-18-6 3M6-38Q10-18 6 3", INK, 1, 0.5))
    hoops = tube("M-22-30Q0-24 22-30M-22-10Q0-4 22-10", finish.hoop, 3, 1.1)
    return (solid(outline, finish.staves[0], 4, staves + hoops, 2.2)
            + inked(oval(0, -38, 15, 4), mix(finish.staves[0], INK, 0.35)))


def coin():
    """Around its centre."""
    return solid(oval(0, 0, 9), GOLD, 1.5, line(oval(0, 0, 5.4), "#D98A1A", 1.4), 1.8)


def hoard():
    lying = inked(oval(0, 1.6, 6.5, 3.2), "#E89A1E", 1) + inked(oval(0, 0, 6.5, 3.2), "#FFE27A", 1)
    coins = scatter(lying, (-14, -16), (-2, -14), (10, -13), (-20, -8), (-8, -7), (4, -5), (31, -6), (-35, -2),
                    (-24, 0), (-12, 2), (14, 1), (26, 2), (39, 1), (1, 4))
    return (at(4, -30, chest(), scale=0.72, turn=6)
            + solid("M-44 0Q-34-16-20-17Q-8-24 6-18Q30-20 44 0Q0 9-44 0z", GOLD, 3, width=2.2) + coins
            + at(-28, -12, coin(), scale=0.8) + inked("M16-14h10l4 5l-9 9l-9-9z", "#5FE0F5", 1.5)
            + sparkle(-14, -22, 6))


def temple():
    """130 wide and 108 high."""
    stone = "#C9BE8E"

    def step(half, y):
        joints = line("".join(f"M{x} {y}v22" for x in range(12 - half, half, 15)), INK, 1.1, 0.3)
        moss = flat(f"M{-half} {y}h24v5q-4 8-8 2q-4 9-9 1q-4 4-7 1zM{half} {y}h-17v4q4 9 9 2q4 5 8 1z", LEAF)
        return solid(f"M{-half} {y + 22}l5-22H{half - 5}l5 22z", stone, 4, joints + moss, 2.2)

    stairs = solid("M-17 2L-11-64H11L17 2z", "#E8DFB4", 2,
                   line("".join(f"M-18 {-y}h36" for y in range(6, 64, 8)), INK, 1.2, 0.45), 2)
    shrine = (solid(box(-21, -94, 42, 31), stone, 4, width=2.2) + inked(_arch(0, -64, 16, 22), "#2E2A20")
              + solid(box(-27, -102, 54, 10, 2), "#E0784A", 2, width=2.2))
    return step(65, -21) + step(51, -43) + step(37, -64) + shrine + stairs + solid(oval(0, -105, 8), GOLD, 2, width=2)


def idol():
    """A stone monkey's head, 50 high."""
    face = (pair(inked(oval(-8, -29, 5), GOLD, 1.5), flat(oval(-8, -29, 2), INK))
            + inked(oval(0, -13, 13, 9), "#D8D0A8", 1.6) + line("M-7-12q7 5 14 0M-2-17h4", INK, 1.6))
    return (pair(solid(oval(-21, -27, 7), "#B0AC88", 2, width=2))
            + solid(box(-20, -50, 40, 51, 12), "#B0AC88", 4,
                    flat("M-22-52H22V-42q-8 8-13 0q-8 7-14-1q-8 10-17 2z", LEAF), 2.2)
            + face)


def igloo():
    blocks = line("M-34-12Q0-4 34-12M-28-25Q0-18 28-25M-16-9v9M14-9v9M-6-21v13M20-23v12M4-36v14M-20-23v12", "#5F9AC8",
                  1.3)
    return (solid("M-34 0C-34-50 34-50 34 0Q0 7-34 0z", "#FFFFFF", 4, blocks, 2.2, "#2F5F8F")
            + solid(_arch(-6, 4, 26, 25), "#FFFFFF", 2, width=2, ink="#2F5F8F") + flat(_arch(-6, 4, 15, 18), "#2F4F7F"))


def torch():
    flame = solid("M0-40C-14-42-11-54-5-60Q-4-55-2-55Q-2-66 4-70Q3-61 8-56C13-48 8-40 0-40z", "#FF8A1E", 1,
                  flat(oval(0, -45, 4, 6), "#FFF0A0"), 1.6)
    return (glow(0, -50, 30, "#FFB03C", 0.6) + tube("M0 0V-36", TIMBER, 3.5, 1.6) + flame
            + solid("M-9-42H9L5-32H-5z", "#5A4A50", 1, width=1.8))


def rope_bridge():
    """96 wide."""
    slats = "".join(inked(box(x - 4, -8 + 8 * (1 - (x / 42) ** 2), 8, 11, 1), "#DDA564", 1.4)
                    for x in range(-36, 37, 9))
    ropes = line("M-24-15v14M-8-12v13M8-12v13M24-15v14", INK, 1.3) + tube("M-44-24Q0 0 44-24", "#F0D8A0", 1.6, 1.1)
    return slats + ropes + pair(solid(box(-48, -28, 7, 32, 3), TIMBER, 1.5, width=1.8))


def lantern(colour="#FF6A4A"):
    """Hanging from its origin, 28 long."""
    ribs = (flat(oval(0, 14, 5, 8), "#FFF3B0", 0.85)
            + line("M-11 9q11 3 22 0M-11 14q11 3 22 0M-11 19q11 3 22 0", INK, 0.8, 0.3))
    return (glow(0, 14, 24, "#FFC060", 0.6) + inked(box(-5, 1, 10, 26, 1), "#3A2A40", 1.2)
            + solid(oval(0, 14, 11, 10.5), colour, 1, ribs, 1.7))


def pennant(colour):
    return solid("M-8 0H8L0 19z", colour, 1.5, width=1.5)


def garland(width, sag, pieces):
    """A cord from the origin to (width, 0) with the pieces hung along it."""
    shares = [(i + 0.5) / len(pieces) for i in range(len(pieces))]
    return (line(f"M0 0Q{width / 2:g} {2 * sag} {width} 0", INK, 1.6)
            + "".join(at(round(width * t, 1), round(4 * sag * t * (1 - t), 1), piece)
                      for t, piece in zip(shares, pieces)))


def lanterns(width, sag, count):
    return garland(width, sag, [lantern(("#FF6A4A", "#FFD86A", "#FF8FB8")[i % 3]) for i in range(count)])


def bunting(width, sag, count):
    return garland(width, sag, [pennant(barrel.SWORD_COLOURS[i % 4]) for i in range(count)])


def firework(colour):
    """Around its centre, 40 in radius."""
    spoke = (line("M0-12V-29", colour, 2.2) + flat(oval(0, -36, 2.2), "#FFF")
             + at(0, 0, line("M0-7V-16", "#FFF", 1.4), flat(oval(0, -25, 1.6), colour), turn=15))
    return glow(0, 0, 46, colour, 0.4) + "".join(at(0, 0, spoke, turn=30 * i) for i in range(12))


def fish(colour="#6FB8E8"):
    return inked("M-11 0Q-2-10 7-1L13-5V5L7 1Q-2 10-11 0z", colour, 1.4) + flat(oval(-5, -1, 1.1), INK)


def stall(colour=RED, wares=None):
    """A market stall, 76 wide and 66 high."""
    wares = wares or "".join(inked(oval(x, 0, 5.5), tint, 1.4)
                             for x, tint in ((-17, "#FF8FB8"), (-6, GOLD), (6, "#7DE0F5"), (17, RED)))
    stripes = flat("".join(f"M{x * 0.74:g} -68h9L{x + 12.5} -46v12h-12.5v-12z" for x in (-25, 0, 25)), WHITE)
    awning = "M-28-66H28L37.5-46" + "a6.2 7 0 0 1-12.5 0" * 6 + "z"
    return (inked(box(-29, -48, 58, 30), "#6A3A22") + glow(0, -32, 26, LAMPLIGHT, 0.7)
            + pair(tube("M-29-2V-48", WOOD, 3, 1.4)) + at(0, -25, wares)
            + solid(box(-32, -21, 64, 22, 2), "#D9A060", 3, line("M-32-14H32M-32-7H32", INK, 1, 0.35), 2.2)
            + solid(awning, colour, 2, stripes, 2.2))


def pagoda():
    """The festival's tower, 90 wide and 140 high."""
    def storey(y, scale):
        panes = inked(box(-17, -21, 34, 17, 1), LAMPLIGHT, 1.5) + line("M-6-21v17M6-21v17", INK, 1.3)
        roof = solid("M-46-34Q-28-32-18-48H18Q28-32 46-34Q42-24 30-24H-30Q-42-24-46-34z", "#3F5A9E", 3, width=2.2)
        return at(0, y, solid(box(-25, -27, 50, 28), RED, 3, width=2.2), panes, roof,
                  pair(at(-38, -26, lantern(), scale=0.5)), scale=scale)

    return (tube("M0-110V-134", GOLD, 2.5, 1.4) + inked(oval(0, -136, 4), GOLD, 1.5) + storey(0, 1) + storey(-45, 0.84)
            + storey(-83, 0.68))


def arena():
    """A round wooden ring, 150 wide and 100 high with its flags."""
    gates = "".join(inked(_arch(x, y, 12, 15), "#4A2812", 1.6) for x, y in ((-56, -5), (-32, 1), (32, 1), (56, -5)))
    wall = solid("M-72-42V-8C-60 18 60 18 72-8V-42z", WOOD, 5, line("M-72-38C-60-12 60-12 72-38", RED, 7) + gates)
    ring = (solid(oval(0, -42, 72, 22), "#E8B878", 2) + inked(oval(0, -42, 60, 16), "#9A6234", 1.8)
            + inked(oval(0, -37, 46, 10.5), "#FBE3A8", 1.4))
    flags = [at(x, y, flag(colour), scale=0.8, flip=x < 0)
             for (x, y), colour in zip(((-60, -48), (-26, -60), (26, -60), (60, -48)), barrel.SWORD_COLOURS)]
    return ("".join(flags) + wall + ring + at(0, -34, keg(), scale=0.7) + inked(_arch(0, 11, 26, 27), GOLD)
            + inked(_arch(0, 11, 17, 22), "#4A2812", 1.5))


def cauldron():
    brew = (inked(oval(0, -34, 22, 5), "#8CFF7A", 1.6)
            + "".join(inked(oval(x, y, r), "#B8FFA0", 1.2)
                      for x, y, r in ((-8, -39, 5), (8, -48, 3.5), (-2, -59, 2.6))))
    return (glow(0, -38, 44, "#8CFF7A", 0.5) + pair(inked("M-18-6l-3 8h8l3-6z", "#3A3552"))
            + solid("M-22-32C-38-10-20 0 0 0S38-10 22-32z", "#4A4568", 4)
            + solid(oval(0, -33, 27, 8), "#5E5880", 1, width=2.2) + brew)


def witch_hut():
    roof = solid("M-36-52Q-14-70-8-98Q0-118 22-108Q8-104 10-92Q16-68 36-52Q0-44-36-52z", "#6A3FA8", 4, width=2.2)
    return (tube("M-16 0l2-22M16 0l-2-22M-15-4L14-20", "#5A4060", 3, 1.5)
            + solid("M-22-20L-25-54H25L22-20z", "#7E6070", 4, width=2.2) + roof + glow(0, -35, 22, LAMPLIGHT)
            + inked(oval(0, -35, 8), LAMPLIGHT, 1.8) + line("M0-43v16M-8-35h16", INK, 1.3))
