"""The alert's panel and buttons, the push setting, and the loading overlay's flip-book."""

import math

from studio import group, picture
from studio.fonts import font

from .templates import button, button_picture, caption, icon, inset, lettering, panel, ribbon

# The alert writes in white: its title on the upper board, its message on the dark sheet.
picture("zrm_r_common_alert_back", 296, 186, panel(296, 186, "navy", top=29, bottom=40, frame="darkwood"))
# Behind a long text. The top stands above the list, which cuts the rest off at the tab bar.
_BOARD = panel(320, 840, "navy", top=7, side=7, frame="darkwood")
picture("zrm_r_common_alert_board_top", 320, 14, _BOARD)
picture("zrm_r_common_alert_board", 320, 760, group(_BOARD, y=-14))

for name, words, material in [
    ("yes", ("はい", "Yes"), "green"),
    ("no", ("いいえ", "No"), "red"),
    ("ok", ("OK", "OK"), "green"),
    ("cancel", ("キャンセル", "Cancel"), "red"),
    ("retry", ("リトライ", "Retry"), "gold"),
    ("title", ("タイトルへ", "To Title"), "blue"),
]:
    button_picture(f"zrm_r_common_alert_button_{name}", words, 104, 30, material)

picture("zrm_r_menu_other_push", 200, 40, ribbon(200, 40), icon("bell.svg", 66, 16, 28, rotate=-14),
        lettering("PUSH", 114, 15, 18))
picture("zrm_r_menu_other_push_wording", 236, 58, inset(236, 58, 8),
        caption(("スタミナの回復やイベントの情報を\nプッシュ通知でお知らせします。",
                 "Get a notification when your stamina is full or an event begins."), 118, 29, 12.5, wrap=216))
for name, words, material in [("on", ("オン", "ON"), "green"), ("off", ("オフ", "OFF"), "red")]:
    button_picture(f"zrm_r_btn_{name}", words, 84, 30, material)
    picture(f"zrm_r_btn_{name}_off", 84, 30, group(button(84, 30, words, "stone"), opacity=.55))

LOADING_FRAMES = 12


def loading_frame(phase):
    """A ship's wheel turns by a quarter while a hop runs through the word."""
    word, size, x, letters = "LOADING", 14, 5, []
    for index, letter in enumerate(word):
        hop = max(0, math.sin(2 * math.pi * (phase - index / 11))) ** 2
        width = font().width(letter, size) + .8
        letters.append(lettering(letter, x + width / 2, 27 - 6 * hop, size, fill="lemon" if hop > .3 else "white"))
        x += width
    return "".join(letters) + icon("ship-wheel.svg", 112, 24, 46, rotate=90 * phase)


for frame in range(LOADING_FRAMES):
    picture(f"zrm_r_api_loading_{frame + 1:02}", 136, 48, loading_frame(frame / LOADING_FRAMES))
