"""What the illustrations are put together from: the game's own pictures, and the marks that point at them."""

import cmath
import math

from art.cast import barrel, zoruma
from art.cast.pen import GOLD, INK, WHITE, at, box, clipped, flat, glow, line, oval, rays, solid, star, tube, wash
from art.kit import balloon, caption, icon, lettering, plate
from studio import element, group, use, world

from .book import VIEW

WHOLE_VIEW = box(0, 0, *VIEW)
TOOLS = {each["id"]: each for each in world("tools")}
DAGGERS, BOMB, FEATHER, BREAD, MAGNET, PINCERS, COMPASS = range(1, 8)
ANCHOR, OCTOPUS, HAMMOCK, SHIELD, CAT, LUCKY_CAT, TRIDENT, KATANA = 11, 13, 14, 18, 21, 29, 50, 77
_GEAR_CATEGORY = 2


def shown(name, x, y, width):
    """The picture zrm_r_<name>, that wide and centred on (x, y)."""
    return use(f"zrm_r_{name}.png", x - width / 2, y - 500, width, 1000)


def tool(number):
    return f"zrm_r_tool_s_{number:04}.png"


def treasure(number):
    return f"zrm_r_treasure_{number:05}.png"


def tab(name):
    return f"zrm_r_main_menu_{name}_on_f2p.png"


def tab_tile(name, height=30):
    """A tab of the hub as a small framed tile round the origin. The tab itself has no lower rim, as it stands on
    the screen's edge, and looks cut off without one."""
    width = height * 54 / 50
    frame = box(-width / 2, -height / 2, width, height, 5)
    return clipped(frame, use(tab(name), -width / 2, -height / 2, width, height)) + line(frame, INK, 1.6)


def words(japanese_and_english):
    """A text of the server's world as a pair."""
    return japanese_and_english["ja"], japanese_and_english["en"]


# Grounds

def scenery(backdrop, top=90, haze=0.3):
    """A battle's backdrop, from that far below its upper edge, and paled so that what matters stands out."""
    scale = VIEW[0] / 320
    return at(0, -top * scale, backdrop(), scale=scale) + flat(WHOLE_VIEW, "#EAF8FF", haze)


def spotlight(light, dark, x=VIEW[0] / 2, y=VIEW[1] / 2):
    return wash(WHOLE_VIEW, light, dark) + rays(x, y, 220, "#FFFFFF", 0.45, 16)


def barrel_side(*swords, y=0):
    """The barrel's flank across the view. Swords are (hole, player) pairs; holes count along two rows of five."""
    stuck = (at(*barrel.BUTTONS[hole], barrel.stuck_sword(barrel.SWORD_COLOURS[player])) for hole, player in swords)
    return at(0, y, at(0, -196, barrel.body(barrel.NORMAL)), at(0, 196, barrel.body(barrel.NORMAL)),
              barrel.body(barrel.NORMAL), *stuck, scale=VIEW[0] / 320)


# The cast

def in_barrel(x, y, scale, mood="idle", finish=barrel.NORMAL, swords=0, pirate=None):
    """A barrel with its lip at (x, y), and Zoruma in it unless `pirate` draws someone else."""
    if pirate is None:
        pirate = at(0, -50, zoruma.pose(mood), scale=0.8)
    places = ((-92, 52, 100), (92, 58, -104), (-88, 98, 70), (90, 100, -74))[:swords]
    blades = (at(sx, sy, barrel.sword(colour), turn=turn, scale=0.8)
              for (sx, sy, turn), colour in zip(places, barrel.SWORD_COLOURS))
    return at(x, y, flat(oval(0, 138, 84, 13), INK, 0.25), pirate, *blades, barrel.whole(finish), scale=scale)


SMALL_BARREL = at(0, -13, barrel.whole(), scale=0.19)
SMALL_SWORD = at(-2, 2, barrel.sword(barrel.SWORD_COLOURS[0]), turn=45, scale=0.36)


def medallion(x, y, radius, head, colour):
    return (solid(oval(x, y, radius), GOLD, 1.5, width=1.8) + solid(oval(x, y, radius - 3), colour, 2, width=1.2)
            + at(x, y + radius * 0.08, head, scale=radius / 66))


# Pieces of the screens

