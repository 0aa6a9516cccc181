"""The shop: its interior and the rows of its list."""

from studio import group, picture
from art.cast import crew
from art.cast.pen import INK, WHITE, at, box, flat, glow, inked, line, oval, solid, wash
from art.kit import button_picture, icon, inset, lettering, planks, plate, ribbon_picture, sparkle, sunburst
from art.world import props

# The interior stands on the foot of the window. A short window shows only its lowest 410 points.
WIDTH, HEIGHT = 320, 760
ROW = (300, 65)
VELVET = "#7A3FC0"


def knife(x, y, size, rotate=0):
    return icon("magic-knife.svg", x, y, size, rotate)


def _rack(y):
    """Knives that stand on show behind a rail."""
    knives = "".join(knife(x, y - 10, 40, -45) for x in (96, 128, 192, 224, 256, 288))
    return knives + solid(box(-4, y, WIDTH + 8, 9), "#9A5A2E", 2, width=2)


def _counter(top):
    cloth = solid(f"M104 {top - 1}H216V{top + 44}L160 {top + 62}L104 {top + 44}z", VELVET, 3,
                  line(f"M110 {top}V{top + 40}L160 {top + 56}L210 {top + 40}V{top}", "#FFC93C", 2), 2)
    return (group(planks(WIDTH, HEIGHT - top), y=top) + flat(box(0, top, WIDTH, 16), INK, .3)
            + solid(box(-4, top - 4, WIDTH + 8, 14), "#E2A865", 3, width=2.2) + cloth + knife(160, top + 27, 38))


def _keeper():
    """The parrot, from the middle of the counter's edge."""
    wings = "".join(at(0, 0, solid("M22-30Q46-24 50 2H18z", "#3496EC", 3, width=2.2), flip=flip) for flip in (0, 1))
    return (wings + solid("M-30 4Q-32-40 0-42Q32-40 30 4z", "#EA4A3C", 4, inked("M-16 6V-22H16V6z", WHITE, 1.6), 2.2)
            + at(0, -60, crew.parrot(), scale=.62))


def _interior():
    counter = HEIGHT - 118
    wall = group(planks(HEIGHT, WIDTH, material="navy", board=40), x=WIDTH, rotate=90)
    dusk = wash(box(0, 0, WIDTH, HEIGHT), (0, "#2A1250", .55), (.7, "#5D2F9E", .35), (1, "#2A1250", .3))
    knives_in_keg = at(274, counter - 52, knife(-12, 0, 44, -68), knife(12, 0, 44, -20), knife(0, -6, 48, -45))
    return "".join([
        wall, dusk, glow(160, counter - 50, 150, "#FFD98A", .5),
        at(-4, 30, props.lanterns(328, 8, 5)), at(-4, 288, props.bunting(328, 8, 12)), _rack(429),
        at(160, counter, _keeper()), knives_in_keg, at(274, counter - 2, props.keg()),
        at(54, counter - 4, props.hoard(), scale=.95), _counter(counter),
        sparkle(236, counter - 70, 10), sparkle(100, counter - 62, 8)])


def _row(*content):
    cushion = solid(oval(0, 0, 26), VELVET, 3, sunburst(30, 10, "#FFF2B0"), 2) + line(oval(0, 0, 24), "#FFC93C", 1.8)
    return "".join([plate(*ROW, "wood", 11), group(planks(ROW[0] - 8, ROW[1] - 8, 8, "darkwood", 28), x=4, y=4),
                    at(37, 32.5, cushion), knife(37, 32.5, 50), *content])


def _price_tag(left, right):
    return group(inset(right - left, 24, 7, "#2A1609"), x=left, y=33)


def _english_row(name, *words):
    picture(name, *ROW, _row(*words, _price_tag(94, 184), lettering("¥", 105, 45, 17, fill="lemon")))


picture("zrm_r_mkshop_base", WIDTH, HEIGHT, _interior())
picture("zrm_r_mkshop_drape", 312, 350, inked(box(1, 1, 310, 348, 13), "#2A1250", 2),
        line(box(2.6, 2.6, 306.8, 344.8, 11.5), VELVET, 1.4))
ribbon_picture("zrm_r_mkshop_title", ("魔法のナイフ屋", "Magic Knife Shop"), 230, material="purple")
button_picture("zrm_r_menu_mkshop_buy", ("購入", "Buy"), 70, 38, "green")

picture("zrm_r_menu_mkshop_back_empty", *ROW, _row(_price_tag(123, 209)))
picture("zrm_r_menu_mkshop_back_word_mk", 100, 20, lettering("魔法のナイフ", 2, 9.5, 16, fit=96, anchor="start"))
picture("zrm_r_menu_mkshop_back_unit_hon", 17, 18, lettering("本", 8.5, 8.5, 13))
picture("zrm_r_menu_mkshop_back_unit_yen", 17, 18, lettering("円", 8.5, 8.5, 13))
_english_row("zrm_r_menu_mkshop_back_singular_en", lettering("1", 77.5, 20.5, 21, fill="lemon"),
             lettering("Magic Knife", 104, 20.5, 15, fit=102, anchor="start"))
_english_row("zrm_r_menu_mkshop_back_plural_en", lettering("Magic Knives", 104, 20.5, 15, fit=102, anchor="start"))
