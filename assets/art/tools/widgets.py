"""The parts of a tool's cell, its row and its detail popup."""

from art.kit.templates import INK, arrow, button, button_picture, icon, inset, lettering, plate, rect, sparkle, sunburst
from studio import element, group, picture, use

CELL = 50
ROW_WIDTH, ROW_HEIGHT = 240, 52
_MIDDLE = CELL / 2
_MAX_TOOLS_PER_SALE = 8


def tile(fill="none", **attributes):
    """The outline of a cell."""
    return rect(1, 1, CELL - 2, CELL - 2, 7, fill, **attributes)


def _cell_back(name, material):
    picture(name, CELL, CELL, tile(f"url(#{material})"), group(sunburst(23, 10), x=_MIDDLE, y=_MIDDLE, opacity=.75),
            rect(2.4, 2.4, CELL - 4.8, CELL - 4.8, 5.8, stroke="#fff", opacity=.55), tile(stroke=INK, stroke_width=1.7))


def _bright_rim(material):
    return (rect(2.4, 2.4, CELL - 4.8, CELL - 4.8, 6, stroke=INK, stroke_width=4.6)
            + rect(2.4, 2.4, CELL - 4.8, CELL - 4.8, 6, stroke=f"url(#{material})", stroke_width=2.6))


def _unlit_star(size):
    shape = element("use", href="#star", fill="#6B5840", fill_opacity=.75, stroke=INK, stroke_width=1.8)
    return group(shape, x=size / 2, y=size * .53, scale=size / 22)


_cell_back("zrm_r_tool_back_001", "green")
_cell_back("zrm_r_tool_back_002", "ice")
_LEVEL_TAB = element("path", d="M2 14V8q0-6 6-6H31V9q0 5-5 5z", fill=INK, opacity=.85)
picture("zrm_r_tool_frame", CELL, CELL, _LEVEL_TAB,
        rect(2.2, 2.2, CELL - 4.4, CELL - 4.4, 6, stroke="url(#gold)", stroke_width=1.5))
for _name, _size in (("zrm_r_tool_star", 13), ("zrm_r_tool_star_l", 24)):
    picture(f"{_name}_on", _size, _size, use("star.svg", 0, 0, _size, _size))
    picture(f"{_name}_off", _size, _size, _unlit_star(_size))

# What lies over a cell.
picture("zrm_r_tool_disenable", CELL, CELL, rect(.2, .2, CELL - .4, CELL - .4, 7.8, "#1E140C", opacity=.66))
picture("zrm_r_tool_use_frame", CELL, CELL, _bright_rim("lemon"), sparkle(5, 5, 10), sparkle(45, 45, 10))
picture("zrm_r_tool_ready_select", CELL, CELL, _bright_rim("orange"),
        group(plate(46, 14, "orange", 4, "lemon"), lettering(("装備中", "Equipped"), 23, 6.7, 9.5, fit=38), x=2, y=22))
for _number in range(1, _MAX_TOOLS_PER_SALE + 1):
    # Tucked into the corner, clear of the level on the cell's tab.
    picture(f"zrm_r_tool_select_{_number}", CELL, CELL, _bright_rim("red"),
            icon("badge.svg", 40.5, 10, 19), lettering(str(_number), 40.5, 9.6, 12))

# The row. Its texts are white.
_ROW = (plate(ROW_WIDTH, ROW_HEIGHT, "darkwood", 8, "wood")
        + group(inset(ROW_WIDTH - 60, 20, 5, "#35200F"), x=55, y=26))
_PLUS = element("path", d="M21 13v16M13 21h16", stroke="var(--wood)", stroke_width=4.5)
picture("zrm_r_tool_common_back_s", ROW_WIDTH, ROW_HEIGHT, _ROW,
        group(inset(42, 42, 6, "#35200F"), _PLUS, x=7, y=5))
picture("zrm_r_tool_common_back_s_over", ROW_WIDTH, ROW_HEIGHT,
        rect(.8, .8, ROW_WIDTH - 1.6, ROW_HEIGHT - 1.6, 8, "#FFF8E4", opacity=.38))
picture("zrm_r_tool_common_back_s_close", 32, 38,
        element("path", d="M3 1.5H21q9.5 0 9.5 9.5V27q0 9.5 -9.5 9.5H3z", fill="url(#wood)", stroke=INK,
                stroke_width=1.6),
        element("circle", cx=16.5, cy=19, r=8, fill="var(--wood-dark)", stroke=INK, stroke_opacity=.5))
# Larger than its drawing, to be easier to hit.
picture("zrm_r_tool_close", 39, 44, use("zrm_r_common_btn_close.svg", 7, 9.5, 25, 25))

for _name, _words, _material in (("use", ("消費", "Item"), "green"), ("equip", ("装備", "Gear"), "blue")):
    picture(f"zrm_r_tool_category_{_name}", 40, 16, rect(.7, .7, 38.6, 14.6, 7.3, f"url(#{_material})", stroke=INK,
                                                         stroke_width=1.3), lettering(_words, 20, 7.6, 10.5, fit=30))

# The detail popup.
picture("zrm_r_tool_common_name_back", 248, 26,
        rect(.8, .8, 246.4, 24.4, 5, "url(#darkwood)", stroke=INK, stroke_width=1.6))
picture("zrm_r_tool_common_back_l", 248, 62, inset(248, 62, 4, "var(--navy)"))
picture("zrm_r_tool_common_level", 66, 15, inset(66, 15, 5, "var(--darkwood)"),
        lettering("Lv", 12, 7.2, 10, fill="lemon"))
picture("zrm_r_tool_common_str", 59, 15, inset(59, 15, 5, "var(--darkwood)"), lettering("STR", 15, 7.2, 10, 22, "ice"))
button_picture("zrm_r_tool_btn_sale", ("売却", "Sell"), 92, 30, "gold", icon="coin.svg")
button_picture("zrm_r_tool_btn_strengthen", ("強化", "Improve"), 92, 30, "red", icon="smith-hammer.svg")

# Each order has a button in the sort popup, and a small one that opens the popup while that order holds.
_ORDERS = {
    "get": (("入手順", "By Date Found"), ("入手順", "Date")),
    "parts": (("種類順", "By Kind"), ("種類順", "Kind")),
    "str_high": (("STRの高い順", "Highest STR First"), ("STR高", "High STR")),
    "str_low": (("STRの低い順", "Lowest STR First"), ("STR低", "Low STR")),
    "rare": (("レア度順", "By Rarity"), ("レア度", "Rarity")),
}
for _name, (_choice, _short) in _ORDERS.items():
    button_picture(f"zrm_r_tool_btn_{_name}", _choice, 190, 32, "teal")
    picture(f"zrm_r_tool_btn_sort_{_name}", 92, 30, button(92, 30, material="teal"),
            group(arrow(12, 9, "up", "white"), x=6, y=4.5), group(arrow(12, 9, "down", "white"), x=6, y=14),
            lettering(_short, 53, 13.8, 13, fit=60))
