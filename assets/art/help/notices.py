"""The notice board that greets the player after each start."""

from studio import element, group, picture
from art.kit import arrow, icon, panel, parchment, planks, rect, ribbon

_BOARD = (288, 372)
_SHEET = (252, 236)


def _board():
    width, height = _BOARD
    frame = panel(width, height - 14, sheet=group(planks(width - 18, height - 32, 5, "darkwood", board=30),
                                                  rect(0, 0, width - 18, height - 32, 5, stroke="var(--ink)",
                                                       stroke_width=1.5), x=9, y=9))
    return (group(frame, y=14), group(ribbon(200, 44, ("お知らせ", "News")), x=44, y=1),
            icon("bell.svg", 40, 48, 30, rotate=-16), icon("ship-wheel.svg", width - 40, 48, 30),
            icon("star.svg", 34, height - 40, 20, rotate=-12), icon("coin.svg", width - 50, height - 36, 20),
            icon("coin.svg", width - 34, height - 42, 22, rotate=20))


def _nail(x, y):
    return element("use", href="#rivet", x=x, y=y)


picture("zrm_r_main_notice_l", *_BOARD, *_board())
picture("zrm_r_main_notice_back", *_SHEET, group(parchment(_SHEET[0] - 2, _SHEET[1] - 2, 4), x=1, y=1),
        *(_nail(x, y) for x in (6, _SHEET[0] - 6) for y in (6, _SHEET[1] - 6)))
picture("zrm_r_main_notice_border", 220, 10,
        element("path", d="M4 5H98M122 5H216", stroke="var(--wood)", stroke_width=1.6, stroke_dasharray="5 4"),
        group(element("path", d="M-4-4L4 4M4-4L-4 4", stroke="var(--red)", stroke_width=2.4), x=110, y=5, scale=.9))
for direction in ("up", "down"):
    picture(f"zrm_r_main_notice_{direction}", 44, 22, group(arrow(32, 18, direction), x=6, y=2))
