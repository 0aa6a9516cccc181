"""The animations of the barrel: what a sword finds, the two tools that strike the whole barrel, and the flight."""

import math

from art.cast import barrel, bosses, zoruma
from art.cast.pen import at, flat, glow as soft_light, inked, line, solid, star
from art.kit.motions import (COIN, PUFF, SPARKLE, burst, fade, film, flash, fountain, glow, pop, rays, shake,
                             shockwave, slam, smoke_burst, sparkle_burst, twinkles, word)
from art.world.battle import FESTIVAL_COAT, festival_headband
from studio import picture
from studio.animation import cel, keys, layer, slot, tween

HOLE = (0, 11)  # from the middle of its button
SPARKLE_TIME = 2.4  # when the game plays the flight's twinkle

SPLINTER = cel(10, 24, solid("M5 1L9 9L7 23L4 18L1 21L2 8z", "#E2A862", 1, width=1.4))
STAR = cel(26, 26, inked(star(13, 13.5, 11.5), "#FFE45C", 1.6))
STREAK = cel(8, 120, flat("M4 0Q10 40 4 120Q-2 40 4 0z", "#FFF"))


def blast(radius, colour, points=12):
    """A comic-strip explosion."""
    middle = radius + 3
    return cel(2 * middle, 2 * middle, inked(star(middle, middle, radius, points, .62), colour, 3),
               flat(star(middle, middle, radius * .74, points, .6), "#FFE45C"),
               flat(star(middle, middle, radius * .46, points, .6), "#FFFBE0"))


def spokes(start, inner, outer, count=12):
    """Lines of force that shoot outwards."""
    end = start + .35
    return [layer(layer(STREAK, y=tween(start, end, inner, outer, "cubicOut"),
                        scale=tween(start, end, (1, .7), (.2, .1), "out"), during=(start, end)),
                  rotation=360 * (index + .5) / count) for index in range(count)]


film("zrm_f_battle_coin", (200, 200), {"coin": (1, layer(
    glow(110, opacity=fade(0, .45, edge=.08)),
    shockwave(0, 90, .3, tint="#ffe45c"),
    fountain(COIN, 0, spread=130, height=105, count=12, duration=.95, seed=3, scale=.85),
    sparkle_burst(0, radius=60, count=8, size=.8),
    twinkles(130, 90, count=4, period=.5, y=45, during=(.25, .85)),
    at=HOLE))})

film("zrm_f_battle_tool_get", (200, 200), {"tool_get": (1.25,
    layer(shockwave(0, 80, .3), smoke_burst(0, radius=34, count=6, size=.55, duration=.45), y=-9),
    layer(rays(170, opacity=fade(.12, 1.05)), glow(120, opacity=fade(.05, 1.1)), sparkle_burst(.22, radius=85),
          layer(slot("zrm_f_battle_tool_get_150x150.png", 75, 75), rotation=shake(.25, .5, 14, 5)),
          layer(word("GET!", 22, "gold", "#fff"), y=-42, scale=pop(.25),
                opacity=fade(.25, 1.02, edge=.08)),
          y=keys((0, -9), (.28, 44, "backOut"), (1, 48), (1.25, -5, "in")),
          scale=keys((0, .15), (.28, 1, "backOut"), (1, 1), (1.25, .6, "in")), opacity=tween(1.15, 1.25, 1, 0)))})

film("zrm_f_battle_hit_back", (320, 320), {"hit_1": (1.3, layer(
    flash(0, .35, .75),
    rays(460, period=.35, scale=pop(0, duration=.25), opacity=fade(0, 1.3, edge=.2)),
    shockwave(0, 300, .5), shockwave(.14, 220, .5, tint="#ffd84a"),
    spokes(0, 50, 190),
    at=HOLE))})