def cell(number, x, y, size=50, level=1):
    """A tool as the tool box shows it."""
    kind = TOOLS[number]
    stars = (shown("tool_star_on" if each <= kind["rarelevel"] else "tool_star_off", 10 * each - 16.5, 16.5, 13)
             for each in range(4))
    mark = (shown("tool_frame", 0, 0, 50) + shown("common_lv", -15, -17.5, 16)
            + lettering(str(level), -1, -17.5, 11, fill="lemon"))
    return at(x, y, shown(f"tool_back_{kind['category']:03}", 0, 0, 50), shown(f"tool_{number:04}", 0, 0, 49),
              mark if kind["category"] == _GEAR_CATEGORY else "", *stars, scale=size / 50)


def gauge(x, y, left, width=200, most=40):
    """The STR gauge with that much left."""
    bar = element("svg", shown("battle_gauge", 113, 6, 226), x=-113, y=-6, width=226 * left / most, height=12)
    return at(x, y, shown("battle_gauge_title", -130, 0, 28), shown("battle_gauge_back", 0, 0, 232), bar,
              shown("battle_gauge_frame", 0, 0, 232), lettering(f"{left}/{most}", 138, 0, 13), scale=width / 232)


def banners(others, turn=0):
    """The four players' banners along the top of a battle: yours, and three of an "enemy" or a "rival"."""
    parts = []
    for place in range(4):
        owner = others if place else "player"
        parts.append(at(36 + 66.6 * place, 28,
                        shown(f"battle_{owner}_back_{place + 1}_{'on' if place == turn else 'off'}", 0, 0, 79),
                        shown(f"battle_turn_{place + 1}", -18 if place else 0, -6 if place else -10, 28),
                        "" if place else lettering(("あなた", "You"), 0, 7, 12), scale=0.82))
    return "".join(parts)


# Marks

def tag(text, x, y, width, material="darkwood", size=11):
    height = size + 9
    return (group(plate(width, height, material), x=x - width / 2, y=y - height / 2)
            + lettering(text, x, y - 0.3, size, fit=width - 13))


def says(text, x, y, width, height=34, tail=0.5, size=12):
    """A speech balloon centred on (x, y), whose tail is that far along its lower edge."""
    return (group(balloon(width, height + 10, 10, width * tail), x=x - width / 2, y=y - height / 2)
            + caption(text, x, y, size, fit=width - 12, weight=900, leading=1.2))


def card(x, y, width, height):
    outline = box(x - width / 2, y - height / 2, width, height, 8)
    return at(0, 2, flat(outline, INK, 0.3)) + wash(outline, "#FFFDF4", "#F7E8C2") + line(outline, INK, 1.6)


def six_cards(faces):
    """Two rows of three cards that fill the view. Each face is drawn round its origin."""
    return "".join(at(48 + 88 * (index % 3), 58 + 96 * (index // 3), card(0, 0, 80, 88), face)
                   for index, face in enumerate(faces))


def pointer(x, y, to_x, to_y, bend=0.0, colour=GOLD):
    """An arrow, bowed to its left by a share of its length."""
    start, end = complex(x, y), complex(to_x, to_y)
    control = (start + end) / 2 - (end - start) * 1j * bend
    head = "M7 0L-6 8V-8z"
    turn = math.degrees(cmath.phase(end - control))
    shaft = f"M{x:g} {y:g}Q{control.real:g} {control.imag:g} {to_x:g} {to_y:g}"
    return (at(to_x, to_y, line(head, INK, 3.6), turn=turn) + tube(shaft, colour, 5, 1.8)
            + at(to_x, to_y, flat(head, colour), turn=turn))


def finger(x, y, turn=-25):
    """A gloved hand that taps (x, y)."""
    glove = ("M-4.5 4a4.5 4.5 0 0 1 9 0V15q5-3 7 2q5-2 6.5 3q5-1 5.5 4.5V31q0 7-4 11H-2Q-8 36-13 27q-2-6 4-5l4.5 4z")
    hand = (solid(glove, WHITE, 2, line("M4.5 15v8M11.5 17v7M18 20v5", INK, 1.3), 1.8)
            + solid(box(-4, 40, 25, 7, 2.5), "#E0453A", 1.2, width=1.8))
    ripples = line(oval(0, 0, 8), "#FFF", 2.4) + line(oval(0, 0, 13), "#FFF", 1.5, 0.7)
    return at(x, y, ripples, at(0, 0, hand, turn=turn), scale=0.85)


def bang(x, y, radius, colour="#FFE45C"):
    return solid(star(x, y, radius, 11, 0.68), colour, 2, width=1.8)


def prize(drawing, x, y, size):
    return glow(x, y, size * 0.95, "#FFF6B0", 1) + rays(x, y, size * 1.1, "#FFFFFF", 1, 10) + icon(drawing, x, y, size)
