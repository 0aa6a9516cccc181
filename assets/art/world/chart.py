"""The map: the sea chart, the areas on it, and the markers and name plates of the stages."""

from art.cast import zoruma
from art.cast.pen import (GOLD, INK, RED, at, box, flat, glow, inked, line, oval, scatter, solid, sparkle, spine, star,
                          tinted, wash)
from art.kit import lettering, plate, ribbon_picture
from studio import picture, require
from . import islands, nature, props
from .islands import ICON, ISLANDS, PICTURE
from .places import AREAS, SHOP, STAGES, areas, name, stages

CHART = (720, 610)
MARKER = (112, 98)
MARKER_FOOT = (78, 34)  # from the stage's position, upwards: where the barrel stands behind the plate
INFO_PLATE = (136, 43)
NAME_PLATE = (126, 30)


def compass():
    point = inked("M0-46L8-8L0 0z", RED, 1.4) + inked("M0-46L-8-8L0 0z", "#FFF8E4", 1.4)
    rings = line(oval(0, 0, 34), "#FFF8E4", 3, 0.8) + line(oval(0, 0, 28), "#FFF8E4", 1, 0.8)
    return (rings + "".join(at(0, 0, point, turn=turn, scale=0.66) for turn in range(45, 360, 90))
            + "".join(at(0, 0, point, turn=turn) for turn in range(0, 360, 90)) + inked(oval(0, 0, 5), GOLD, 1.4))


def sea():
    width, height = CHART
    grid = ("".join(f"M{x} 0V{height}" for x in range(60, width, 100))
            + "".join(f"M0 {y}H{width}" for y in range(55, height, 100)))
    shoals = nature.sprinkle(glow(0, 0, 130, "#8CF5E4", 0.4), 12, (0, 0, width, height), 11)
    deeps = nature.sprinkle(glow(0, 0, 120, "#1060B0", 0.3), 8, (0, 0, width, height), 5)
    reef = (flat(oval(4, -2, 44, 13), "#B8FFF4", 0.35) + line(oval(4, -2, 33, 7), "#FFF", 2.5, 0.8)
            + at(20, -3, nature.rock(), scale=0.55) + at(-4, 0, nature.rock(), scale=0.85))
    cay = (flat(oval(0, 0, 44, 17), "#B8FFF4", 0.35) + line(oval(0, 1, 31, 10), "#FFF", 4, 0.9)
           + solid(oval(0, -2, 29, 10), "#FBE3A0", 2, width=2) + at(-8, -2, nature.palm(), scale=0.42)
           + line("M8-5l9 6M17-5l-9 6", RED, 2.5))
    sights = (scatter(reef, (330, 80, 0.6), (680, 330, -0.7), (40, 440, 0.6))
              + scatter(cay, (654, 560, 1), (226, 122, -0.8)) + at(566, 110, props.ship(), scale=0.48, flip=True)
              + at(668, 150, nature.whale(), scale=0.6)
              + at(400, 560, props.ship("#4A4560", emblem="#FFFDF6"), scale=0.5)
              + at(250, 572, nature.whale(), scale=0.55, flip=True))
    clouds = scatter(nature.cloud(), (20, 44, 1.2), (96, 22, -0.9), (700, 50, -1.3), (610, 20, 0.9), (10, 618, 1),
                     (716, 470, 0.8))
    return (wash(box(0, 0, width, height), "#3CC4DC", "#1F94CE", "#1C7CBC") + shoals + deeps
            + line(grid, "#FFF", 1, 0.16) + nature.sprinkle(nature.ripple(opacity=0.5), 110, (0, 0, width, height), 4)
            + at(84, 524, compass()) + tinted("#3CB4DC", 0.2, sights) + clouds
            + scatter(nature.gull(), (150, 70, 0.8), (172, 84, 0.6), (470, 40, 0.7)))


def tag(words, material):
    """A small label under an island. Its picture is opened by file name, so the words serve both languages."""
    return at(35, 110, plate(70, 21, material, 10), lettering(words, 35, 10, 12, fit=54))


def trail(area):
    """The path that leads from stage to stage across an area's picture."""
    left = (CHART[0] - PICTURE[0]) / 2
    stops = [(stage["x"] + MARKER_FOOT[0] - left, PICTURE[1] - stage["y"] - MARKER_FOOT[1])
             for stage in STAGES if stage["area"] == area]
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y, *_ in spine([(230, 330), *stops, (214, 150)]))


