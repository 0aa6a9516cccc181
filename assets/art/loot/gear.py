"""The tools other than spears. Each fits in 132 by 132 around its origin, and lies the way its skill stabs."""

from art.cast.pen import INK, WHITE, at, box, flat, inked, line, oval, pair, scatter, solid, star, tapered, tube

from .finish import (BLUE, BREAD, GOLD, ICE, IRON, IVORY, JET, LEAF, NAVY, ORANGE, PINK, RED, RUBY, STEEL, TEAL,
                     VIOLET, WOOD, Tones, around, bead, bevelled, blush, eye, gem, gleam, piped, polished, turned)

_FUR = Tones("#FFFFFF", "#FFFDF6", "#EADCCC")
_HEART = "M0 9C-16-2-8-14 0-5C8-14 16-2 0 9z"


def _hilt(grip):
    """Hangs below the guard, which is at the origin."""
    return (turned(box(-6, 0, 12, 28, 3), grip, line("M-6 12l12-3M-6 20l12-3", grip.dark, 2)) + bead(0, 30, 7.5, GOLD)
            + polished("M-22-8Q0 0 22-8Q27-2 21 4Q0 10-21 4Q-27-2-22-8z", GOLD, depth=1.5) + gem(0, 1, 6.5, grip, 1.6))


def _knife(grip=RED):
    return (bevelled("M-7 0V-20L0-35L7-20V0z", STEEL) + turned(box(-4.5, 2, 9, 16, 4), grip)
            + polished(box(-11, -2, 22, 6, 3), GOLD, depth=1, width=2))


def _coin(x, y, radius):
    return at(x, y, polished(oval(0, 0, 14), GOLD, line(oval(0, 0, 9.5), GOLD.dark, 1.5), depth=1.5),
              flat(star(0, 0, 7), GOLD.dark), scale=radius / 14)


def _cloud(tones):
    return polished("M-38 20C-62 20-62-10-40-10C-40-30-14-32-8-22C2-38 34-32 34-12C62-16 64 20 38 20Q28 28 14 22"
                    "Q0 30-14 22Q-28 28-38 20z", tones, line("M-40-10q8 0 11 6M34-12q-8 1-11 7", tones.dark, 2.5))


def twin_daggers():
    def dagger(tones):
        return bevelled("M-8 0L-13-80L0-112L13-80L8 0z", STEEL, line("M0-8V-74", tones.base, 4.5)) + _hilt(tones)

    return at(30, 28, dagger(BLUE), turn=-48) + at(-30, 28, dagger(RED), turn=48)


def pepper_bomb():
    holes = flat("".join(oval(x, y, 1.9) for x, y in ((-10, -44), (0, -41), (10, -44), (-5, -50), (5, -50))), INK)
    pepper = polished("M-16-2C-4-12 6 2 2 14Q8 24 22 22C8 40-24 26-16-2z", RED, depth=2, width=2)
    bomb = (piped("M0-52Q2-66 18-62", IVORY, 4, 2) + polished(oval(0, 12, 45), JET, gleam("M-34 4Q-30-14-16-20", 6))
            + turned("M-20-34C-22-64 22-64 20-34z", STEEL, holes) + turned(box(-24, -37, 48, 11, 4), STEEL)
            + pepper + piped("M-11-4q-2-6 3-10", LEAF, 3, 1.6))
    spark = inked(star(0, 0, 16, 8, 0.52), ORANGE.base) + flat(star(0, 0, 9, 8, 0.55), "#FFF6B0")
    return (at(-4, 8, bomb, turn=18) + at(37, -46, spark)
            + scatter(flat(oval(0, 0, 2.6), "#C89858"), (-28, -50), (-40, -42, 1.3), (-38, -57, 0.8), (-52, -48)))


def tickle_feather():
    barbs = line("M-22 22L-30-2M-10 4L-14-22M6-14L8-40M-16 14L12 16M-2-4L26-4M14-20L38-24", PINK.dark, 1.8, 0.7)
    vane = ("M-34 38C-50 20-48 0-40-14L-32-4C-34-24-26-38-14-48L-10-34C0-58 30-68 50-56C66-44 60-22 46-22"
            "Q50-32 42-34Q44-18 34-8L22-8L30 0Q22 16 8 22L-4 20L2 28Q-14 40-34 38z")
    return (polished(vane, PINK, barbs, depth=4) + tube("M-50 60Q-24 10 22-32", WHITE, 4, 1.8)
            + _coin(42, 34, 16) + _coin(16, 52, 11))


