"""The present box: its rows, its buttons, and the card that it shows when empty."""

from art.cast import zoruma
from art.cast.pen import GOLD, at, box, glow, solid, sparkle
from art.kit import button, button_picture, caption, icon, lettering, panel, plate
from art.other import emblems
from studio import group, picture

ROW = (296, 71)


def row(name, material, colour, *content):
    """The game writes across the middle, and puts a tool's picture on the tile at the left."""
    tile = solid(box(-26, -26, 52, 52, 8), colour, 1.5, glow(0, 0, 30, "#FFF", .85), 1.8)
    picture(f"zrm_r_menu_operate_present_{name}", *ROW, plate(*ROW, material, 11), at(44.5, 35.5, tile, *content),
            at(12, 13, emblems.gift(), scale=.5, turn=-18) if content else "")


row("mk", "navy", "#B98AF0", icon("magic-knife.svg", 0, 0, 46), sparkle(-14, -12, 5), sparkle(16, 14, 4))
row("kp", "navy", "#FFB04A", *(icon("coin.svg", x, y, 26) for x, y in ((-10, 9), (10, 9), (0, -8))), sparkle(17, -15, 5))
row("tool", "navy", "#7FDCE8")

picture("zrm_r_menu_operate_present_empty", 220, 170, panel(220, 170), glow(110, 66, 56, "#FFD060", .7),
        at(110, 70, zoruma.head("laughing"), scale=.46), at(48, 84, emblems.gift(), turn=-14),
        at(172, 84, emblems.gift("#3496EC"), turn=14), sparkle(44, 44, 7), sparkle(178, 40, 6),
        lettering(("すべて受け取りました！", "All Received!"), 110, 122, 16, fit=180, fill=GOLD),
        caption(("プレゼントはもうありません。", "No more presents are waiting."), 110, 144, 11, fit=184))

button_picture("zrm_r_menu_operate_present_revice", ("受け取る", "Receive"), 68, 34, "green", size=13)
# The tab bar covers the lowest 6 points.
picture("zrm_r_menu_operate_present_revice_all", 130, 42, button(130, 32, ("すべて受け取る", "Receive All"), "red"))
picture("zrm_r_menu_operate_present_title", 68, 28, group(plate(68, 24), y=2),
        lettering(("プレゼント", "Presents"), 34, 13.6, 11.5, fit=56, fill=GOLD))
