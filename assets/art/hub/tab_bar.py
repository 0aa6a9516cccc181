"""The six tabs, each dark and lit. Their icons are drawn round the origin, some 64 points across."""

from art.cast import barrel, zoruma
from art.cast.pen import (GOLD, INK, RED, STEEL, at, box, clipped, dotted, flat, glow, inked, line, oval, rays, solid,
                          sparkle, tube)
from art.kit import icon, lettering, planks, rect
from studio import picture

HEIGHT = 50


def chart():
    sheet = "M-33-20L-11-26L11-20L33-26V20L11 26L-11 20L-33 26z"
    marks = (flat("M-11-26L11-20V26L-11 20z", "#B98A4A", 0.3) + flat("M-33 6Q-20 2-18 12T-4 30H-33z", "#5CC8E0")
             + flat(oval(16, -7, 13, 11), "#8CCB5A") + dotted("M-24-8Q-10-18-6 0T14 4", "#7A4420", 3)
             + line("M11-14l12 13m0-13l-12 13", RED, 4.5))
    return at(0, 0, solid(sheet, "#FBEBC0", 3, marks, width=3.2), turn=-5)


def crossed_swords():
    return (at(-7, 8, barrel.sword(RED), turn=42, scale=0.66)
            + at(7, 8, barrel.sword("#3585E0"), turn=-42, scale=0.66))


def tool_box():
    hammer = at(-12, -6, tube("M0 8V-16", "#D89A56", 5), solid(box(-12, -27, 24, 12, 3), STEEL, 2, width=3), turn=-16)
    bomb = solid(oval(14, -8, 12), "#4A5568", 3, width=3) + line("M19-19q3-8 10-6", INK, 3) + sparkle(30, -25, 7, GOLD)
    chest = solid("M-31-3H31L28 27H-28z", RED, 4, line("M-31 7H31", INK, 2.2), width=3.2)
    return hammer + bomb + chest + inked(box(-6, 2, 12, 13, 3), GOLD, 2.4)


def lucky_barrel():
    return (at(0, -23, barrel.whole(barrel.RARE), scale=0.36) + lettering("?", 0, 4, 32, fill="white")
            + sparkle(-33, -16, 9, "#FFF6B0") + sparkle(33, 8, 7, "#FFF6B0"))


def treasure():
    return at(0, 2, zoruma.chest(), scale=0.92) + sparkle(29, -22, 9)


def helm():
    return icon("ship-wheel.svg", 0, 0, 62)


def tab(width, words, drawing, lit):
    """The lit tab stands a little taller than the others, and its icon larger."""
    top = 1 if lit else 4
    face = box(1, top, width - 2, HEIGHT + 8, 7)
    if lit:
        inside = (rect(0, 0, width, HEIGHT, 0, "url(#gold)") + rays(width / 2, 20, 44, "#FFF", 0.9, 10)
                  + glow(width / 2, 20, 22, "#FFF", 0.7))
    else:
        inside = planks(width, HEIGHT, board=17) + flat(face, INK, 0.3) + glow(width / 2, 22, 26, "#FFE9B8", 0.85)
    return (flat(box(0, 8, width, HEIGHT), INK) + clipped(face, inside)
            + line(box(2.6, top + 1.6, width - 5.2, HEIGHT + 8, 5.6), "#FFF8D0" if lit else "#E8B070", 1, 0.8)
            + line(face, INK, 1.8) + at(width / 2, 20 if lit else 22, drawing, scale=0.56 if lit else 0.47)
            + lettering(words, width / 2, 42, 10.5, fit=width - 9, fill="white" if lit else "parchment"))


# The widths add up to the window's 320.
TABS = (("map", 54, ("マップ", "Map"), chart), ("ready", 53, ("準備", "Gear"), crossed_swords),
        ("tool", 53, ("道具", "Tools"), tool_box), ("gacha", 53, ("ガチャ", "Gacha"), lucky_barrel),
        ("treasure", 53, ("お宝", "Treasure"), treasure), ("other", 54, ("その他", "More"), helm))

for name, width, words, draw in TABS:
    for state in ("off", "on"):
        picture(f"zrm_r_main_menu_{name}_{state}_f2p", width, HEIGHT, tab(width, words, draw(), state == "on"))
