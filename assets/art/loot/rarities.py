"""The rare treasures, each a list of parts from back to front that fits in 132 by 132 around its origin."""

from dataclasses import dataclass, field

from art.cast.pen import (INK, WHITE, at, box, flat, glow, inked, line, oval, pair, rays, scatter, solid, star, tapered,
                          wash)
from art.kit.motions import sway
from art.world import props
from studio.animation import keys

from .finish import (BLUE, GOLD, ICE, IVORY, JADE, JET, LEAF, NAVY, ORANGE, PINK, RAINBOW, RED, RUBY, STEEL, TEAL,
                     VIOLET, WOOD, Tones, around, bead, bevelled, blush, brilliant, eye, gem, gleam, piped, polished,
                     turned)

PERIOD = 2.4  # seconds after which every motion repeats


@dataclass(frozen=True)
class Part:
    """A piece of the drawing and, in an animated treasure, the layer properties that move it about its joint."""

    drawing: str
    joint: tuple = (0, 0)
    motion: dict = field(default_factory=dict)


def _flame(outer, inner):
    """Standing on the origin, 64 high."""
    tongues = "M0 0C-28 0-28-24-18-40Q-15-31-10-30C-14-46-4-56 4-64C2-50 12-46 13-36Q18-39 19-46C30-26 28 0 0 0z"
    return polished(tongues, outer, at(0, 0, flat(tongues, inner), scale=0.62), depth=1.5, width=2)


def _crown(x, y, turn):
    return at(x, y, polished("M-15 0L-20-22L-9-13L0-26L9-13L20-22L15 0Q0 4-15 0z", GOLD, depth=1.5, width=2.2),
              gem(0, -7, 4.5, RUBY, 1.4), *(bead(*tip, 3.2, IVORY, 1.5) for tip in ((-20, -23), (0, -27), (20, -23))),
              turn=turn)


def ship_in_a_bottle():
    bottle = "M-42-42H14Q34-42 40-14H52V10H40Q34 38 14 38H-42Q-64 38-64-2T-42-42z"
    sea = polished("M-70 20q9-9 18 0t18 0t18 0t18 0t18 0t18 0V50H-70z", BLUE, width=1.6)
    scene = (wash(bottle, "#8CDCF8", "#F0FFFC") + at(-13, 21, props.ship(), scale=0.5) + sea
             + gleam("M-56-10Q-55-32-40-35M22-32q7 4 10 14", 4))
    stand = (polished("M-44 30h14l4 24h-22zM4 30h14l4 24h-22z", WOOD, depth=2)
             + polished(box(-56, 48, 86, 11, 5), WOOD, depth=2)
             + polished(box(-25, 49, 24, 9, 2), GOLD, depth=1, width=1.6))
    return [Part(stand + at(0, -4, polished(box(52, -12, 14, 20, 4), WOOD, depth=2), solid(bottle, ICE.base, 2, scene),
                            polished(box(47, -18, 9, 32, 4), ICE, depth=1), piped("M42-14V10", RED, 3, 1.5), turn=-6))]