def bread():
    slash = inked("M-4-22Q12-8 6 16Q-10 0-4-22z", "#FFF2CC", 1.8)
    steam = tube("M0 0q-7-6 0-12t0-12", WHITE, 4, 1.2)
    return (polished("M-61 24C-62-44 62-44 61 24C60 58-60 58-61 24z", BREAD, flat(oval(0, 60, 70, 22), "#FFE2A4", 0.7),
                     gleam("M-50 10Q-48-2-40-9", 4, 0.7), depth=5, width=3)
            + at(-26, 4, slash, turn=8, scale=0.9) + at(0, 2, slash) + at(26, 5, slash, turn=-8, scale=0.9)
            + scatter(steam, (-24, -34), (0, -38), (24, -34)))


def magnet():
    shoe = "M-44-26V14C-44 70 44 70 44 14V-26H17V14C17 34-17 34-17 14V-26z"
    tips = pair(turned(box(-44, -34, 27, 22, 2), STEEL))
    bolt = inked("M2-14L-8 2H-1L-3 14L8-3H1z", "#FFE45C", 1.8)
    return (at(-10, 12, polished(shoe, RED, gleam("M-36-4V14Q-35 30-24 39", 4), depth=4, width=3), tips, turn=35,
               scale=0.92)
            + at(38, -42, gem(0, 0, 17, TEAL)) + at(6, -50, bolt, turn=50) + at(53, -12, bolt, turn=10))


def crab_pincers():
    spots = flat(oval(-22, 8, 3) + oval(-12, 18, 2.4) + oval(-26, 20, 2), "#FFD8B8")
    return (polished(tapered([(-22, 26), (-40, 44), (-48, 52)], 30, 24), RED)
            + polished("M-8 32C20 44 52 26 54-8C42 2 38 0 34 8L26 4L22 12L4 4z", RED)
            + at(36, -34, _knife(BLUE), turn=210, scale=1.5)
            + polished("M-36 32C-66 0-34-56 22-44C16-34 10-34 8-26L0-26L-1-17L-9-14C20 8 0 52-36 32z", RED, spots,
                       gleam("M-39 0Q-36-22-16-32", 4), depth=5, width=3))


def compass_cross():
    blade = bevelled("M-8-14L-14-36L0-66L14-36L8-14z", STEEL)
    needle = inked("M0-15L6 0H-6z", RED.base, 1.5) + inked("M0 15L6 0H-6z", BLUE.base, 1.5)
    return (around(4, bevelled("M-11-16L0-48L11-16z", GOLD), start=45) + around(4, blade)
            + polished(oval(0, 0, 26), GOLD, depth=2) + inked(oval(0, 0, 18), "#FFF8E4") + at(0, 0, needle, turn=30)
            + bead(0, 0, 3, GOLD, 1.2))


def mast_splitter():
    bit = polished("M-6-30Q-26-30-36-52C-66-30-66 8-36 28Q-26 4-6 4z", IRON,
                   line("M-38-52C-66-30-66 8-38 28", STEEL.base, 20), gleam("M-46-34Q-56-20-54-4"), depth=2)
    return (pair(bit) + turned(box(-6, -42, 12, 98, 3), WOOD) + bevelled("M-9-42L0-66L9-42L0-34z", STEEL)
            + bevelled("M-9 50L0 66L9 50L0 44z", GOLD) + turned(box(-11, -34, 22, 42, 5), GOLD) + gem(0, -13, 8, RUBY)
            + "".join(turned(box(-8, y, 16, 8, 4), RED, width=2) for y in (20, 27, 34)))


def sawfish():
    hide = Tones("#B4E0FA", "#5CA4DC", "#3670B4")
    teeth = "".join(f"M{x} -6l4-12l6 12zM{x} 8l4 12l6-12z" for x in (20, 31, 42, 52))
    return (at(-36, 1, _hilt(RED), turn=90, scale=0.8) + inked(teeth, "#FFF")
            + polished("M10-8H58Q72 1 58 10H10z", STEEL, depth=2)
            + polished("M-22-14Q-26-34-32-44Q-6-40 4-18z", hide) + polished("M-14 16Q-18 32-26 40Q-2 38 6 18z", hide)
            + polished("M-35-7C-16-30 14-28 26-6V8C14 30-16 30-35 9z", hide, flat(oval(0, 26, 36, 16), WHITE),
                       line("M-16-6q-3 6 0 12M-10-7q-3 7 0 14", hide.dark, 2))
            + eye(7, -6, 7.5, (1.5, 0)) + line("M4 12Q12 16 19 9", INK, 2.2))