def marker():
    """Zoruma peeping out of a barrel."""
    return at(MARKER_FOOT[0], MARKER[1] - MARKER_FOOT[1], glow(0, -24, 34, "#FFFBD0", 0.9),
              at(0, -35, zoruma.head(), scale=0.27), at(0, 15, props.keg(), scale=1.02))


def info_plate(stage):
    """The game lays the treasure signs along the shelf at the top."""
    width, height = INFO_PLATE
    return (at(16, 4, plate(width - 32, 22, "darkwood", 8))
            + at(0, 20, plate(width, height - 20, "parchment", 7, "wood"))
            + lettering(name(stage), width / 2, 31, 13, fit=width - 16, fill=INK, outline="none"))


def name_plate(stage, material):
    width, height = NAME_PLATE
    return plate(width, height, material) + lettering(name(stage), width / 2, height / 2 - 0.5, 14, fit=width - 18)


def treasure_sign(rare, owned):
    """Drawn at the top of its picture, which the game stands 16 above the plate's foot."""
    if rare:
        crown = "M-7 5L-8-5L-3.5-1L0-7L3.5-1L8-5L7 5z"
        shape = solid(crown, GOLD, 1, flat(oval(0, 2, 1.7), RED), 1.2) if owned else flat(crown, "#9A7452")
    else:
        gem = "M-2.6-4.4H2.6L5.2-1L0 5L-5.2-1z"
        shape = solid(gem, "#6FE8FF", 1, width=1) if owned else flat(gem, "#9A7452")
    return at(9, 8.5, shape)


picture("zrm_r_map_back", *CHART, sea())
picture("zrm_r_map_area_line", 10, 180,
        *(solid(box(1.5, y, 7, 12, 3.5), "#FFF3C8", 1, width=1.5) for y in range(3, 180, 18)))
picture("zrm_r_map_stage_icon", *MARKER, marker())
for size, rare in (("_l", True), ("", False)):
    for state, owned in (("on", True), ("off", False)):
        picture(f"zrm_r_map_sign_treasure{size}_{state}", 18, 23, treasure_sign(rare, owned))

ribbon_picture("zrm_r_map_title", ("ワールドマップ", "World Map"), 210)
picture(f"zrm_r_map_area_icon_{SHOP:03}_mkshop", *ICON, islands.shop_icon(), tag("SHOP", "blue"))
for number, island in ISLANDS.items():
    area, icon = AREAS[number], f"zrm_r_map_area_icon_{number:03}"
    family = area["family"]
    ribbon_picture(f"zrm_r_map_title_area_{number:03}", name(area), 210)
    picture(f"zrm_r_map_area_{number:03}" + ("_online" if family == "online" else ""), *PICTURE,
            island.picture(trail(number)))
    if family == "normal":
        medal = solid(star(112, 114, 14), GOLD, 2, width=2) + sparkle(125, 100, 6)
        picture(icon, *ICON, island.icon(), tag(f"AREA {number}", "red"))
        picture(f"{icon}_clear", *ICON, island.icon(), tag("CLEAR!", "gold"), medal)
        picture(f"{icon}_shadow", *ICON, islands.silhouette(island.icon()), lettering("?", 70, 72, 40))
        ribbon_picture(f"zrm_r_result_newarea_name_{number:02}", name(area), 190, 36)
    else:
        suffix, material = {"boss": ("bossbarrel", "purple"), "online": ("online", "green"),
                            "event": ("clear", "pink")}[family]
        picture(f"{icon}_{suffix}", *ICON, island.icon(), tag(family.upper(), material))

for family, key in (("normal", "id"), ("event", "category")):
    for stage in stages(family):
        picture(f"zrm_r_map_stage_name_info_{stage[key]:04}", *INFO_PLATE, info_plate(stage))
        picture(f"zrm_r_map_stage_name_{stage[key]:04}", *NAME_PLATE, name_plate(stage, "darkwood"))
for family, material in (("boss", "purple"), ("online", "green")):
    for stage in stages(family):
        picture(f"zrm_r_map_stage_name_{stage['id']:04}_{family}", *NAME_PLATE, name_plate(stage, material))

require("area", areas("normal", "boss", "event"), "zrm_r_map_area_{:03}.png")
require("area", areas("online"), "zrm_r_map_area_{:03}_online.png")
