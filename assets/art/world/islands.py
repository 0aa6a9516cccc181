"""Each area twice over: as a small island on the chart, and as the large one that its stages stand on."""

from typing import Callable, NamedTuple

from art.cast import barrel, bosses
from art.cast.pen import (INK, at, box, clipped, dotted, flat, glow, line, mix, oval, scatter, solid, sparkle, tinted,
                          tube)
from . import nature, props
from .nature import bush, cloud, fern, palm, pine, rock, sprinkle, tuft

ICON = (140, 132)
PICTURE = (420, 380)

_ISLET = "M13 94C8 80 36 72 70 72S132 78 127 92Q133 104 112 108Q96 118 72 113Q46 118 32 109Q8 108 13 94z"
_ISLAND = ("M58 214C26 196 36 150 84 142C92 114 140 108 168 118C196 98 250 102 272 118C320 104 362 124 360 152"
           "C396 166 388 204 364 218C356 232 388 250 378 280C370 306 330 300 316 316C304 342 254 342 226 328"
           "C204 322 196 348 150 348C110 352 62 344 62 314C62 298 34 290 38 262C40 238 68 232 58 214z")


class Ground(NamedTuple):
    top: str
    shore: str
    cliff: str


class Island(NamedTuple):
    icon: Callable
    picture: Callable


MEADOW = Ground("#8AD45A", "#FBE3A0", "#C8925A")
FOREST = Ground("#55B84E", "#F7DC9C", "#A87848")
SNOW = Ground("#F4FBFF", "#CDEEFB", "#7CC0E8")
ASH = Ground("#86606A", "#A88080", "#5A3A4A")
DUSK = Ground("#8E72BE", "#F0C8D8", "#5E4690")
REEF = Ground("#56668A", "#7C8CAA", "#38446A")
SAND = Ground("#FBE3A8", "#DDA564", "#9A6234")


def _land(outline, ground, height, shore, *inside):
    """A coast with shallows, surf and a cliff `height` deep."""
    water = at(0, height, line(outline, "#B8FFF4", height * 3, 0.28), line(outline, "#FFF", height * 0.7 + 3, 0.9))
    ledges = line("".join(f"M{x} 0V400" for x in range(20, 400, 17)), INK, 1.3, 0.25)
    cliff = at(0, height, solid(outline, ground.cliff, 2, ledges))
    return water + cliff + solid(outline, ground.top, 2, line(outline, ground.shore, shore * 2) + "".join(inside))


def _islet(ground):
    return _land(_ISLET, ground, 7, 5)


def _island(ground, trail, *inside):
    patches = sprinkle(flat(oval(0, 0, 30, 9), mix(ground.top, ground.cliff, 0.5), 0.45), 14, (70, 150, 280, 160), 3)
    path = line(trail, mix(ground.shore, ground.top, 0.15), 15) + dotted(trail, ground.cliff, 3)
    return _land(_ISLAND, ground, 13, 13, patches, *inside, path)


def _grass():
    return sprinkle(tuft(), 26, (70, 150, 280, 160))


def harbour_icon():
    return (_islet(MEADOW) + at(92, 90, props.lighthouse(), scale=0.6) + at(58, 86, props.house("#F08A3C"), scale=0.55)
            + at(38, 100, props.house(), scale=0.6) + at(110, 100, bush(), scale=0.4)
            + at(68, 112, props.pier(), scale=0.55) + at(34, 34, nature.gull(), scale=0.8))


def harbour(trail):
    town = (at(222, 142, props.house("#3585E0"), scale=0.85)
            + at(334, 164, props.house("#F08A3C"), scale=0.9, flip=True) + at(276, 156, props.house(), scale=1.1))
    return (_island(MEADOW, trail, _grass()) + at(176, 150, props.lighthouse(), scale=0.82) + town
            + scatter(palm(), (74, 186, 0.7), (362, 270, -0.42)) + scatter(bush(), (96, 142, 0.6), (204, 158, 0.5))
            + at(238, 214, props.stall("#3585E0", scatter(props.fish(), (-14, 0), (12, 0))), scale=0.72)
            + at(340, 212, props.crate(), scale=0.6) + at(226, 346, props.pier(), scale=0.8)
            + at(328, 368, props.ship(), scale=0.54) + scatter(nature.gull(), (110, 76), (300, 70, 0.8), (326, 84, 0.6))
            + at(72, 280, nature.crab(), scale=0.7))