film("zrm_f_battle_hit_front", (320, 320), {"hit_2": (1.3, layer(
    burst(SPLINTER, 0, 150, count=9, duration=.7, size=1.2, seed=5),
    burst(STAR, .04, 125, count=8, duration=.9, seed=2),
    layer(layer(blast(64, "#F4582E"), scale=pop(0, duration=.2), rotation=tween(0, 1.3, -8, 10)),
          layer(word("HIT!", 40, "red", "#fff"), scale=slam(.04, duration=.12),
                rotation=-9, during=(.04, 1.3)),
          x=shake(.16, .45, 5), scale=tween(1.08, 1.3, 1, 0, "backIn")),
    twinkles(190, 170, count=7, period=.6, during=(.3, 1.15)),
    at=HOLE))})

# The katana: a cut along the row, and the rain that follows it.
SLASH = cel(340, 44, flat("M0 22Q200-14 340 22Q200 52 0 22z", "#4DBBF5", .55),
            flat("M6 22Q200 2 338 22Q200 38 6 22z", "#B8F0FF"), flat("M20 22Q200 12 334 22Q200 29 20 22z", "#FFF"))
DROP = cel(18, 24, at(9, 13, zoruma.sweat()))
film("zrm_f_tools_effect_38", (320, 120), {"one_time": (.8, layer(
    layer(fill=(340, 84), tint="#10285a", opacity=fade(0, .6, edge=.1, peak=.25)),
    layer(SLASH, pivot=(0, .5), x=-170, opacity=tween(.45, .6, 1, 0),
          scale=keys((0, (0, .4)), (.14, (1, 1.2), "cubicOut"), (.24, (1, 1)), (.6, (1.05, .05), "in"))),
    layer(SPARKLE, x=tween(0, .16, -170, 150, "out"), rotation=tween(0, .5, 0, 180),
          scale=keys((0, 1), (.16, 2.6), (.5, 0, "in"))),
    [fountain(DROP, .08 + index * .02, spread=26, height=46, count=4, duration=.6, seed=index, x=x)
     for index, x in enumerate(range(-108, 109, 54))],
    at=HOLE))})


def bolt(*corners):
    """Lightning from the top of a tall window to its foot, through these offsets from the middle."""
    path = "M" + "L".join(f"{70 + x} {index * 760 / (len(corners) - 1):.0f}" for index, x in enumerate(corners))
    return cel(140, 760, line(path, "#FFD84A", 34, .25), line(path, "#FFC93C", 17), line(path, "#FFFBE0", 9),
               detail=.5)


BOLTS = (bolt(10, -26, 30, -8, 40, -34, 12, -40, 24, -14, 32, -6),
         bolt(-12, 34, -20, 18, -42, 8, -28, 38, -4, 30, -30, 4))
STRIKES = ((.08, 0, 1), (.19, 6, 1.3), (.34, -70, .6), (.34, 80, .6), (.45, 0, 1))  # start, x, width
CLOUD = cel(170, 96, solid("M4 2H166V40a24 24 0 0 1-36 20a30 30 0 0 1-56 14a26 26 0 0 1-42-16A19 19 0 0 1 4 40z",
                           "#6A74A4", 7, ink="#1C2144"))
# The lowest row first. The upper ones are for tall windows.
CLOUD_BANK = [(x - 55 * (row % 2), 190 + 48 * row) for row in range(5) for x in (-110, 150, 20)]
film("zrm_f_tools_effect_toolid_76", (320, 480), {"one_time": (.85,
    layer(fill=(2000, 2000), tint="#141a3c", opacity=fade(0, .85, edge=.12, peak=.5)),
    [layer(BOLTS[index % 2], x=x, scale=(width, 1), during=(start, start + .11))
     for index, (start, x, width) in enumerate(STRIKES)],
    flash(.08, .22, .6),
    [sparkle_burst(.1 + index * .07, radius=70, count=7, duration=.4, seed=index, tint="#ffe45c", y=y)
     for index, y in enumerate((110, 0, -110))],
    [layer(CLOUD, at=(x, y), scale=pop(0, duration=.15), opacity=tween(.65, .85, 1, 0))
     for x, y in CLOUD_BANK])})