def king_of_herrings():
    scales = line("".join(f"M{x} {y}q9 6 0 12" for x in (-8, 4, 16) for y in range(-8 + x // 2, 50, 12)), GOLD.dark, 2)
    cape = polished("M-14-22C4-44 26-38 42-52Q50-36 42-24Q46-8 32 0Q26 12 2 8z", RUBY,
                    line("M42-52Q50-36 42-24Q46-8 32 0Q26 12 2 8", GOLD.base, 8),
                    line("M6-16Q22-20 34-32M8-6Q20-6 30-14", RUBY.dark, 2))
    collar = polished("M-20-24Q-8-34 0-22Q10-16 6-4Q10 6 0 10Q-10 8-10-2Q-12-14-20-24z", IVORY,
                      flat(oval(-6, -20, 1.5, 2.5) + oval(0, -8, 1.5, 2.5) + oval(-2, 3, 1.5, 2.5), INK), depth=1.5)
    return [Part(polished("M30 12Q46-8 65-6Q62 12 54 20Q60 32 58 50Q38 44 28 22z", ORANGE,
                          line("M42 14L57 1M42 24L52 41", ORANGE.dark, 2))
                 + polished("M-62 10C-54-38 22-34 42 16C22 56-50 60-62 10z", GOLD, scales,
                            flat(oval(-22, 54, 40, 20), "#FFF8D0", 0.8), gleam("M-52-2Q-48-12-40-16"), depth=4)
                 + cape + collar + polished("M-18 24Q2 20 4 38Q-12 42-18 24z", ORANGE, depth=1.5)
                 + eye(-34, 2, 10, (-2, 1)) + line("M-45-12Q-35-18-25-11", INK, 3) + blush(-30, 21)
                 + line("M-59 17Q-50 25-41 18", INK, 2.6)
                 + at(-26, -22, _crown(0, 0, -14), scale=1.25))]


def everlasting_lamp():
    globe = "M-22-26C-46-8-42 26-24 38H24C42 26 46-8 22-26z"
    shine = glow(0, 7, 56, "#8CF4FF", 1) + rays(0, 7, 60, "#FFFFFF", 1, 10)
    back = piped(oval(0, -55, 9), GOLD, 4.5) + solid(globe, "#2478E0", 1, shine)
    light = polished(star(0, 7, 23, waist=0.52), GOLD._replace(base="#FFF080"), depth=1, width=2)
    cage = (pair(piped("M-24-30C-56-16-54 30-28 44", GOLD, 5)) + gleam("M-28 0Q-27-10-20-16", 3.5)
            + turned("M-28-28Q-24-48 0-48T28-28z", GOLD,
                     flat(oval(-11, -37, 2) + oval(0, -39, 2) + oval(11, -37, 2), INK))
            + turned(box(-32, -31, 64, 9, 4), GOLD) + turned("M-26 42H26L36 58Q0 68-36 58z", GOLD)
            + turned(box(-31, 36, 62, 9, 4), GOLD) + gem(0, 54, 7, BLUE) + pair(bead(-19, 53, 3.5, RUBY, 1.4)))
    return [Part(back), Part(light, (0, 7), {"scale": sway(PERIOD, 0.88, 1.14), "rotation": sway(PERIOD, -18, 18)}),
            Part(cage)]


def rainbow_parrot():
    plume = "M0 0Q-11 24 0 48Q11 24 0 0z"
    tail = "".join(at(10, 16, polished(plume, tones, depth=1, width=2), turn=turn)
                   for tones, turn in ((VIOLET, -76), (BLUE, -56), (TEAL, -36)))
    crest = "".join(at(-14, -38, polished(plume, tones, depth=1), turn=turn, scale=0.62)
                    for tones, turn in ((LEAF, -100), (GOLD, -130), (ORANGE, -160)))
    bands = (inked(oval(4, -14, radius), tones.base, 1.5)
             for radius, tones in ((44, VIOLET), (36, BLUE), (27, LEAF), (18, GOLD)))
    perch = (turned("M-12 34V50Q-16 55-32 57V63H18V57Q2 55-2 50V34z", GOLD) + piped("M-42 34H24", GOLD, 7)
             + gem(-44, 34, 7.5, TEAL) + gem(-7, 55, 5, RUBY, 1.5))
    return [Part(tail + perch + crest
                 + polished("M-16-52C6-52 10-34 10-22C28 0 22 30-4 30C-30 30-38 6-32-16C-44-30-36-52-16-52z", RUBY,
                            flat(oval(-28, 10, 16, 20), ORANGE.base), flat(oval(-22, -34, 11), WHITE))
                 + solid("M0-18C22-20 34 8 34 30C6 26-20-4 0-18z", BLUE.base, 2, "".join(bands))
                 + polished("M-33-26Q-44-22-42-16Q-32-14-28-22z", JET, depth=1, width=2)
                 + polished("M-33-42C-54-46-58-24-49-14Q-46-26-30-26z", GOLD, depth=1.5) + eye(-21, -35, 6, (-1, 0))
                 + gem(-21, -8, 6.5, TEAL, 1.6) + scatter(polished(box(-5, 0, 10, 11, 4), GOLD, depth=1, width=2),
                                                          (-16, 27), (-2, 27)))]


def rainbow_harp():
    strings = "".join(line(path, INK, 5.4) + line(path, tones.base, 3.2)
                      for i, tones in enumerate(RAINBOW) for path in [f"M{-26 + 9.5 * i} {-44 + 3 * i}V{48 - 10 * i}"])
    return [Part(strings + polished("M-34 54L44-32Q58-32 56-18C44 16 14 46-4 58z", GOLD,
                                    line("M-8 46Q26 20 46-18", GOLD.dark, 2), gleam("M8 16L38-18", 2.5))
                 + piped("M-38-48C-14-68 0-44 16-34S42-28 48-36", GOLD, 11) + turned(box(-47, -46, 14, 100, 4), GOLD)
                 + "".join(turned(box(-50, y, 20, 7, 3), GOLD, width=2) for y in (-36, 38))
                 + turned(box(-54, 52, 66, 12, 5), GOLD) + bead(-40, -50, 13, GOLD) + gem(-40, -50, 8, RUBY, 1.6)
                 + bead(50, -36, 10, GOLD) + gem(50, -36, 6, BLUE, 1.6) + gem(-40, 4, 6, TEAL, 1.6)
                 + gem(-10, -51, 5, VIOLET, 1.4) + gem(12, 30, 5.5, LEAF, 1.4))]


def golden_banana():
    fret = line("".join(f"M{x} 58v-7h9v4h-4" for x in range(-40, 40, 14)), JADE.dark, 1.8)
    altar = (polished(box(-30, 32, 60, 16, 2), JADE, depth=2) + polished(box(-48, 46, 96, 17, 4), JADE, fret, depth=2)
             + polished(box(-40, 25, 80, 11, 4), JADE, depth=2) + gem(0, 41, 7, RUBY))
    bites = flat("".join(oval(x, y, 1.5, 2.2) for x, y in ((-28, -6), (-23, -2), (-17, -1), (-11, -2))), GOLD.dark)
    banana = (polished("M-56-26C-24-10 16-14 34-48L33-60L46-62L47-48C62-4 10 34-34 10Q-54-2-58-18z", GOLD,
                       flat("M-60-20C-20 12 34 0 42-50L70-40L30 40H-60z", GOLD.dark, 0.4), bites,
                       line("M-58-21C-20 12 34 0 42-48", GOLD.dark, 2), gleam("M-2-11Q18-16 29-31", 4), width=3)
              + inked("M32-59L47-62L46-65L33-63z", WOOD.dark))
    return [Part(altar), Part(at(0, 2, banana), (0, -10), {"y": sway(PERIOD, -2, 4), "rotation": sway(PERIOD, -5, 5)})]


def aurora_egg():
    lights = (wash(box(-50, -66, 100, 120), "#3C2C9C", "#8C54E8", "#38D8C8") + glow(0, 6, 44, "#B4FFE0")
              + wash("M-50-30Q-24-56 0-34T50-44V-12Q24 8 0-12T-50-2z", (0, "#5FFFB0", 0), (1, "#7CFFB4", 1))
              + wash("M-50 0Q-20 14 4-4T50-6V22Q26 8 4 22T-50 26z", (0, "#FF8CE8", 0), (1, "#FF9CEC", 1))
              + flat(star(14, -40, 4.5) + star(-8, -48, 3) + star(26, -20, 3), "#FFF")
              + gleam("M-28-16Q-26-36-14-48", 4.5))
    shard = bevelled("M-7 0L-10-24L0-40L10-24L7 0z", ICE)
    return [Part(pair(at(-32, 44, shard, turn=-24, scale=1.4))
                 + solid("M0-62C26-62 42-20 42 6C42 58-42 58-42 6C-42-20-26-62 0-62z", VIOLET.base, 4, lights)
                 + pair(at(-26, 56, shard, turn=-62), at(-16, 58, shard, turn=-26, scale=0.95))
                 + at(0, 58, shard, scale=0.75)
                 + polished("M-42 62Q-44 50-28 53Q-16 46-6 53Q8 46 18 53Q42 46 42 62Q0 68-42 62z",
                            Tones("#FFFFFF", "#FFFFFF", "#C8ECFF"), depth=1.5))]


def ghost_compass():
    lid = at(-26, -26, polished(oval(0, 0, 34, 36), STEEL), inked(oval(0, 0, 25, 27), NAVY.dark),
             flat(star(-6, -8, 8) + star(10, -14, 3.5) + star(-14, 8, 3.5), ICE.base), turn=-30)
    dial = at(0, 20, piped(oval(-44, 26, 8), STEEL, 4), polished(oval(0, 0, 44), STEEL, gleam("M-38-8Q-34-26-18-34")),
              solid(oval(0, 0, 34), NAVY.dark, 1, glow(0, 0, 44, "#5CE0F8", 1)),
              around(12, line("M0-31v4", ICE.light, 2)), flat(star(0, 0, 25, 8, 0.35), ICE.light, 0.6))
    needle = at(0, 20, bevelled("M0-29L8 0H-8z", RUBY, width=2), bevelled("M0 29L8 0H-8z", STEEL, width=2),
                bead(0, 0, 5, GOLD, 1.6), turn=35)
    ghost = at(36, -6, _flame(ICE._replace(base="#7CDCFF"), "#F4FFFF"),
               pair(flat(oval(-7, -19, 3, 4.5), NAVY.dark)), flat(oval(0, -9, 3, 3.5), NAVY.dark), scale=0.9)
    searching = keys((0, 0), (0.7, 150, "backOut"), (1.1, 110, "sineInOut"), (2.1, 360, "backOut"), (PERIOD, 360))
    return [Part(lid + dial), Part(needle, (0, 20), {"rotation": searching}),
            Part(ghost, (36, -6), {"scale": sway(PERIOD, (1.05, 0.92), (0.94, 1.04)), "rotation": sway(PERIOD, -8, 8)})]


def dragons_heart():
    facets = (flat("M0-8L-18-16L-26 0L0 26L26 0L18-16z", "#FF6C74") + flat("M0 46L0 26L26 0L44-4V20z", RUBY.dark, 0.7)
              + flat("M-18-16L-24-32L-44-6L-26 0z", "#FFF", 0.6) + glow(0, 4, 22, "#FFE060", 1)
              + pair(line("M0-8L-18-16L-26 0L0 26V44M-18-16L-22-30M-26 0L-40-2M0-8V-18", "#FFD0C8", 1.4)))
    heart = polished("M0-18L-12-30H-28L-41-16V2L0 44L41 2V-16L28-30H12z", RUBY, facets, depth=1.5)

    def talon(points, tip, turn):
        return (polished(tapered(points, 16, 12), JET, depth=2)
                + at(*tip, polished("M-6 2Q-7-12 4-20Q3-8 6 2z", IVORY, depth=1, width=2), turn=turn))

    return [Part(at(0, 30, _flame(ORANGE._replace(light="#FF5C30", dark="#FFC030"), "#FFE868"), scale=1.48)
                 + pair(at(-30, 16, _flame(ORANGE, "#FFE868"), turn=-20, scale=0.95)) + heart
                 + pair(talon([(-6, 50), (-34, 36), (-43, 14)], (-43, 10), 14),
                        talon([(-4, 52), (-16, 40), (-17, 28)], (-17, 25), 4))
                 + polished("M-16 46Q0 40 16 46Q16 56 30 63H-30Q-16 56-16 46z", JET, depth=2)
                 + gem(0, 54, 6, ORANGE, 1.5))]


def treasure_barrel():
    staves = line("M-22-20Q-32 20-22 62M0-20V62M22-20Q32 20 22 62", GOLD.dark, 2)

    def hoop(y, half):
        return (turned(f"M{-half} {y}Q0 {y + 12} {half} {y}v11Q0 {y + 23} {-half} {y + 11}z", RUBY)
                + gem(0, y + 11, 7, TEAL, 1.6) + pair(bead(-25, y + 9.5, 4, IVORY, 1.5)))

    heap = (scatter(props.coin(), (-40, -21, 1.1), (40, -21, 1.1), (-24, -23, 1.1), (26, -23, 1.1), (0, -26, 1.1))
            + brilliant(-34, -38, 16, BLUE, -32) + brilliant(35, -38, 16, LEAF, 30) + gem(-12, -21, 10, VIOLET)
            + gem(13, -21, 10, ORANGE))
    barrel = (turned("M-40-16Q0-6 40-16C52 8 52 32 40 56Q0 70-40 56C-52 32-52 8-40-16z", GOLD, staves,
                     gleam("M-37 12v14"))
              + hoop(-8, 46) + hoop(36, 47) + piped("M-40-17Q0-6 40-17", GOLD, 6)
              + polished(star(0, 26, 12), IVORY, depth=1, width=1.8)
              + brilliant(-52, 53, 12, VIOLET, -20) + gem(53, 55, 9, BLUE))
    return [Part(brilliant(0, -48, 20, RUBY), (0, -48), {"y": sway(PERIOD, -2, 3), "rotation": sway(PERIOD, -10, 10)}),
            Part(inked(oval(0, -17, 40, 9), GOLD.dark) + heap, (0, -10),
                 {"scale": keys((0, 1), (0.25, (1.04, 1.2), "out"), (1.1, 1, "elasticOut"))}), Part(barrel)]


def goldfish_lantern():
    paper = Tones("#FFF4E8", "#FFE0D0", "#FF9C84")
    ribs = line("".join(f"M-60 {y}Q-12 {y + 12} 40 {y}" for y in range(-30, 44, 10)), RED.dark, 1.3, 0.5)

    def streamer(turn, scale):
        return at(22, 8, polished("M0 0C10-20 34-18 46-6Q36-2 42 8C26 18 10 12 0 0z", paper,
                                  line("M6 0Q22-10 40-6M6 2Q22 4 36 8", RED.base, 3.5), depth=2), turn=turn,
                  scale=scale)

    return [Part(piped("M-14-36V-54", RED, 2.5, 1.6) + piped(oval(-14, -58, 5), GOLD, 3, 1.8)
                 + streamer(-48, 1.05) + streamer(52, 1.1) + streamer(2, 0.95) + piped("M-14 44v8", RED, 2.5, 1.6)
                 + polished("M-17 50h6l5 14h-16z", GOLD, depth=1, width=2) + turned(box(-28, 38, 28, 9, 3), JET)
                 + turned(box(-30, -42, 32, 11, 3), JET)
                 + polished(oval(-14, 3, 46, 39), RED, flat(oval(-22, 44, 40, 22), "#FFF0D8"),
                            glow(-14, 8, 40, "#FFE070"),
                            ribs, line("M8-18q9 6 0 12q9 6 0 12M18-12q9 6 0 12q9 6 0 12", GOLD.light, 2.2), depth=3)
                 + polished("M0 20Q22 18 20 42Q2 42 0 20z", paper, line("M4 24L17 38", RED.base, 3), depth=1.5)
                 + eye(-47, -5, 10, (1, 0)) + eye(-14, -4, 12, (-1, 0)) + polished(oval(-34, 16, 8, 7), PINK, depth=1)
                 + flat(oval(-34, 16, 3.4), INK))]


def moon_rabbit():
    fur = Tones("#FFFFFF", "#FFFFFF", "#E4DCF0")
    craters = flat(oval(-46, 14, 5) + oval(-28, 42, 6.5) + oval(4, 54, 4) + oval(-50, -8, 3), GOLD.dark, 0.5)
    moon = polished("M-22-58C-76-36-76 46-12 62C20 68 50 54 62 26C30 48-16 42-32 12Q-46-24-22-58z", GOLD, craters,
                    gleam("M-52-16Q-48-32-38-42"), width=3)
    ear = polished("M0 0C-16-14-10-38 0-40C10-38 16-14 0 0z", fur, flat(oval(0, -20, 4, 13), PINK.base), depth=1.5)
    face = pair(flat(oval(-9, 0, 3.2, 4), RUBY.dark), flat(oval(-10, -1.5, 1.2), "#FFF"), blush(-14, 7, 4),
                line("M0 5q-2 6-6 3", INK, 1.6))
    body = (polished(oval(-20, 24, 8), fur, depth=1.5) + polished(oval(2, 20, 20, 21), fur)
            + polished(oval(16, 37, 13, 6.5), fur, depth=1.5) + piped("M-11 5Q3 13 17 5", RED, 4, 1.8)
            + polished(oval(2, -11, 23, 19), fur) + at(4, -12, face, flat(oval(0, 4, 2.4, 1.8), PINK.dark)))
    mallet = (piped("M16 22L44-12", WOOD, 4.5) + at(46, -15, turned(box(-10, -16, 20, 32, 5), WOOD,
                                                                    line("M-10-9h20M-10 9h20", RED.base, 3)), turn=-50)
              + polished(oval(19, 18, 8, 7), fur, depth=1))
    pound = keys((0, 0), (0.5, -18, "sineInOut"), (0.65, 42, "in"), (1.2, -18, "sineInOut"), (1.35, 42, "in"),
                 (2, 0, "sineInOut"))
    return [Part(moon), Part(at(-6, -24, ear, turn=-14) + at(10, -24, ear, turn=14), (2, -22),
                             {"rotation": sway(PERIOD, -6, 6)}),
            Part(body), Part(mallet, (16, 22), {"rotation": pound})]


RARITIES = {11: ship_in_a_bottle(), 21: king_of_herrings(), 31: everlasting_lamp(), 41: rainbow_parrot(),
            51: rainbow_harp(), 61: golden_banana(), 71: aurora_egg(), 81: ghost_compass(), 91: dragons_heart(),
            101: treasure_barrel(), 9011: goldfish_lantern(), 9021: moon_rabbit()}
