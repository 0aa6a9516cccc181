"""The pictures of the gacha's show. The game preloads them by names that tell only their size in "hd" pixels, so this
is where each gets its meaning."""

from art.cast import zoruma
from art.cast.pen import GOLD, at, flat, glow, line, oval, solid, sparkle, star, wash
from art.kit import arrow, icon, lettering, plate, sunburst
from art.world import nature
from art.world.props import firework
from studio import group, picture
from studio.animation import shipped

from . import props, scenery


def _ship(file, width, height, body):
    picture(file, width, height, body)
    return shipped(file, (width, height))


def _size(name):
    return (int(side) / 2 for side in name.partition("_")[0].split("x"))


def sheet(name, body, suffix=".png"):
    """Drawn from its top left corner."""
    return _ship(f"flash/zrm_f_gacha_{name}{suffix}", *_size(name), body)


def part(name, *body, scale=1, y=0):
    """Drawn around an origin that is `y` below its middle."""
    width, height = _size(name)
    return sheet(name, at(width / 2, height / 2 + y, *body, scale=scale))


def _altitude(name, metres, material):
    return sheet(name, plate(117, 33, material, 15) + group(arrow(15, 16), x=9, y=8)
                 + lettering(metres, 67, 16, 16, 80))


def _title(name, words, size, fit, fill):
    return part(name, lettering(words, 0, -1, size, fit, fill, rim="#fff"))


# Zoruma, around his neck.
NECK_IN_POSE = 20
IDLE, NERVOUS, SHOCKED, LAUGHING, DIZZY = (
    part(name, zoruma.pose(mood), scale=.84, y=NECK_IN_POSE)
    for name, mood in (("468x494", "idle"), ("469x494", "nervous"), ("470x495", "shocked"), ("470x496", "laughing"),
                       ("470x496_2", "dizzy")))
FLYING = part("321x332", zoruma.pose("flying"), scale=.57, y=14)
FLAILING = part("333x351", zoruma.figure("flying", (100, 140), (14, 44), at(-2, -28, zoruma.hat(), turn=-7)),
                scale=.57, y=14)
SWEAT = part("91x100", zoruma.sweat(), scale=2)
EXCLAMATION = part("79x114", lettering("!", 0, -2, 48, fill="red", rim="#fff"))
QUESTION = part("83x114", lettering("?", 0, -2, 44, fill="ice", rim="#fff"))

# The barrel, around its middle, and the sword.
LIP_IN_BARREL = 92
BARREL = part("412x445", props.golden_barrel(), y=-LIP_IN_BARREL)
BARREL_TOP = part("420x321", props.barrel_half(upper=True), y=-50)
BARREL_BOTTOM = part("420x321_2", props.barrel_half(upper=False), y=-140)
CRACK = part("412x299_2", props.crack(), y=-LIP_IN_BARREL)
STAVE = part("91x128", props.stave())
SWORD = part("74x174", props.sword(), scale=.7, y=-41)
STUCK_SWORD = part("74x160", props.stuck_sword(), scale=.7, y=-22)
HAND = part("106x124", at(-8, -28, props.pointing_hand()))
CHEVRONS = part("74x160_2", *(group(arrow(30, 20, material="white"), x=-15, y=y, opacity=opacity)
                              for y, opacity in ((-36, 1), (-11, .75), (14, .5))))

# Light, smoke and glitter.
RAYS = part("1500x1500", sunburst(375))
GLOW = part("314x314", glow(0, 0, 78, "#FFF", 1))
RING = part("198x198", line(oval(0, 0, 44), "#FFF", 9, .3), line(oval(0, 0, 44), "#FFF", 3.5))
MAGIC_CIRCLE = part("413x413", props.magic_circle())
EXPLOSION = part("541x584", props.explosion())
PUFF = part("112x117", icon("puff.svg", 0, 0, 54))
FLAME = part("86x108", props.flame(), y=-25)
TRAIL = sheet("280x1077", "".join(
    wash(f"M70 0C{70 + half} 0 {70 + half} 90 {70 + half * .5} 538H{70 - half * .5}C{70 - half} 90 {70 - half} 0 70 0z",
         (0, "#FFF", .45), (1, "#FFF", 0)) for half in (84, 54, 26)))
SPECK = part("24x24", glow(0, 0, 6, "#FFF", 1), flat(oval(0, 0, 2.5), "#FFF"))
SPARKLE = part("40x40", sparkle(0, 0, 10))
STAR = part("75x74", solid(star(0, 1, 17), GOLD, 2, width=1.8))
COIN = part("76x76", icon("coin.svg", 0, 0, 37))
GEM = part("77x109", props.gem("#FFFFFF"))
FIREWORK = part("91x86", firework("#FFFFFF"), scale=.52)
STREAKS = sheet("640x960", scenery.streaks())
STAR_FIELD = sheet("640x960_2", scenery.star_field())
FOCUS_LINES = sheet("640x960_3", scenery.focus_lines())
FAIRY_DUST = sheet("640x960_4", scenery.fairy_dust())
RAINBOW = part("900x1350", scenery.rainbow())

# On the way up.
BEACH = sheet("640x2276", scenery.beach())
SKY = _ship("flash/zrm_r_f_gacha_background_sky.png", *scenery.VIEW, scenery.sky())
STRATOSPHERE = _ship("flash/zrm_r_f_gacha_background_strattosphere.png", *scenery.VIEW, scenery.stratosphere())
SPACE = sheet("640x1150_2", scenery.space(), ".jpg")  # after a lower flight the game puts one of those two here
CLOUD = part("257x113", nature.cloud(), scale=1.1, y=25)
CLOUD_BANK = part("412x299", props.cloud_bank("#FFFFFF", "#CFE9F7"))
GULL = part("69x59", nature.gull(), scale=1.25, y=3)
BALLOON = part("77x108", props.hot_air_balloon())
SATELLITE = part("131x107", props.satellite(), y=3)
SAUCER = part("135x81", props.saucer())
MOON = part("159x159", props.sleepy_moon())
PLANET = part("171x172", props.ringed_planet())
COMET = part("91x128_2", props.comet())
SKY_SIGN = _altitude("235x66", "3,000 m", "blue")
STRATOSPHERE_SIGN = _altitude("235x66_2", "30,000 m", "orange")
SPACE_SIGN = _altitude("235x66_3", "400,000 m", "purple")

# The finales.
RARE_BACK = sheet("640x1150", scenery.finale("#10307A", "#1F6AD0", "#4DB8FF"))
SUPER_BACK = sheet("640x1150_3", scenery.finale("#8A1420", "#E0481E", "#FFA82E"))
HYPER_BACK = sheet("640x1215", scenery.finale("#140A40", "#5A1E9A", "#D04AC0"))
RARE_TITLE = _title("313x107", "RARE!", 35, 136, "ice")
SUPER_TITLE = _title("322x110", "SUPER!", 36, 140, "gold")
HYPER_TITLE = part("388x230", *(at(x, y, solid(star(0, 0, size), GOLD, 2, width=1.8), turn=x / 3)
                                for x, y, size in ((-58, -26, 11), (58, -26, 11), (-31, -33, 13), (31, -33, 13),
                                                   (0, -37, 17))),
                   lettering("HYPER!!", 0, 6, 42, 170, "pink", rim="#fff"))
MEDALLION = part("314x314_2", props.medallion())
PRIZE = part("210x210", zoruma.chest(), scale=1.25)  # the game puts the won tool here, if it has a picture of it
TAP = part("184x47", lettering("TAP!", 0, -.5, 15), sparkle(-34, 0, 7), sparkle(34, 0, 7))
