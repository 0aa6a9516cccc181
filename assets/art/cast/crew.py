"""The players' faces: the computer's four opponents and the young pirate who stands for a person.

Each is a head that fits in 124 by 120 around its origin.
"""

from .pen import GOLD, INK, RED, WHITE, at, box, clipped, flat, inked, line, oval, pair, solid
from .zoruma import MOUTH, SKIN, eye, hat, open_mouth


def _bandana(colour):
    dots = flat("".join(oval(x, y, 3) for x, y in ((-26, -28), (-10, -40), (4, -29), (20, -39), (31, -24))), WHITE)
    return (solid("M38-18Q52-36 59-24Q54-14 38-18Q58-12 56 4Q42-2 38-18z", colour, 2)
            + solid("M-43-10C-46-62 46-62 43-10Q0-28-43-10z", colour, 4, dots, 3))


def _small_hat(colour):
    return at(-4, -3, hat(colour), scale=0.56)


def sailor(colour=RED, hair="#7A4420"):
    face = solid(oval(0, 6, 41, 40), SKIN, 4, pair(flat(oval(-27, 20, 8, 5), "#FF7F6E", 0.5)), 3)
    fringe = solid("M-44 8L-42-20H42L44 8L33-10L26-3L18-13L6-4L0-13L-12-5L-20-13L-32-8z", hair, 2)
    return (pair(solid(oval(-42, 12, 8, 9), SKIN, 2)) + face + pair(eye(-16, 8, (1, 0), 7, (10, 11.5))) + fringe
            + open_mouth("M-13 26Q0 29 13 26Q10 39 0 39T-13 26z", 26, 41) + line("M-2 20q2 2 4 0", "#C9784C", 2)
            + _bandana(colour))


def parrot():
    cheeks = pair(flat(oval(-19, 4, 18, 21), WHITE))
    feathers = solid("M0-36C34-36 46-8 42 14l10 10l-12 2l6 12l-14-2Q20 52 0 52T-32 36l-14 2l6-12l-12-2l10-10"
                     "C-46-8-34-36 0-36z",
                     "#3DBE5A", 5, cheeks + flat(oval(0, 54, 26, 12), GOLD), 3)
    beak = solid("M-11 24Q0 54 11 24z", "#6A4A3A", 1) + solid("M0 2C20 2 20 26 0 42C-20 26-20 2 0 2z", "#FFB02E", 3)
    return feathers + pair(eye(-20, 1, (2, 0), 6, (9.5, 10.5))) + beak + _small_hat(RED)


def cat():
    fur = "#F7A64A"
    ears = pair(solid("M-44-6L-48-54L-10-34z", fur, 2, flat("M-39-20L-41-43L-21-32z", "#FF9FA8"), 3))
    marks = pair(line("M-48 6l12 3M-48 16l10 1", "#C86A20", 4), flat(oval(-10, 30, 15, 13), WHITE))
    patch = line("M-42-14L44 14", INK, 3) + solid("M6-2L31 4Q30 22 17 20Q5 18 6-2z", "#3A3548", 1, width=2)
    return (ears + solid("M0-34C36-34 48-4 48 18C44 42 20 48 0 48S-44 42-48 18C-48-4-36-34 0-34z", fur, 5, marks, 3)
            + eye(-18, 7, (2, 0), 7, (11, 12), "#3E9E4A") + patch + inked("M-5 21H5L0 27z", "#F4677A", 1.6)
            + pair(line("M0 27Q-4 37-13 31M-32 26l-24-2M-31 32l-22 6", INK, 2))
            + at(0, -8, _bandana("#3585E0"), scale=0.78))


def shark():
    hide = "#5A9BD0"
    jaw = "M-33 18Q0 28 33 18Q26 43 0 43T-33 18z"
    teeth = inked("M-36 12V18l8 11l6-8l7 11l7-9l8 10l8-10l7 9l7-11l6 8l8-11V12z", "#FFF", 1.3)
    return (solid("M-14-30Q-8-56 18-58Q10-44 16-30z", hide, 3, width=3)
            + pair(solid("M-40 18Q-56 28-58 44Q-42 44-32 36z", hide, 2))
            + solid("M0-38C32-38 47-4 47 20C44 44 20 52 0 52S-44 44-47 20C-47-4-32-38 0-38z", hide, 5,
                    flat("M-50 22Q0-2 50 22V60H-50z", WHITE) + inked("M-50-14Q0-32 50-14V-26Q0-44-50-26z", RED), 3)
            + pair(eye(-21, -2, (2, 1), 5.5, (9, 10)), line("M-32-14L-11-8", INK, 4), line("M-6 13l2 2", INK, 2))
            + flat(jaw, MOUTH) + clipped(jaw, teeth) + line(jaw, INK, 2.4))


def skeleton():
    bone = "#F6EFDC"
    sockets = pair(flat(oval(-17, 6, 12, 13), "#2E1E3A"), flat(oval(-15, 7, 4.5), "#7DF5D4"),
                   flat(oval(-16, 5.5, 1.6), "#FFF"))
    return (solid(box(-23, 28, 46, 25, 11), bone, 3, width=3)
            + solid("M0-36C50-36 52 26 26 30V40H-26V30C-52 26-50-36 0-36z", bone, 4, width=3)
            + flat(box(4, 32, 9, 8), GOLD) + sockets + flat("M0 17l5 10h-10z", "#2E1E3A")
            + line("M-14 32v14M-5 32v15M4 32v15M13 32v14", INK, 1.8) + _small_hat("#6A3FA8"))


OPPONENTS = (parrot, cat, shark, skeleton)
