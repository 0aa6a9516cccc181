"""The status bar: three rows of captioned fields, into which the game writes its numbers."""

from art.cast import zoruma
from art.cast.pen import GOLD, INK, at, box, clipped, flat, line, wash
from art.kit import icon, inset, lettering, planks
from studio import element, group, picture

WELL = "#3B2110"
TOP, MIDDLE, BOTTOM = 12.5, 34.5, 56
METER_STEPS = 10


def field(left, right, row, height=16):
    return group(inset(right - left, height, 5, WELL), x=left, y=row - height / 2)


def label(words, x, row, fit, fill="white", size=8.5):
    return lettering(words, x, row - .3, size, fit=fit, fill=fill, anchor="start")


def only(language, *pieces):
    return element("g", *pieces, data_lang=language)


def status_back():
    board = planks(320, 68, board=22.6) + flat(box(0, 66, 320, 4), INK) + line("M0 67.6H320", GOLD, 1.4)
    captain = (at(15, 15.5, zoruma.head("idle"), scale=0.125) + label(("キャプテン", "Captain"), 30, TOP, 46, size=10)
               + field(79, 215, TOP))
    purse = field(226, 315, TOP) + icon("coin.svg", 227, TOP, 18) + label("KP", 237, TOP, 12, "gold", 8)
    level = field(47, 88, MIDDLE) + label("Lv", 50, MIDDLE, 13, "lemon", 10)
    to_go = (field(91, 169, MIDDLE) + only("ja", label("次のLvまで", 94, MIDDLE, 38, size=8))
             + only("en", label("Next", 94, MIDDLE, 20, size=8), label("EXP", 148, MIDDLE, 17, "green", 8)))
    strength = field(172, 241, MIDDLE) + label("STR", 177, MIDDLE, 26, "ice", 10)
    rate = field(244, 317, MIDDLE) + label(("レート", "Rate"), 248, MIDDLE, 27, "pink", 9.5)
    stamina = (field(9, 88, BOTTOM) + icon("stamina.svg", 11, BOTTOM, 19)
               + label(("スタミナ", "Stamina"), 21, BOTTOM, 38, size=9))
    timer = (field(91, 209, BOTTOM) + only("ja", label("次の回復まで あと", 96, BOTTOM, 68))
             + only("en", label("Next in", 97, BOTTOM, 36, size=9), label("min", 179, BOTTOM, 24, size=9)))
    knives = (field(220, 317, BOTTOM) + icon("magic-knife.svg", 222, BOTTOM - .5, 20)
              + label(("魔法のナイフ", "Magic Knives"), 233, BOTTOM, 50, size=8))
    return board + captain + purse + level + to_go + strength + rate + stamina + timer + knives


def meter(filled):
    tube, pitch = box(1, 1, 40, 11, 5), 40 / METER_STEPS
    ticks = "".join(f"M{1 + pitch * step:g} 1v11" for step in range(1, METER_STEPS))
    return (flat(tube, WELL)
            + clipped(tube, wash(box(1, 1, pitch * filled, 11), "#C8F57E", "#55B947", "#27823A") if filled else "",
                      line(ticks, "#000", 0.6, 0.35), flat(box(3, 2.6, 36, 2.6, 1.3), "#FFF", 0.3))
            + line(tube, INK, 2) + line(tube, GOLD, 0.9))


picture("zrm_r_menu_status_back_f2p", 320, 70, status_back(), keyed=True)
picture("zrm_r_main_line", 320, 3, flat(box(0, 0, 320, 3), INK), wash(box(0, 0, 320, 2), "#FFEE9A", "#E58A1C"))
for steps in range(METER_STEPS + 1):
    picture(f"zrm_r_status_exp{steps:02}", 42, 13, meter(steps))
