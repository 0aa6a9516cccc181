"""The dialogs for the treasure, the completion bonuses, what has opened on the map, and the tools."""

from art.cast import barrel
from art.cast.pen import RED, at, wash
from art.kit import icon, inset, lettering, plate, rect, ribbon, sparkle
from art.kit.motions import film, glow, rays, twinkles
from art.loot.finish import glints
from art.world import nature, props
from studio import group, particles, picture

from .decor import heap, showcase, text_plate


def title(name, words, material):
    """The game opens these by file name, so they are lettered in words that both languages read. The room
    under the ribbon lifts it clear of the panel's first line."""
    picture(name, 220, 48, ribbon(220, 40, words, material, 19, "lemon" if material == "red" else "white"))


title("zrm_r_result_treasureinfo", "TREASURE!", "red")
title("zrm_r_result_levelupinfo", "LEVEL UP!", "orange")
title("zrm_r_result_newareainfo", "NEW AREA!", "red")
title("zrm_r_result_newstageinfo", "NEW STAGE!", "green")
title("zrm_r_result_toollist", "NEW TOOLS!", "teal")
title("zrm_r_online_result_rate_title", "ONLINE RATE", "green")

film("zrm_f_result_halo", (200, 200), {
    "loop": (1.2, rays(190, period=1.2, opacity=.7), glow(130, opacity=.6), twinkles(200, 100, 10, 1.2, .6))})

# The treasure, whose back the level-up shares.
picture("zrm_r_result_treasure_info_back", 296, 360,
        showcase(296, 360, ("#3FA9E8", "#1B4F9C", "#16305E"), (148, 90),
                 at(4, 34, props.bunting(92, 7, 4), turn=-14), at(203, 12, props.bunting(92, 7, 4), turn=14),
                 sparkle(30, 96, 12), sparkle(68, 72, 8), sparkle(262, 88, 13), sparkle(228, 110, 8)))
picture("zrm_r_result_treasure_info_name_back", 190, 24, plate(190, 24, radius=11))
# It is centred under the treasure, and stays when that has flown, so the word stands to one side.
picture("zrm_r_result_treasure_info_rare", 220, 80,
        group(lettering("RARE!", 0, 0, 19, fill="pink", rim="#fff"), x=180, y=22, rotate=-12), glints((209, 36, 5)))
particles("zrm_p_result_treasure", "zrm_r_particle_spark.png", maxParticles=36, lifespan=(.8, .2), x=(0, 20), y=(0, 20),
          angle=(90, 180), speed=(110, 35), drag=1.6, startSize=(30, 10), endSize=6, spin=(0, 160),
          startColor="#fffbd0", endColor="#ffc93c", endOpacity=.3)

# The bonuses. The back brings its own title, so the frame starts a little below the picture's top.
picture("zrm_r_result_completebonus", 264, 290,
        group(showcase(264, 280, ("#7A3FC8", "#3A1F7A"), (132, 135), at(42, 204, heap(96, 26)),
                       at(222, 204, heap(96, 26), flip=True), wash("M0 204H264V280H0z", "#2C1760", "#1E1046")), y=10),
        text_plate(132, 57, 220, 44), text_plate(132, 237, 220, 44),
        group(ribbon(220, 38, "COMPLETE!", size=19, fill="lemon"), x=22))
picture("zrm_r_result_completebonus_mk", 170, 170, icon("magic-knife.svg", 85, 85, 165))

# A new area or stage: land in sight.
picture("zrm_r_result_newareastage_back", 284, 300,
        showcase(284, 300, ("#3FA9E8", "#C9F0FA", "#C9F0FA"), (142, 130),
                 at(40, 104, nature.cloud(), scale=.6), at(250, 112, nature.cloud(), scale=.5),
                 at(228, 92, nature.gull(), scale=.7), wash("M0 138H284V300H0z", "#3CC6D4", "#17678F"),
                 *(at(x, y, nature.ripple()) for x, y in ((34, 196), (244, 168), (226, 204), (84, 208), (150, 281))),
                 at(40, 160, props.ship(), scale=.4)),
        text_plate(142, 55, 252, 44), text_plate(142, 247, 252, 50))

# Four rows and part of a fifth, which shows that the list goes on. A short list leaves the rack's pegboard and its
# crossed cutlasses in sight, so one new tool does not sit alone on a bare sheet.
_PEGS = "".join(group(rect(-1.6, -1.6, 3.2, 3.2, 1.6, "#B89866", opacity=.55), x=x, y=y)
                for x in range(20, 260, 22) for y in range(17, 272, 22))
picture("zrm_r_result_toollist_back", 260, 272, inset(260, 272, 7, "#E9D3A2"), _PEGS,
        icon("compass-rose.svg", 130, 170, 170, material="wood", opacity=.12),
        group(at(-16, 22, barrel.sword(RED), turn=42, scale=1.5),
              at(16, 22, barrel.sword("#3585E0"), turn=-42, scale=1.5), x=130, y=160, opacity=.2),
        rect(.5, .5, 259, 271, 7, stroke="#FFF6DC", stroke_width=1, opacity=.5))
