"""The title picture with the logo, and the posters of the festival."""

import math

from art.cast import barrel, crew, zoruma
from art.cast.pen import (GOLD, INK, RED, at, box, clipped, flat, glow, line, oval, pair, rays, scatter, solid, sparkle,
                          wash)
from art.kit import lettering, plate, ribbon
from studio import element, picture, require
from studio.fonts import font
from . import backdrops, nature, props
from .battle import FESTIVAL_COAT, festival_headband
from .places import AREAS, areas

FESTIVAL = 70


def arched(words, y, size, fill, radius=420):
    """Fat letters along an arch whose top is at (0, y)."""
    widths = [font().width(letter, size) for letter in words]
    angles = [(sum(widths[:i]) + width / 2 - sum(widths) / 2) / radius for i, width in enumerate(widths)]

    def layer(drop, **paint):
        return "".join(at(radius * math.sin(angle), y + drop + radius * (1 - math.cos(angle)),
                          element("text", letter, y=size * 0.37, font_size=size, text_anchor="middle", **paint),
                          turn=math.degrees(angle)) for letter, angle in zip(words, angles))

    depth = size * 0.09
    return (layer(depth, stroke="#FFF", stroke_width=size * 0.16 + 8)
            + layer(0, stroke="#FFF", stroke_width=size * 0.16 + 8)
            + layer(depth, stroke=INK, stroke_width=size * 0.16 + 3)
            + layer(0, stroke=INK, stroke_width=size * 0.16 + 3) + layer(-0.8, fill="#FFF")
            + layer(0, fill=f"url(#{fill})"))


def logo():
    """Around its centre, 300 by 150."""
    board = solid("M-138-30Q0-66 138-30L130-8L142 12L132 30L138 56Q0 24-138 56L-132 30L-142 12L-130-8z", "#A8622E", 5,
                  line("M-140-6Q0-42 140-6M-140 28Q0-6 140 28", INK, 1.5, 0.45), 3)
    japanese = (pair(at(-100, 26, barrel.sword(RED), turn=-22, scale=0.9)) + arched("ゾルマの", -55, 38, "red")
                + arched("宝樽", 9, 74, "gold")
                + at(-105, 53, ribbon(210, 28, "Zoruma's Treasure Barrel", "blue", size=12.5)))
    english = arched("ZORUMA'S", -48, 33, "red") + arched("TREASURE", -4, 48, "gold") + arched("BARREL", 43, 48, "gold")
    return (board + element("g", japanese, data_lang="ja") + element("g", english, data_lang="en")
            + sparkle(-124, -30, 10) + sparkle(126, 44, 8))


