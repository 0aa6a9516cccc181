"""Questions with two buttons on the board at their foot. The game writes most of their messages, in black."""

from studio import group, picture
from art.cast.pen import at, glow
from art.cast.zoruma import chest
from art.kit import arrow, button_picture, caption, lettering, panel, sparkle
from .counter import knife

WIDTH = 240
BUTTON = (98, 28)


def prompt(name, height, title, *content):
    picture(name, WIDTH, height, panel(WIDTH, height, top=34, bottom=39),
            lettering(title, WIDTH / 2, 18, 17, fit=180, fill="lemon"), *content)


def _shining_knife(x, y, size):
    return glow(x, y, size * .7, "#C9A0FF", .7) + knife(x, y, size)


prompt("zrm_r_mkshop_charge", 170, ("ナイフの購入", "Buy Magic Knives"),
       _shining_knife(30, 110, 32), group(_shining_knife(30, 110, 32), x=WIDTH, scale=(-1, 1)))
button_picture("zrm_r_mkshop_charge_use_button", ("購入する", "Purchase"), *BUTTON, "green")

prompt("zrm_r_ready_charge_use_back", 170, ("確認", "Are You Sure?"), _shining_knife(WIDTH / 2, 66, 50),
       caption(("魔法のナイフを1本使いますか？", "Use one magic knife?"), WIDTH / 2, 110, 13, fit=204))
button_picture("zrm_r_ready_charge_use_bottun_1", ("はい", "Yes"), *BUTTON, "green")
button_picture("zrm_r_ready_charge_use_bottun_2", ("いいえ", "No"), *BUTTON, "red")

prompt("zrm_r_tools_charge_back", 220, ("道具箱がいっぱい！", "Your Tool Box Is Full!"),
       _shining_knife(68, 67, 48),
       group(arrow(16, 20, "right"), x=104, y=57), at(164, 68, chest("#3F7FB8"), scale=.8),
       sparkle(196, 48, 12, "#FFC93C"))
button_picture("zrm_r_tools_charge_use_bottun", ("広げる", "Extend"), *BUTTON, "purple", icon="magic-knife.svg")
button_picture("zrm_r_tools_charge_toolbox_bottun", ("道具箱へ", "Tool Box"), *BUTTON, "blue")
