"""Every treasure's icon and detail picture, and the animations that stand in for them when a treasure has some."""

from art.cast.pen import INK, at, glow, line, rays
from art.kit import motions
from studio import picture, require, world
from studio.animation import animation, cel, keys, layer, section

from . import showcase
from .finish import Tones, glints, polished, rimmed
from .materials import MATERIALS
from .rarities import PERIOD, RARITIES
from .trinkets import SHAPES

_EXTENT = 140  # of the square that treasures are drawn in
_ICON = 105
_DETAIL = (300, 250)
_SHOWN_Y, _SHOWN_SCALE = -11, 1.04  # a treasure in the window of its frame
_FRAME_RISE = 10  # the game centres an animated frame this far above the window
_FIRST_EVENT_CATEGORY = 900
_ENTRANCE = 1.2
_GLINTS = glints((-50, -46, 9), (54, 44, 7))
_RARE_GLINTS = glints((-57, -54, 9), (60, 36, 7), (58, -58, 6), (-62, 32, 5))


def _centred(width, height, *body, scale=1):
    """The arguments of a picture or a cel whose body is drawn around its middle."""
    return width, height, at(width / 2, height / 2, *body, scale=scale)


def _icon(*body):
    return _centred(_ICON, _ICON, *body, scale=_ICON / _EXTENT)


def _drawing(treasure):
    if treasure["rare"]:
        return rimmed(INK, 1, *(part.drawing for part in RARITIES[treasure["id"]]))
    return rimmed(INK, 1, SHAPES[treasure["shape"]](MATERIALS[treasure["material"]]))


def _frame(treasure, category):
    if not treasure["rare"]:
        return showcase.plain_frame()
    return showcase.event_frame() if category >= _FIRST_EVENT_CATEGORY else showcase.rare_frame()


def _declare_pictures(treasure, category):
    number, rare = treasure["id"], treasure["rare"]
    drawing = _drawing(treasure) + (_RARE_GLINTS if rare else _GLINTS)
    halo = glow(0, 0, 70, "#FFE45C", 1) + rays(0, 0, 70, "#FFFFFF", 1) if rare else ""
    for folder in ("", "flash/"):
        picture(f"{folder}zrm_r_treasure/zrm_r_treasure_{number:05}", *_icon(halo, drawing))
    if not treasure["flash"]:
        light = rays(0, _SHOWN_Y, 170, "#FFF2B0", 1) if rare else ""
        scene = showcase.in_window(showcase.scenery(category), light, showcase.cushion(),
                                   at(0, _SHOWN_Y, drawing, scale=_SHOWN_SCALE))
        picture(f"zrm_r_treasure/zrm_r_treasure_detail_{number:05}",
                *_centred(*_DETAIL, at(0, 8, scene, _frame(treasure, category))))


def _animate(name, size, first, loop):
    """The game shows these animations at half scale, so the canvas is twice the `size` in points."""
    def filling(content):
        return layer(content, at=size, scale=2)

    animation(name, (2 * size[0], 2 * size[1]),
              {"first": section(_ENTRANCE, filling(first)), "loop": section(PERIOD, filling(loop))})


def _alive(number, scale, phase):
    """The treasure with its parts in motion, `phase` seconds behind the clock."""
    def moving(part):
        x, y = part.joint
        drawing = cel(*_centred(_EXTENT, _EXTENT, rimmed(INK, 1, part.drawing)))
        return layer(layer(drawing, at=(-x, y)), at=(x, -y), repeat=PERIOD, delay=phase, **part.motion)

    return layer([moving(part) for part in RARITIES[number]], scale=scale)


def _entrance_and_loop(number, scale, reach, y=0, stand=()):
    """The entrance ends on the frame that the loop starts with."""
    def shining(treasure):
        return [motions.rays(reach, period=_ENTRANCE, opacity=0.55), stand, treasure,
                motions.twinkles(130 * scale, 120 * scale, period=_ENTRANCE, size=0.8 * scale, seed=number)]

    arriving = layer(_alive(number, scale, _ENTRANCE), scale=motions.pop(0, duration=0.45),
                     rotation=motions.shake(0.3, 0.7, 7, 5))
    return (layer(shining(arriving), motions.sparkle_burst(0.2, reach * 0.45, size=scale), y=y),
            layer(shining(_alive(number, scale, 0)), y=y))