def starfish():
    body = "M0-27Q16-40 38-38Q40-16 27 0Q40 16 38 38Q16 40 0 27Q-16 40-38 38Q-40 16-27 0Q-40-16-38-38Q-16-40 0-27z"
    dots = around(4, flat(oval(0, -42, 3) + oval(-5, -33, 2) + oval(5, -33, 2), "#FFF0C0"), start=45)
    return (around(4, bevelled("M-15-42L0-86L15-42z", STEEL), start=45) + polished(body, ORANGE, dots, depth=4)
            + pair(eye(-10, -4, 7.5, (1, 0)), blush(-19, 8)) + inked("M-7 9Q0 12 7 9Q5 19 0 19T-7 9z", "#A82838"))


def admirals_anchor():
    arms = "M0 66Q-8 54-22 48Q-38 42-42 28L-52 32L-46-2L-20 20L-31 24Q-24 36-8 34V-40H8V34Q24 36 31 24L20 20L46-2L52 32"
    body = polished(arms + "L42 28Q38 42 22 48Q8 54 0 66z", NAVY, line("M-40 18Q-34 42 0 46Q34 42 40 18", GOLD.base, 3),
                    line("M0-20V56", GOLD.base, 3), width=3)
    return (piped(oval(0, -51, 10), GOLD, 6) + body + piped("M-28-28H28", GOLD, 9) + pair(bead(-31, -28, 7.5, GOLD))
            + gem(0, -28, 9, RUBY) + polished(star(0, 43, 12), GOLD, depth=1, width=2))


def blunderbuss():
    gun = (piped("M-24 10Q-22 26-6 22Q0 18-2 8", GOLD, 3, 2) + piped("M-26-8l-6-12l-6 1", IRON, 5, 2)
           + polished("M14 2V14H-22Q-34 18-34 40Q-48 48-60 36C-58 8-44-6-24-6z", WOOD,
                      line("M-62 32Q-48 42-32 35", GOLD.base, 8))
           + polished("M-26-11H2Q22-12 34-28V24Q22 8 2 7H-26z", GOLD, gleam("M-18-6H4Q16-7 24-14", 2.5))
           + turned(box(-6, -14, 8, 29, 3), GOLD, width=2) + polished(oval(35, -2, 9, 27), GOLD, depth=1)
           + flat(oval(36, -2, 4.5, 20), INK))
    shots = ((14, -45, -8), (43, -42, 40), (50, -6, 70))
    return at(-6, 10, gun, turn=-16, scale=1) + "".join(at(x, y, _knife(), turn=turn, scale=0.58)
                                                            for x, y, turn in shots)


def octopus():
    arms = ([(-16, 14), (-38, 18), (-50, 4)], [(-14, 20), (-28, 42), (-48, 44)], [(-6, 20), (-9, 46), (-20, 57)])
    limbs = "".join(polished(tapered(points, 19, 10), RED, depth=2) for points in arms)
    head = polished("M0-52C44-52 42 0 26 18Q0 36-26 18C-42 0-44-52 0-52z", RED, gleam("M-24-28Q-20-41-8-44", 4),
                    inked("M-44-20Q0-34 44-20V-11Q0-25-44-11z", WHITE), depth=4)
    return (pair(at(-50, -12, _knife(BLUE), turn=-6), limbs) + head
            + pair(eye(-13, -3, 8.5, (1.5, 0))) + polished(oval(0, 15, 8, 7), ORANGE, depth=1, width=2)
            + flat(oval(0, 15, 3), INK) + at(22, 50, _knife(BLUE), turn=100, scale=0.9))


