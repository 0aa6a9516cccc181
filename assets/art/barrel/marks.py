"""What appears on the barrel for a moment: the bonus for a full row, and the balloons of the stabbing tools."""

from art.cast import barrel
from art.cast.pen import RED, at, box, flat, line, wash
from art.kit import balloon, button_picture, lettering, sparkle
from studio import group, picture

ROW = (320, 98)
BALLOON = (96, 84)
TAIL = 22


def row_light(left):
    """A band of light behind a row's swords, whose first hole is `left` from the edge."""
    light = wash(box(0, 0, 320, 98), (0, "#FFE45C", 0), (.22, "#FFE45C", .8), (.45, "#FFFBE0", .95),
                 (.72, "#FFE45C", .8), (1, "#FFE45C", 0))
    return light + "".join(flat(box(left + 52.5 * hole - 14, 10, 28, 72, 14), "#FFF", .7) for hole in range(5))


def balloon_picture(name, form, *content):
    """A balloon above ("up") or below ("down") its hole, with the content around the middle of its body."""
    width, height = BALLOON
    shape = group(balloon(width, height - 4, TAIL), y=4)
    if form == "down":
        shape = group(shape, y=height, scale=(1, -1))
    picture(f"{name}_{form}", *BALLOON, shape, at(width / 2, 33 if form == "up" else 49, *content))


picture("zrm_r_taru_bonus_line_back_1", *ROW, row_light(67))
picture("zrm_r_taru_bonus_line_back_2", *ROW, row_light(43))
picture("zrm_r_taru_bonus_line_over", *ROW, line("M14 14H306M14 84H306", "#FFF", 2.5, .9),
        *(sparkle(x, y, size) for x, y, size in ((20, 14, 24), (84, 84, 18), (132, 14, 16), (196, 84, 22),
                                                 (246, 14, 20), (300, 84, 26))))
picture("zrm_r_taru_bonus_line_title", 170, 44, lettering("LINE BONUS!", 85, 21, 25, fit=156, fill="gold", rim="#fff"))
picture("zrm_r_battle_bonus_str", 78, 36, lettering("STR+5", 39, 17, 20, fit=66, fill="green", rim="#fff"))

for side in ("up", "down"):
    balloon_picture("zrm_r_tools_effect_14_pop", side,
                    '<g data-lang="en">', at(-29, 4, barrel.sword(RED), scale=.4, turn=20), "</g>",
                    '<g data-lang="ja">', lettering("あと", -28, 2, 14, fit=28, fill="gold"), "</g>",
                    lettering(("回", "more"), 25, 2, 15, fit=34, fill="gold"))
    balloon_picture("zrm_r_tools_effect_15_next", side,
                    sparkle(-37, -17, 13, "#FFC93C"), sparkle(38, 17, 11, "#FFC93C"),
                    lettering("NEXT!", 0, 0, 24, fit=78, fill="orange"))
    balloon_picture("zrm_r_tools_effect_15_end", side, lettering("END", 0, 0, 24, fit=78, fill="ice"))

button_picture("zrm_r_battle_exit", ("やめる", "Quit"), 50, 26, "red")