def jungle_icon():
    return (_islet(FOREST) + scatter(palm(), (37, 92, -0.48), (98, 88, 0.56)) + at(68, 98, props.temple(), scale=0.64)
            + at(28, 104, bush(), scale=0.5) + at(112, 104, fern(), scale=0.42)
            + at(100, 103, nature.flower(), scale=0.5))


def jungle(trail):
    river = tube("M300 160Q300 200 336 200T400 196", "#5FD0F0", 18, 1.5)
    return (_island(FOREST, trail, _grass(), river) + scatter(palm(), (226, 134, 0.8), (84, 176, -0.7))
            + at(160, 150, props.temple(), scale=0.95) + at(292, 160, nature.falls(), scale=0.9)
            + scatter(bush(), (226, 162, 0.7), (92, 158, 0.7), (346, 180, -0.5)) + at(240, 212, props.idol(), scale=0.6)
            + scatter(fern(), (66, 282, 0.55), (246, 326, 0.55), (318, 306, 0.42))
            + scatter(nature.flower(), (272, 318, 0.7), (84, 280, 0.6), (298, 312, 0.6)))


def frozen_icon():
    return (_islet(SNOW) + at(50, 92, nature.iceberg(), scale=0.8) + at(94, 96, props.wreck(), scale=0.56)
            + at(42, 107, nature.penguin(), scale=0.62))


def frozen_bay(trail):
    pond = solid(oval(290, 300, 44, 13), "#8FDCF8", 2, line("M272 304l16-9M288 305l10-6", "#FFF", 2), 1.8, "#5F9AC8")
    return (_island(SNOW, trail, pond) + scatter(nature.iceberg(), (186, 136, -0.9), (114, 156, 1.2))
            + at(290, 160, props.wreck(), scale=1) + scatter(pine(), (70, 190, 0.7), (172, 170, 0.6), (350, 204, 0.65))
            + at(110, 214, props.igloo(), scale=0.95) + at(348, 366, nature.iceberg(), scale=0.4)
            + scatter(nature.penguin(), (74, 268, 0.75), (176, 208, 0.6), (248, 316, 0.8), (274, 326, 0.55)))


def volcano_icon():
    return (_islet(ASH) + at(70, 101, nature.volcano(), scale=0.52) + at(26, 104, rock(nature.BASALT), scale=0.45)
            + at(110, 107, props.hoard(), scale=0.34))


def volcano(trail):
    lava = "M170 170Q90 190 110 214T20 250"
    river = tube(lava, "#F2581E", 20, 1.5) + line(lava, "#FFC03C", 8)
    return (_island(ASH, trail, river, at(276, 304, nature.lava_pool(), scale=0.9))
            + scatter(rock(nature.BASALT), (96, 152, 1.3), (336, 150, -1.2)) + at(210, 184, nature.volcano(), scale=1)
            + at(104, 216, props.rope_bridge(), scale=0.72, turn=10) + at(346, 196, props.hoard(), scale=0.7)
            + scatter(props.torch(), (64, 190, 0.6), (336, 306, 0.6)) + at(226, 326, rock(nature.BASALT), scale=0.6))


def _thundercloud():
    return (scatter(nature.lightning(), (-28, -6, 0.45), (34, -6, -0.36))
            + at(-18, -4, cloud("#56628E", "#3C466E"), scale=0.8)
            + at(14, 2, cloud("#6E7AA8", "#4A5684"), scale=0.9, flip=True))


def _arm():
    return (bosses.tentacle([(0, 0), (-10, -26), (-2, -52), (-12, -72), (-26, -68), (-22, -58)], 22)
            + line("M-17 0q4 5 9 1q8 6 16 0q5 4 9-1", "#FFF", 4))


def storm_icon():
    cask = barrel.Finish(("#6A4E78", "#5C426C"), "#9AA4B8", "#FFFFFF", "#FFC93C")
    return (at(70, 101, nature.whirlpool(), scale=1.25) + at(70, 40, _thundercloud(), scale=0.9)
            + scatter(_arm(), (32, 106, 0.72), (108, 106, -0.72)) + at(70, 108, props.keg(cask), scale=1.4)
            + at(70, 83, scatter(solid("M-16-6L-3 0Q-4 7-10 6T-16-6z", "#FFE84A", 0, width=1.6), (0, 0), (0, 0, -1))))


