"""Every tool's pictures: large for cells and details, small for the barrel's holes, and one for animations."""

from art.cast.pen import INK, at, glow
from studio import picture, require, world

from . import gear
from .finish import glints, rimmed
from .spears import SPEARS

_SIZE, _SMALL, _ANIMATED = 140, 46, 105
_FIRST_SPEAR = 40
_SPEAR_SLANT = 33
_DRAWINGS = {
    1: gear.twin_daggers(), 2: gear.pepper_bomb(), 3: gear.tickle_feather(), 4: gear.bread(), 5: gear.magnet(),
    6: gear.crab_pincers(), 7: gear.compass_cross(), 8: gear.mast_splitter(), 9: gear.sawfish(), 10: gear.starfish(),
    11: gear.admirals_anchor(), 12: gear.blunderbuss(), 13: gear.octopus(), 14: gear.hammock(),
    15: gear.whirlpool_wheel(), 16: gear.conch(), 17: gear.skull_dice(), 18: gear.turtle_shield(),
    21: gear.lookout_cat(), 29: gear.lucky_cat(), 74: gear.baguette(), 75: gear.bulldog(), 76: gear.bolt_of_zeus(),
    77: gear.murasame(), 78: gear.teapot(),
} | {number: at(0, 0, spear(), turn=_SPEAR_SLANT) for number, spear in enumerate(SPEARS, _FIRST_SPEAR)}

# By rarity: what shines behind a tool, and what in front.
_AURAS = ("", "", glow(0, 0, 70, "#FFFFFF", 0.8), glow(0, 0, 70, "#FFE45C", 1) * 2)
_GLINTS = ((), (), ((-54, -14, 8), (50, 52, 7)), ((-54, -10, 9), (48, 52, 10), (58, 30, 5), (-20, -58, 6)))


def _declare(number, rarity):
    drawing = _DRAWINGS[number]
    large = _AURAS[rarity] + rimmed(INK, 1.2, drawing) + glints(*_GLINTS[rarity])
    # The white rim lifts the small picture off the barrel's wood.
    small = at(0, 0, rimmed("#FFFFFF", 4.5, drawing), scale=0.94)
    for name, size, body in ((f"zrm_r_tools/zrm_r_tool_{number:04}", _SIZE, large),
                             (f"zrm_r_tools_s/zrm_r_tool_s_{number:04}", _SMALL, small),
                             (f"flash/zrm_r_tools_s/zrm_r_tool_s_{number:04}", _ANIMATED, large)):
        picture(name, size, size, at(size / 2, size / 2, body, scale=size / (_SIZE + 2)))


_RARITIES = {tool["id"]: tool["rarelevel"] for tool in world("tools")}
for _number in sorted(_RARITIES.keys() & _DRAWINGS.keys()):
    _declare(_number, _RARITIES[_number])

require("tool", _RARITIES, "zrm_r_tools/zrm_r_tool_{:04}.png", "zrm_r_tools_s/zrm_r_tool_s_{:04}.png",
        "flash/zrm_r_tools_s/zrm_r_tool_s_{:04}.png")