def hammock():
    frond = polished("M0 0Q10-18 26-2Q12-4 0 0z", LEAF, depth=1, width=2)
    crown = "".join(at(0, 0, frond, turn=turn, flip=flip, scale=0.95)
                    for turn, flip in ((35, False), (-35, True), (-15, False), (15, True), (-60, False)))
    palm = polished(tapered([(-48, 48), (-50, 10), (-42, -34)], 14, 9), WOOD, depth=2) + at(-41, -36, crown)
    stripes = line("M-48-4Q0 48 48-4M-48 6Q0 68 48 6", RED.base, 6)
    zed = tube("M-6-6H6L-6 6H6", ICE.base, 3.6, 1.8)
    return (pair(palm) + polished("M-62 58Q-58 44-40 46H40Q58 44 62 58Q0 66-62 58z", BREAD._replace(base="#F8DC9C"))
            + at(-20, 6, polished(box(-14, -9, 28, 18, 7), BLUE, depth=2), turn=25)
            + polished("M-47-4Q0 26 47-4C36 52-36 52-47-4z", _FUR, stripes)
            + scatter(zed, (10, -4, 0.85), (-1, -26, 1.25)))


def whirlpool_wheel():
    wave = polished("M-30-30C-26-62 18-72 42-48C28-52 20-48 18-42C30-42 38-34 40-22L0 0z", BLUE,
                    gleam("M-18-44Q0-62 24-55", 4), depth=2)
    spoke = piped("M0 0V-40", WOOD, 5, 2) + polished(oval(0, -45, 5.5, 8), WOOD, depth=1, width=2)
    return (around(5, wave) + flat(oval(0, 0, 30), NAVY.dark) + around(8, spoke) + piped(oval(0, 0, 29), WOOD, 9)
            + around(8, flat(oval(0, -29, 2.2), GOLD.light)) + bead(0, 0, 12, GOLD) + gem(0, 0, 6, TEAL, 1.5))


def conch():
    shell = (polished("M-12-40L0-64L12-40z", PINK, depth=2) + polished(box(-21, -46, 42, 18, 8), PINK, depth=2)
             + polished("M-28-32L-42-34L-36-18C-40 14-12 34-4 62Q10 56 14 42C40 20 40-8 34-20L40-36L26-32Q0-38-28-32z",
                        PINK, line("M-36-14Q-10-6 20-18M-30 6Q-14 12 6 4M-20 24q10 4 20 0", PINK.dark, 2.2))
             + polished("M22-20C52-14 40 30 4 52C0 24-4-8 22-20z", IVORY, depth=1.5)
             + flat("M22-9C36-2 28 22 10 36C8 18 8 0 22-9z", "#C43C74"))
    links = "".join(piped(oval(x, 0, 8, 5), STEEL, 3, 1.6) + piped(f"M{x + 5} 0h10", STEEL, 3.5, 1.6)
                    for x in (-40, -20, 0, 20))
    note = tube("M5 8V-12Q8-5 14-5", VIOLET.base, 3, 1.8) + bead(0, 9, 6.5, VIOLET)
    return (at(-10, 4, shell, turn=-32, scale=0.98) + at(-12, 30, links, turn=14)
            + scatter(note, (46, -18, 1.15), (22, -48, 1)))


def skull_dice():
    def pip(colour, ground):
        return (flat(oval(0, -3, 16, 14) + box(-9, 6, 18, 11, 3), colour) + flat(box(-9, 4, 18, 8), colour)
                + pair(flat(oval(-6.5, -2, 4.6), ground), line("M-3 12v5", ground, 1.8)) + flat("M0 3l3 5h-6z", ground))

    def die(tones, face):
        return (solid("M-30-22L-18-36H32Q38-36 38-30V18L24 32z", tones.dark, 1,
                      flat("M-34-24L-18-38H40L24-22z", tones.light))
                + polished(box(-32, -26, 58, 58, 9), tones, depth=2) + at(-3, 3, face))

    two = scatter(pip(WHITE, RUBY.base), (-11, -10, 0.72), (11, 11, 0.72))
    return (at(22, -22, die(RUBY, two), turn=14, scale=0.92)
            + at(-22, 24, die(IVORY, at(0, 0, pip(JET.dark, IVORY.base), scale=1.25)), turn=-12))