# The flight. The game shoots the figure in the barrel out of the window; this is the blast under him, and then the
# same figure tumbling away into the distance. The origin is the middle of the barrel's lip.
SKY = (320, 350)
FLYER = (160, 160)
for flyer, drawing in {
    "zoruma": at(80, 92, zoruma.pose("flying"), scale=.54),
    "event": at(80, 92, zoruma.figure("flying", (135, 105), (40, 18), festival_headband(), FESTIVAL_COAT), scale=.54),
    "kraken": at(80, 116, bosses.kraken("beaten"), scale=.5),
    "witch": at(80, 120, bosses.witch("beaten"), scale=.54),
}.items():
    picture(f"flash/zrm_f_battle_fly_{flyer}", *FLYER, drawing)

DEPARTURE, VANISHING_POINT = .3, (108, 208)


def flight_path(time):
    """Place and size: he drops back into view and swings away, ever smaller."""
    share = (time - DEPARTURE) / (SPARKLE_TIME - DEPARTURE)
    rest = 1 - share
    return (VANISHING_POINT[0] - 105 * rest ** 1.2,
            VANISHING_POINT[1] + 190 * rest ** 9 - 70 * rest - 20 * math.sin(math.pi * share)), .03 + .95 * rest ** 1.15


MOMENTS = [DEPARTURE + (SPARKLE_TIME - DEPARTURE) * step / 30 for step in range(31)]
TUMBLE = [
    [layer(PUFF, at=place, scale=keys((time, size * .3), (time + .15, size * .75), (time + .6, 0, "in")),
           during=(time, time + .6)) for time in MOMENTS[2:-2:2] for place, size in [flight_path(time)]],
    layer(slot("flyer.png", *FLYER), during=(DEPARTURE, SPARKLE_TIME),
          at=keys(*((time, flight_path(time)[0]) for time in MOMENTS)),
          scale=keys(*((time, flight_path(time)[1]) for time in MOMENTS)),
          rotation=tween(DEPARTURE, SPARKLE_TIME, -40, 1000)),
    layer(layer(cel(64, 64, soft_light(32, 32, 32, "#FFF6C0", 1)), scale=1.3),
          layer(SPARKLE, scale=1.9, rotation=tween(SPARKLE_TIME, 3.1, -30, 120)),
          at=VANISHING_POINT, scale=keys((SPARKLE_TIME - .04, 0), (SPARKLE_TIME + .14, 1, "out"), (3.05, 0, "in"))),
    sparkle_burst(SPARKLE_TIME, radius=42, count=6, size=.45, at=VANISHING_POINT),
]
LAUNCH = [
    flash(0, .2, .35),
    rays(520, period=.4, opacity=tween(.2, .8, 1, 0), during=(0, .8)),
    [layer(STREAK, x=x, y=tween(delay, delay + .35, 20, 380), scale=(1, 1.3), during=(delay, delay + .35))
     for x, delay in ((-84, .06), (-48, 0), (-14, .12), (22, .03), (56, .15), (88, .05))],
    [layer(PUFF, x=(-1) ** index * 13, y=tween(start, start + .9, 10 + index * 34, 50 + index * 40, "out"),
           scale=keys((start, 0), (start + .12, 2.1 - index * .17, "out"), (start + .9, 0, "cubicIn")),
           rotation=index * 50, during=(start, start + .9)) for index in range(7) for start in [.03 + index * .025]],
    layer(blast(100, "#F4582E", 14), scale=keys((0, .3), (.1, (1.15, 1.35), "out"), (.2, 1.1), (.4, 0, "in")),
          during=(0, .4)),
    [layer(PUFF, at=tween(0, 1.1, (x * .4, 0), (x, y), "cubicOut"), rotation=tween(0, 1.1, 0, x),
           scale=keys((0, .4), (.2, 1.6, "out"), (1.1, 0, "cubicIn")))
     for x, y in ((-128, 14), (-84, 34), (-36, 16), (38, 18), (86, 36), (130, 12))],
    fountain(COIN, .02, spread=260, height=190, count=14, duration=1.2, seed=8),
    burst(SPLINTER, 0, 220, count=14, duration=.8, size=1.4, seed=1),
]
film("zrm_f_battle_fly_zoruma", SKY, {"discharge": (3.1, layer(LAUNCH, TUMBLE, y=barrel.RIM_HEIGHT - SKY[1] / 2))})
