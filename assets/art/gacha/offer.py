"""The gacha's offer, and the sword that follows the finger."""

from art.cast import zoruma
from art.cast.pen import INK, at, flat, glow, oval, rays, scatter, sparkle
from art.kit import button_picture, icon, inset, lettering, ribbon
from art.world.props import hoard
from studio import group, picture

from . import props


def _showpiece():
    return (rays(0, 10, 62, "#FFB82E", 1) + glow(0, 10, 52, "#FFF", .9) + flat(oval(0, 62, 36, 6), INK, .25)
            + at(0, -8, at(0, -44, zoruma.pose("laughing"), scale=.85), props.golden_barrel(),
                 at(*props.HOLE, props.stuck_sword()), scale=.37))


def _rarities():
    return "".join(at(x, 0, props.gem(colour), scale=.42) + lettering(name, x + 9, 0, 9, 36, colour, anchor="start")
                   for x, name, colour in zip((0, 50, 106), ("RARE", "SUPER", "HYPER"), props.RARITY_COLOURS))


def _dressing():
    """Around the texts of the 280 x 290 panel, whose top left corner is the origin."""
    return (at(22, 74, _rarities()) + "".join(group(inset(160, 25), x=12, y=y) for y in (89, 124))
            + at(224, 122, _showpiece(), scale=.86) + group(inset(216, 25, 12, "#FFFDF4"), x=32, y=174)
            + scatter(icon("magic-knife.svg", 0, 0, 30), (34, 185), (246, 185, -1))
            + scatter(hoard(), (44, 272, .72), (236, 272, -.72))
            + "".join(at(x, y, props.gem(colour), scale=size, turn=turn) for x, y, size, turn, colour in zip(
                (106, 174, 140), (222, 222, 219), (.5, .5, .68), (-18, 18, 0), props.RARITY_COLOURS))
            + scatter(sparkle(0, 0, 6, "#FFB82E"), (80, 218), (200, 216), (56, 224, .6), (226, 222, .6))
            + group(ribbon(220, 44, "GOLDEN GACHA", "purple", fill="gold"), x=30, y=-24))


# The game centres this on the top edge of the panel. It opens it by file name, so both languages share its words.
picture("zrm_r_gacha_gachabarrel", 280, 580, at(0, 290, _dressing()))
picture("zrm_r_gacha_magic_sword", 60, 244, at(30, 122, props.sword()))
button_picture("zrm_r_gacha_btn_stab", ("刺す！", "Stab!"), 120, 38, "red", icon="magic-knife.svg")