def turtle_shield():
    skin = Tones("#E8F8A8", "#BCE070", "#84B048")
    shell = Tones("#8CE084", "#3CAC58", "#1C7448")
    plates = line("M0-10L17 0V22L0 33L-17 22V0zM0-10V-30M17 0L40-12M17 22L36 34M0 33V56M-17 22L-36 34M-17 0L-40-12",
                  "#14543C", 3)
    return (pair(polished("M-40-18Q-62-22-63 2Q-50 4-40-4zM-30 38Q-50 42-48 58Q-32 60-22 48z", skin, depth=2))
            + polished(oval(0, -42, 22, 20), skin) + pair(eye(-9, -46, 6, (1, 0)), blush(-15, -37, 3.5))
            + polished("M0-34Q24-24 48-28C52 20 36 50 0 65C-36 50-52 20-48-28Q-24-24 0-34z", GOLD, width=3)
            + polished("M0-24Q20-16 39-18C41 18 28 42 0 55C-28 42-41 18-39-18Q-20-16 0-24z", shell,
                       flat("M0-10L17 0V22L0 33L-17 22V0z", shell.light, 0.6), plates, gleam("M-31-2Q-31 10-28 18")))


def _cat_head(fur, *marks):
    ear = polished("M-38-6L-40-46L-8-28z", fur, flat("M-33-18L-34-36L-18-27z", "#FF8C9C"), depth=1)
    return (pair(ear) + polished("M0-31C30-31 42-8 42 8C40 30 18 35 0 35S-40 30-42 8C-42-8-30-31 0-31z", fur, *marks)
            + inked("M-4 10H4L0 15z", "#FF7C90", 1.4))


def lookout_cat():
    fur = Tones("#7A7498", "#4C4668", "#302A48")
    glass = (turned(box(-8, -20, 16, 22, 2), GOLD) + turned(box(-11, -42, 22, 25, 2), RED)
             + turned(box(-15, -54, 30, 14, 3), GOLD) + polished(oval(0, -54, 14, 5.5), ICE, depth=1))
    face = (inked(oval(-17, 0, 10, 11), "#FFE45C") + flat(oval(-15, 0, 3.6, 8), INK) + flat(oval(-19, -4, 2.4), "#FFF")
            + pair(line("M0 15Q-4 24-11 19M-27 15l-18-2M-27 21l-16 5", "#E8E4F8", 1.8)))
    return (piped("M-30 52Q-60 54-56 26", fur, 9) + polished("M-40 60Q-44 20-14 12Q18 20 14 60z", fur,
                                                             flat(oval(-13, 50, 12, 18), WHITE))
            + polished("M-42 18H14L-12 42z", RED, depth=2) + at(-15, -12, _cat_head(fur), face)
            + at(4, -10, glass, turn=74) + polished(tapered([(8, 36), (24, 22), (27, 0)], 15, 14), fur, depth=2)
            + polished(oval(27, -2, 9, 8), _FUR, depth=1))


def lucky_cat():
    face = pair(line("M-26 2Q-18-8-10 2", INK, 3.2), line("M0 15Q-4 24-11 19M-30 13l-14-2M-30 19l-12 4", INK, 1.8),
                blush(-24, 11))
    paw = polished(tapered([(-26, 30), (-48, 10), (-52, -22)], 22, 21), _FUR) + flat(oval(-52, -20, 5, 4.5), PINK.base)
    return (paw + polished("M-30 60C-46 40-30 8 4 8S54 40 38 60z", _FUR, flat(oval(44, 36, 12), ORANGE.base))
            + scatter(polished(oval(0, 0, 13, 8), _FUR, depth=1.5), (-22, 56), (30, 56))
            + piped("M-22 14Q4 30 30 14", RED, 7)
            + at(4, -17, _cat_head(_FUR, flat(oval(28, -24, 20, 16), ORANGE.base)), face)
            + _coin(6, 41, 22) + polished(oval(30, 32, 11, 9), _FUR, depth=1.5))


def baguette():
    cuts = "".join(inked(f"M-10 {y}Q-2 {y - 14} 11 {y - 13}Q4 {y} -10 {y}z", "#FFF2CC", 1.6)
                   for y in (-16, -40, -64, -86))
    return at(-28, 28, turned("M-14 0C-22-40-22-110 0-112C22-110 22-40 14 0z", BREAD, cuts, width=3),
              at(0, 0, _hilt(BLUE), scale=1.15), turn=45)