def storm(trail):
    gloom = glow(210, 200, 200, "#141C48", 0.85)
    return (gloom
            + _island(REEF, trail,
                      at(140, 196, solid(oval(0, 0, 56, 23), "#2F78A0", 0, width=1.6), nature.whirlpool(), scale=1.4))
            + at(140, 198, clipped(box(-160, -210, 320, 212), bosses.kraken()),
                 line("M-96 2q12 10 24 0t24 0t24 0t24 0t24 0t24 0t24 0t24 0", "#FFF", 8), scale=0.55)
            + at(240, 76, _thundercloud(), scale=1.1) + at(342, 186, nature.dead_tree(), scale=0.6)
            + at(296, 162, props.witch_hut(), scale=0.85) + at(244, 174, props.cauldron(), scale=0.6)
            + scatter(rock("#6E7C9E"), (76, 262, 0.7), (232, 324, 0.7))
            + scatter(nature.mushroom(), (346, 214, 0.6), (270, 312, 0.6)) + at(326, 366, _arm(), scale=0.9, flip=True))


def arena_icon():
    return (flat(oval(70, 106, 68, 22), "#B8FFF4", 0.3) + line(oval(70, 102, 59, 18), "#FFF", 4, 0.9)
            + at(70, 104, props.arena(), scale=0.8))


def arena(trail):
    flags = zip(((88, 246), (332, 246), (116, 326), (296, 316)), barrel.SWORD_COLOURS)
    return (_island(SAND, trail) + scatter(palm(), (86, 176, -0.65), (334, 172, 0.65))
            + at(210, 186, props.arena(), scale=1.5)
            + "".join(at(x, y, props.flag(colour), flip=x < 210) for (x, y), colour in flags)
            + scatter(props.torch(), (146, 252, 0.7), (274, 252, 0.7)))


def festival_icon():
    return (at(42, 42, nature.moon(), scale=0.42) + at(116, 28, props.firework("#FF6FA8"), scale=0.5) + _islet(DUSK)
            + at(84, 96, props.pagoda(), scale=0.62) + at(42, 102, props.stall(), scale=0.56)
            + at(112, 104, bush("#F59AC0"), scale=0.42))


def festival(trail):
    night = glow(210, 180, 180, "#2A1A70", 0.9)
    return (night + at(206, 82, nature.moon(), scale=0.8) + at(128, 84, props.firework("#FF8FB8"), scale=0.8)
            + at(346, 84, props.firework("#FFE066"), scale=0.55) + _island(DUSK, trail)
            + at(292, 170, props.pagoda(), scale=0.95)
            + scatter(bush("#F59AC0"), (232, 150, 0.8), (346, 190, -0.65), (72, 256, 0.6), (336, 294, 0.5))
            + at(170, 166, props.stall("#3585E0"), scale=0.85) + at(98, 190, props.stall(), scale=0.95)
            + tube("M232 322V282M306 322V282", "#E0453A", 3, 1.4) + at(232, 283, props.lanterns(106, 8, 4), scale=0.7))


def shop_icon():
    logs = "".join(solid(box(16 + i % 2 * 4, y, 104, 11, 5.5), "#C58443", 2, width=2)
                   for i, y in enumerate((88, 97, 106)))
    knives = "".join(at(x, 0, barrel.sword(colour), scale=0.22)
                     for x, colour in zip((-18, -6, 6, 18), barrel.SWORD_COLOURS))
    sign = glow(0, -10, 38, "#FFF3A0", 1) + barrel.sword("#B060E0") + sparkle(16, -44, 10) + sparkle(-16, -20, 7)
    return (flat(oval(70, 106, 68, 22), "#B8FFF4", 0.3) + line(box(14, 94, 112, 25, 12), "#FFF", 4, 0.9) + logs
            + at(66, 102, props.stall("#3585E0", knives), scale=1.02) + at(113, 106, props.keg(), scale=0.55)
            + at(62, 29, sign, scale=0.62, turn=72))


def silhouette(icon):
    """An island that is announced but cannot be entered yet."""
    return tinted("#1F4F7E", 0.9, icon) + scatter(cloud(), (36, 118, 0.55), (104, 122, -0.6))


ISLANDS = {
    1: Island(harbour_icon, harbour),
    2: Island(jungle_icon, jungle),
    3: Island(frozen_icon, frozen_bay),
    4: Island(volcano_icon, volcano),
    50: Island(storm_icon, storm),
    60: Island(arena_icon, arena),
    70: Island(festival_icon, festival),
}