def _animate_frame(name, drawing):
    frame = cel(*_centred(*_DETAIL, at(0, _FRAME_RISE, drawing)))
    half_width, half_height = (side / 2 + 7 for side in showcase.WINDOW)
    jewels = ((0, half_height + 3), (half_width, half_height), (half_width, -half_height), (0, -half_height),
              (-half_width, -half_height), (-half_width, half_height))

    def winks(duration):
        """A glint runs once round the jewels."""
        step = duration / (len(jewels) + 1)
        return [layer(motions.SPARKLE, at=(x - 2, y + 2 - _FRAME_RISE), delay=step * index,
                      scale=keys((0, 0), (step * 0.7, 1.1, "out"), (step * 2, 0, "in")))
                for index, (x, y) in enumerate(jewels)]

    _animate(name, _DETAIL, [frame, winks(_ENTRANCE)], [frame, winks(PERIOD)])


def _declare_animations(number, category):
    _animate(f"zrm_f_treasure_icon_{number:05}", (_ICON, _ICON), *_entrance_and_loop(number, _ICON / _EXTENT, 130))
    scenery = cel(*_centred(*showcase.WINDOW, showcase.scenery(category)))
    cushion = layer(cel(*_centred(*showcase.WINDOW, showcase.cushion())), y=_SHOWN_Y)
    first, loop = _entrance_and_loop(number, _SHOWN_SCALE, 300, -_SHOWN_Y, cushion)
    _animate(f"zrm_f_treasure_detail_content_{number:05}", showcase.WINDOW, [scenery, first], [scenery, loop])
    if category < _FIRST_EVENT_CATEGORY:
        _animate_frame(f"zrm_f_treasure_detail_frame_{number:05}", showcase.rare_frame())


def _undiscovered():
    """A shut chest in shadow, with a question mark."""
    shadow = Tones("#A88860", "#8C6C48", "#745434")
    chest = (polished("M-50-2C-52-52 52-52 50-2V42Q50 48 44 48H-44Q-50 48-50 42z", shadow,
                      line("M-50-2H50M-33-36V48M33-36V48", "#5C4026", 3), width=0))
    mark = "M-13-12C-13-30 15-30 15-13C15-2 1-2 1 11M1 28v.1"
    return at(0, 0, chest, line(mark, "#5C4026", 16), line(mark, "#FFF0C8", 9), opacity=0.85)


picture("zrm_r_treasure/zrm_r_treasure_00", *_icon(_undiscovered()))
_animate_frame("zrm_f_treasure_detail_frame_local", showcase.event_frame())

_TREASURES = [(treasure, category["id"]) for category in world("treasures") for treasure in category["treasures"]]
for _treasure, _category in _TREASURES:
    # One that nobody has drawn is left for the checks below to report.
    if _treasure["id"] in RARITIES or _treasure.get("shape") in SHAPES and _treasure["material"] in MATERIALS:
        _declare_pictures(_treasure, _category)
        if _treasure["flash"]:
            _declare_animations(_treasure["id"], _category)

require("treasure", [treasure["id"] for treasure, _ in _TREASURES],
        "zrm_r_treasure/zrm_r_treasure_{:05}.png", "flash/zrm_r_treasure/zrm_r_treasure_{:05}.png")
require("treasure", [treasure["id"] for treasure, _ in _TREASURES if not treasure["flash"]],
        "zrm_r_treasure/zrm_r_treasure_detail_{:05}.png")
require("treasure", [treasure["id"] for treasure, _ in _TREASURES if treasure["flash"]],
        "flash/zrm_f_treasure_icon_{:05}.sam", "flash/zrm_f_treasure_detail_content_{:05}.sam")