def bulldog():
    fur = Tones("#F8D4A0", "#DCA464", "#B0743C")
    jowl = polished("M0 4C-18-4-40 10-38 30Q-34 42-22 32Q-12 20 0 22z", _FUR, depth=2)
    cap = (polished("M-26-32L-34-50Q0-68 34-50L26-32z", _FUR)
           + polished("M-28-40Q0-48 28-40V-30Q0-38-28-30z", BLUE, depth=1)
           + bead(0, -48, 5, GOLD, 1.6))
    return (piped("M-36 42Q0 70 36 42", RED, 11) + pair(inked("M-38 46l-9 12l15-3z", STEEL.base))
            + pair(polished("M-30-34Q-58-44-62-12Q-50-6-42-16z", WOOD._replace(light=WOOD.base), depth=2))
            + polished("M0-40C38-40 50-16 50 14C50 40 24 48 0 48S-50 40-50 14C-50-16-38-40 0-40z", fur,
                       flat("M-5-40H5L12 6H-12z", WHITE), depth=4)
            + polished(oval(0, 36, 25, 19), _FUR, depth=2) + inked(oval(0, 32, 19, 16), "#8C2030")
            + flat(oval(0, 40, 10, 7), PINK.base) + pair(jowl, inked("M-18 41l2-15l8 19z", "#FFF", 1.5))
            + pair(eye(-21, -9, 8.5, (2, 1)), line("M-33-23L-11-15", INK, 4.5))
            + polished("M-12 2Q0-4 12 2Q10 14 0 15Q-10 14-12 2z", JET, depth=1) + at(2, -2, cap, turn=6))


def bolt_of_zeus():
    storm = Tones("#FFFFFF", "#C8C8F0", "#8484C8")
    fork = polished("M0 0L-12 20H-3L-10 40L14 14H4L12 0z", GOLD, depth=1, width=2)
    return (at(-44, -8, fork) + at(40, -8, fork, turn=-14)
            + polished("M-12-24L-30 18H-8L-20 66L34 2H10L26-24z", GOLD,
                       flat("M0-24L-17 11H2L-7 42L18 8H-2L12-24z", "#FFFCDC"),
                       depth=2, width=3)
            + at(0, -34, _cloud(storm)) + at(0, -30, pair(line("M-22-8L-8-2", INK, 3.5), flat(oval(-14, 2, 3.4), INK)),
                                             line("M-5 11Q0 7 5 11", INK, 2.4)))


def murasame():
    rain = at(4, -36, _cloud(Tones("#E4F4FF", "#9CC4F0", "#6088D0")), scale=0.72)
    drop = polished("M0-12Q14 6 0 9Q-14 6 0-12z", ICE._replace(base="#64C4FF"), depth=1, width=2)
    blade = polished("M-28 1Q24 4 67-8Q64 4 52 8Q14 18-28 15z", STEEL,
                     line("M-26 10q6-4 11 1q6-4 12 0q6-5 12-1q5-5 12-1q5-5 12-2q4-5 12-2q4-5 11-3", "#6CB8F4", 2.4),
                     depth=1.5)
    wrap = flat("".join(f"M{x} 8l4-5l4 5l-4 5z" for x in (-60, -51, -42)), WHITE)
    return (rain + blade + polished(box(-65, 0, 36, 16, 5), VIOLET._replace(light=VIOLET.base), wrap, depth=2)
            + polished(oval(-28, 8, 6, 19), GOLD, depth=1.5)
            + scatter(drop, (-6, 38, 1), (20, 48, 1.25), (46, 32, 0.9)))


def teapot():
    scales = line("".join(f"M{x} {y}q7 11 14 0" for y, first in ((24, -42), (34, -35), (44, -28))
                          for x in range(first, 36, 14)), TEAL.light, 2)
    tail = (polished("M48-10Q30-18 32-40Q46-36 50-26Q54-36 66-36Q68-18 48-10z", VIOLET, depth=1.5)
            + polished(tapered([(26, 36), (48, 22), (49, -10)], 22, 9), TEAL, depth=2))
    return (at(-3, 0, tail) + polished("M-30 40C-58 38-50 8-64-4L-50-8C-42 2-44 14-30 14z", TEAL, depth=2)
            + polished(box(-24, 50, 48, 11, 5), GOLD, depth=1)
            + polished(oval(0, 20, 39, 35), TEAL, scales, line("M-40 10Q0 24 40 10", GOLD.base, 4),
                       gleam("M-29 4q3-8 10-11", 3.5), depth=4)
            + polished("M-23-9Q0-36 23-9Q0-1-23-9z", GOLD, depth=1.5) + bead(0, -26, 7, IVORY) + gem(0, 17, 7.5, PINK)
            + scatter(polished(_HEART, PINK, depth=1, width=1.8), (-52, -26, 0.95), (-32, -48, 1.45), (-2, -54, 0.85)))