def title():
    """The first 480 points stand alone; a taller window also shows the beach below them."""
    shore = "M-10 428Q70 404 160 412T330 420V730H-10z"
    sky = (wash(box(0, 0, 320, 380), "#1F8CE0", "#6CCBF5", "#E4F8F8") + rays(160, 290, 420, "#FFFFFF", 0.75, 16)
           + glow(160, 280, 150, "#FFF8C0", 1)
           + scatter(nature.cloud(), (14, 222, 0.9), (310, 196, -0.8), (60, 352, -1.2), (270, 350, 1.2)))
    sea = (at(284, 360, nature.volcano(), scale=0.36) + wash(box(0, 358, 320, 80), "#1E96CC", "#5FE0D8")
           + nature.sprinkle(nature.ripple(), 16, (0, 364, 320, 44)) + at(52, 384, props.ship(), scale=0.52))
    beach = (line(shore, "#FFF", 12, 0.85) + wash(shore, "#FDE9B4", "#EFC67C")
             + nature.sprinkle(flat(oval(0, 0, 3, 2) + oval(8, 3, 2, 1.3), "#C89A58", 0.7), 46, (0, 430, 320, 290))
             + scatter(nature.fern(), (6, 478, 0.9), (316, 480, 0.8))
             + scatter(nature.rock("#C9B08A"), (14, 486, 0.9), (308, 488, -0.8)))
    swords = "".join(at(x, y, barrel.sword(colour), turn=turn, scale=0.78)
                     for (x, y, turn), colour in zip(((-84, 34, 104), (86, 38, -106), (-88, 84, 82), (88, 88, -80)),
                                                     barrel.SWORD_COLOURS))
    cask = at(160, 368, flat(oval(0, 134, 92, 14), INK, 0.25), swords, barrel.whole(), scale=0.76)
    blast = (wash("M122 368L84 270H240L198 368z", (0, "#FFF", 0), (1, "#FFE24A", 0.95))
             + line("M112 350l-12-30M210 350l12-32M196 340l5-18", "#FFF", 3.5)
             + scatter(nature.cloud(shade="#F5E2C0"), (122, 372, 0.42), (200, 372, -0.42)))
    coins = scatter(props.coin(), (48, 250, 1.3), (76, 306), (262, 262, 1.2), (246, 316, 0.9), (288, 226, 0.8),
                    (70, 196, 0.8), (100, 336, 0.8))
    pirate = at(168, 268, zoruma.figure("shocked", (140, 100), (58, 30), at(2, -6, zoruma.hat(), turn=6)), scale=0.68,
                turn=14)
    onlookers = "".join(at(x, y, solid(oval(0, 92, 46, 56), colour, 5), face(), scale=0.72, turn=turn)
                        for (x, y, turn), face, colour in zip(
                            ((42, 660, -8), (120, 672, -3), (200, 672, 3), (278, 660, 8)), crew.OPPONENTS,
                            ("#3DBE5A", "#3585E0", "#5A9BD0", "#6A3FA8")))
    loot = (at(160, 586, flat(oval(0, 0, 54, 9), INK, 0.2), glow(0, -24, 60, "#FFFBD0"), props.hoard(), scale=1.5)
            + at(50, 546, nature.crab()) + at(274, 540, nature.starfish(), scale=1.2)
            + scatter(props.coin(), (76, 590), (250, 584, 0.9), (230, 510, 0.7)))
    return (sky + sea + beach + blast + cask + pirate + coins + sparkle(36, 288, 8) + sparkle(282, 296, 9) + loot
            + onlookers + at(160, 92, logo()))


def poster(width, height):
    frame = box(3, 3, width - 6, height - 6, 14)
    reveller = at(0, -58, zoruma.figure("laughing", (125, 125), headgear=festival_headband(), coat=FESTIVAL_COAT),
                  scale=0.9)
    scene = (at(-20, -22, backdrops.festival()) + at(width / 2, 232, reveller, barrel.whole(barrel.EVENT), scale=0.68)
             + at(10, 12, ribbon(width - 20, 54, ("月夜のお祭り", "Moon Festival"), "red", fill="lemon"))
             + at(20, height - 46, plate(width - 40, 32, "navy"),
                  lettering(("ちょうちん島で限定お宝をゲット！", "New loot on Lantern Isle!"), width / 2 - 20, 15.5, 14,
                            fit=width - 60)))
    return clipped(frame, scene) + line(frame, INK, 6) + line(frame, GOLD, 3)


def link_banner():
    """Opened by file name, so its words serve both languages."""
    return (plate(104, 44, "navy") + at(24, 24, crew.parrot(), scale=0.33) + lettering("MORE", 71, 14, 14, fill="lemon")
            + lettering("GAMES", 71, 29, 14, fit=52, fill="lemon"))


picture("zrm_r_startup", 320, 720, title())
# The close button stands on the picture's lower edge, so that strip is left clear.
picture(f"zrm_r_event_notice_{FESTIVAL:03}", 280, 340, poster(280, 300))
picture(AREAS[FESTIVAL]["linkpicture"], 104, 44, link_banner())
require("event area", areas("event"), "zrm_r_event_link_{:03}.png", "zrm_r_event_notice_{:03}.png")
