"""The dialogs that show a figure before and after: the level-up, and the rate after an online battle."""

from art.cast import zoruma
from art.cast.pen import at, box, clipped, line, rays as beams, solid
from art.kit import lettering, plate, rect
from art.kit.motions import confetti, fade, film, glow, rays, sparkle_burst, twinkles
from art.world import nature
from studio import element, group, picture
from studio.animation import keys, layer, tween

from .decor import around_origin, dancing_letters, heap, showcase, swaying, text_plate

PANEL_WIDTH = 296
FIRST_ROW = 154
LOOP = 1.6


def _arrow(colour, turn=0, scale=1):
    """Around its centre, 22 by 24, pointing up."""
    return at(0, 0, solid("M0-12L11 1H5V11H-5V1H-11z", colour, 2, width=1.8), turn=turn, scale=scale)


def _table(name, middle, pitch, captions, *decor):
    """The rows behind the figures. The picture is as wide as the panel, and its middle is at that height in it."""
    height = 2 * (middle - 10)
    rows = []
    for index, words in enumerate([*captions, None]):
        y = height / 2 + middle - FIRST_ROW + index * pitch
        rows.append(group(plate(268, 32, "darkwood" if words is None else "navy", 15), x=14, y=y - 16))
        if words:
            rows.append(lettering(words, 44, y, 12.5, fit=42, fill="gold"))
        else:
            rows += [lettering(("次のレベルまで", "To next level"), 24, y, 12.5, anchor="start"),
                     lettering("EXP", 246, y, 12.5, fill="gold")]
    floor = clipped(box(10, 0, PANEL_WIDTH - 20, height, 4), at(PANEL_WIDTH / 2, height + 1, *decor))
    picture(name, PANEL_WIDTH, height, floor, *rows)


_GROWING = [("レベル", "Level"), "STR"]
_table("zrm_r_result_levelup_even", 110, 43, _GROWING, at(-84, 0, heap(130, 24)), at(84, 0, heap(130, 24), flip=True),
       heap(120, 30))
_table("zrm_r_result_levelup_odd", 95, 37, [*_GROWING, ("スタミナ", "Stamina")])
picture("zrm_r_result_levelup_arrow", 28, 26, at(14, 13, _arrow("#FFC93C", 90, .9)))
picture("zrm_r_result_levelup_treasureback", 114, 120, plate(114, 120, "parchment", 9),
        beams(57, 40, 42, "#FFC93C", .9), group(plate(106, 18, "navy", 8), x=4, y=96),
        lettering(("経験値", "EXP"), 11, 104.7, 10, fill="gold", anchor="start"))


def _drifting(piece, places, distance):
    """Copies that keep rising, or falling, through those places."""
    return [layer(layer(piece, y=tween(0, LOOP, -distance / 2, distance / 2), opacity=fade(0, LOOP, .4), repeat=LOOP,
                        delay=LOOP * (index * .38 % 1)), at=place) for index, place in enumerate(places)]


def _jumping(picture_keys, height):
    """Something that stands on the origin, crouches and leaps, once a loop."""
    return layer(layer(picture=picture_keys, pivot=(.5, .08)),
                 y=keys((.25, 0), (.6, height, "out"), (.95, 0, "in")),
                 scale=keys((0, 1), (.22, (1.16, .8), "out"), (.34, (.9, 1.12)), (.6, 1), (.95, (.94, 1.06)),
                            (1.03, (1.2, .78), "out"), (1.5, 1, "elasticOut")))


UP_ARROW = around_origin(26, 28, _arrow("#7FE05A"))
DOWN_ARROW = around_origin(26, 28, _arrow("#7FA8E8", 180))
STANDING, CHEERING = (around_origin(104, 124, at(0, 7, zoruma.figure("laughing", arms, legs), scale=.39))
                      for arms, legs in (((35, 35), (4, 4)), ((118, 118), (30, 30))))

