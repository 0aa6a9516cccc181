"""The vault that the collection lies in, the rows of its list, and the chart on which a category is laid out."""

import random

from studio import group, picture
from art.cast.pen import INK, at, box, dotted, flat, glow, inked, line, mix, oval, pair, solid, star, wash
from art.cast.zoruma import chest
from art.kit import arrow, icon, lettering, panel, planks, plate, ribbon_picture, sparkle
from art.loot.finish import BLUE, GOLD, JADE, RUBY, VIOLET, brilliant, gem, polygon
from art.world import props

# The vault hangs from the top of the window. A short window shows only its upper 480 points.
WIDTH, HEIGHT = 320, 760
FLOOR = 610
ROW = (304, 48)
PAGE = (320, 288)
NORMAL_CELL, RARE_CELL = (104, 114), (116, 138)
NORMAL_RADIUS, RARE_RADIUS = 41, 55
# The middles of the normal cells, from the page's.
RING = [(58, -88), (99, 0), (58, 88), (-58, 88), (-99, 0), (-58, -88)]


def _masonry():
    chance = random.Random(7)
    stones = (solid(box(x + 1, row * 32 + 1, 62, 30, 6), mix("#2F6478", "#24405F", chance.random()), 3, width=1.4,
                    ink="#14263A")
              for row in range(FLOOR // 32 + 1) for x in range(-32 * (row % 2), WIDTH, 64))
    return flat(box(0, 0, WIDTH, HEIGHT), "#14263A") + "".join(stones)


def _vault():
    dune = solid(f"M-10 {FLOOR - 26}Q40 {FLOOR - 50} 96 {FLOOR - 14}T220 {FLOOR - 12}T330 {FLOOR - 34}V770H-10z",
                 GOLD.base, 6)
    chance = random.Random(3)
    coins = "".join(at(chance.uniform(0, WIDTH), chance.uniform(FLOOR, HEIGHT), props.coin(),
                       scale=chance.uniform(.5, .85)) for _ in range(70))
    jewels = "".join(brilliant(x, FLOOR + y, 9, tones, turn) for x, y, tones, turn in (
        (24, -16, RUBY, -20), (92, 22, BLUE, 15), (236, 26, JADE, -12), (296, -20, VIOLET, 24)))
    torches = at(160, 0, pair(at(134, 118, props.torch(), scale=.6)))
    return "".join([
        _masonry(), wash(box(0, 0, WIDTH, FLOOR), (0, "#0C1626", .1), (.5, "#0C1626", .4), (1, "#0C1626", .1)),
        glow(160, FLOOR - 20, 190, "#FFD98A", .55), torches, dune, coins, jewels,
        wash(box(0, FLOOR - 10, WIDTH, HEIGHT), (0, "#8A4A10", 0), (.1, "#8A4A10", .6), (1, "#8A4A10", .6)),
        at(160, FLOOR + 8, props.hoard(), scale=1.5),
        sparkle(60, FLOOR - 56, 12), sparkle(250, FLOOR - 62, 14), sparkle(212, FLOOR - 84, 8)])


def _dish(radius, colour, inside=""):
    return (flat(oval(0, 2.5, radius + 1), INK, .25) + solid(oval(0, 0, radius), GOLD.base, 2, width=1.8)
            + inked(oval(0, 0, radius - 4), colour, 1.2) + inside)


def _count_tab(y, width, height, colour="#FFF8E4"):
    """Where the game writes how many are owned, in dark brown."""
    return inked(box(-width / 2, y - height / 2, width, height, height / 2), colour, 1.4)


NORMAL_TAB, RARE_TAB = (39.5, 38, 15), (59, 44, 18)


def _page():
    middle = (PAGE[0] / 2, PAGE[1] / 2)
    route = dotted(polygon(*RING), "#B5733A", 2.5)
    normal = _dish(NORMAL_RADIUS, "#CDEFF2", glow(0, 0, 36, "#FFFFFF", .95)) + _count_tab(*NORMAL_TAB)
    rare = (solid(star(0, 0, RARE_RADIUS + 9, 16, .84), "#E2483D", 2, width=1.6)
            + _dish(RARE_RADIUS, "#8A4FD0", glow(0, 0, 50, "#FFF2B0", .9)) + _count_tab(*RARE_TAB))
    corners = at(160, 0, pair(at(130, 46, props.ship(), scale=.26),
                              icon("compass-rose.svg", 130, 256, 32, material="wood")))
    return (panel(*PAGE, top=7, bottom=7, side=8) + corners
            + at(*middle, route, rare, *(at(x, y, normal) for x, y in RING)))


def _vacant(name, size, radius, tab):
    """Shades the dish of a treasure that is not owned."""
    picture(name, *size, at(size[0] / 2, size[1] / 2, solid(oval(0, 0, radius), "#B9A488", 2, width=1.8),
                            inked(oval(0, 0, radius - 4), "#54432F", 1.2), glow(0, 0, radius - 6, "#C9B08A", .45),
                            _count_tab(*tab, "#B9A488"), line(f"M-4 {tab[0]}h8", INK, 1.8, .6)))


def _dark_board(width, height):
    return plate(width, height, "darkwood", 9) + group(planks(width - 7, height - 7, 6, "darkwood", 44), x=3.5, y=3.5)


picture("zrm_r_treasure_back", WIDTH, HEIGHT, _vault())
ribbon_picture("zrm_r_treasure_title", ("お宝コレクション", "Treasures"), 210)
# The game centres the count 17.5 above the foot.
picture("zrm_r_treasure_collection_back", 118, 30, plate(118, 25), at(17, 12.5, chest(), scale=.3),
        brilliant(102, 12, 8, RUBY))

picture("zrm_r_treasure_list_back", *ROW, _dark_board(*ROW), at(16.5, 26, chest(), scale=.28))
picture("zrm_r_treasure_list_ic_on", 15, 15, gem(7.5, 7.5, 7.2, GOLD, 1.2))
picture("zrm_r_treasure_list_ic_off", 15, 15, flat(oval(7.5, 8.3, 5.8), "#A8743E"),
        inked(oval(7.5, 7.5, 5.6), "#1F0F05", 1))
picture("zrm_r_treasure_list_complete", 104, 15, lettering("COMPLETE", 52, 7, 11, fit=70, fill="lemon"),
        icon("star.svg", 9, 7.5, 13), icon("star.svg", 95, 7.5, 13))
picture("zrm_r_treasure_list_new", 34, 18, solid(box(2.5, 2, 29, 14, 7), "#E2483D", 1.5, width=1.6),
        lettering("NEW", 17, 8.6, 9.5, fit=22))

picture("zrm_r_treasure_category_back", *PAGE, _page())
_vacant("zrm_r_treasure_normal_back", NORMAL_CELL, NORMAL_RADIUS, NORMAL_TAB)
_vacant("zrm_r_treasure_rare_back", RARE_CELL, RARE_RADIUS, RARE_TAB)
picture("zrm_r_treasure_category_headline", 290, 36, _dark_board(290, 36))
picture("zrm_r_treasure_category_prev", 38, 36, group(arrow(17, 22, "left"), x=9, y=7))
picture("zrm_r_treasure_category_next", 38, 36, group(arrow(17, 22, "right"), x=12, y=7))

picture("zrm_r_treasure_detail_text_back", 300, 106, plate(300, 106, "var(--navy-dark)", 10))
picture("zrm_r_treasure_detail_exp_back", 98, 22, plate(98, 22), lettering("EXP", 17, 10.7, 10, fit=21, fill="ice"))