film("zrm_f_battle_result_levelup", (172, 160), {"levelup": (LOOP, layer(
    rays(160, period=LOOP / 2), glow(130, opacity=.7),
    _drifting(UP_ARROW, ((-60, 0), (58, 8), (-44, -22), (46, -20)), 70),
    sparkle_burst(.55, 66, 9, size=.8, at=(0, 14)),
    layer(_jumping(keys((0, STANDING), (.27, CHEERING), (1.05, STANDING)), 26), at=(0, -52)),
    dancing_letters("Lv UP!", 22, "lemon", LOOP, at=(0, -55)), twinkles(130, 110, 5, LOOP / 2, .5), at=(8, -8)))})

# The rate. Its animations fill a window of 264 by 120 in the middle of the panel.
picture("zrm_r_online_result_rate_back", 300, 260,
        showcase(300, 260, ("#2A9C8E", "#14485E"), (150, 127)), text_plate(150, 48, 264, 28),
        rect(17, 66, 266, 122, 2, "#10203C", stroke="var(--ink)", stroke_width=5),
        rect(17, 66, 266, 122, 2, stroke="var(--gold)", stroke_width=2),
        group(plate(268, 34, "navy", 16), x=16, y=193), lettering("RATE", 46, 210, 11.5, fill="gold"),
        *(group(plate(42, 24, "darkwood", 7), x=x - 21, y=198) for x in (90, 220)),
        *(line(f"M{x} 204l6 6l-6 6", "#FFC93C", 3, opacity) for x, opacity in ((141, .4), (152, .7), (163, 1))))
picture("zrm_r_online_result_rate_up", 26, 28, at(13, 14, _arrow("#7FE05A", scale=.95)))
picture("zrm_r_online_result_rate_down", 26, 28, at(13, 14, _arrow("#FF6A55", 180, .95)))


def _rate_animation(name, sky, *content):
    backdrop = around_origin(264, 120, element("rect", x=-132, y=-60, width=264, height=120, fill=f"url(#{sky})"))
    film(name, (264, 120), {"text": (LOOP, backdrop, *content)})


TROPHY = around_origin(104, 84, at(0, 0, zoruma.trophy(), scale=1.3))
GLOATING = around_origin(120, 140, at(0, 10, zoruma.pose("laughing"), scale=.46))
RAINDROP = around_origin(8, 18, line("M2-7L-2 7", "#BFE0FF", 1.6))
RAIN_CLOUD = around_origin(130, 90, nature.cloud("#8E9CB8", "#66728F"))

_rate_animation("zrm_f_online_rate_up", "orange", layer(rays(340, period=LOOP / 2), glow(150), at=(-66, 0)),
                _drifting(UP_ARROW, ((6, 0), (112, -6), (-118, 0), (60, -10)), 110),
                layer(_jumping(TROPHY, 20), at=(-66, -44)), sparkle_burst(.55, 70, at=(-66, 10)),
                dancing_letters("RATE", 30, "white", LOOP, at=(56, 18)),
                dancing_letters("UP!", 42, "lemon", LOOP, at=(56, -22), delay=.3), confetti(264, 150, 18, LOOP))
_rate_animation("zrm_f_online_rate_down", "navy",
                _drifting(RAINDROP, [(x, x * 7 % 40 - 20) for x in range(-124, 130, 13)], -150),
                [layer(swaying(RAIN_CLOUD, LOOP, x=(-3, 3)), at=place) for place in ((-104, 36), (6, 42), (100, 34))],
                _drifting(DOWN_ARROW, ((-4, -10), (118, -14)), -70),
                layer(swaying(GLOATING, LOOP / 4, y=(0, 4), rotation=(-3, 1)), at=(-72, -14)),
                dancing_letters("RATE", 28, "white", LOOP, -5, at=(56, 8)),
                dancing_letters("DOWN", 28, "ice", LOOP, -5, at=(56, -26), delay=.3))
