"""The count-down, and the banners and shades that tell whose turn it is."""

from art.cast import barrel, zoruma
from art.cast.pen import GOLD, INK, RED, at, box, flat, line, oval, solid, star, wash
from art.hud.panels import sailor
from art.kit.motions import (fade, film, flash, fly_through, glow, pop, shake, shockwave, shrink, slam, smoke_burst,
                             sparkle_burst, word)
from studio import element, picture
from studio.animation import cel, keys, layer, tween

SHADE = (320, 760)
# "GO!" and the first turn's banner play at the same moment, one under the other.
COUNT_Y, BANNER_Y = -34, 78

SWORD = cel(50, 110, at(25, 66, barrel.sword(RED)), detail=2)


def bang(radius, colour, points=12):
    """A comic burst."""
    side = 2 * radius + 8
    return cel(side, side, at(side / 2, side / 2, solid(star(0, 0, radius, points, .72), colour, 4, width=3),
                              flat(star(0, 0, radius * .74, points, .74), "#FFF", .3)))


def helm(colour):
    spokes = "".join(at(0, 0, solid("M-4-50L-6-66Q0-80 6-66L4-50z", "#C58443", 2), turn=45 * i) for i in range(8))
    studs = "".join(at(0, 0, solid(oval(0, -49, 3), GOLD, 0, width=1.3), turn=45 * i) for i in range(8))
    return cel(156, 156, at(78, 78, spokes, solid(oval(0, 0, 56), "#C58443", 3, width=3), studs,
                            solid(oval(0, 0, 42), colour, 4, width=3)))


def count(number, colour):
    return (1, layer(
        shockwave(.14, 300, .5), smoke_burst(.14, 120, 10, size=.7, seed=number),
        layer(layer(helm(colour), rotation=keys((0, -120), (.3, 0, "backOut"), (.7, 6), (.95, 90, "in"))),
              layer(word(str(number), 74, "gold"),
                    scale=keys((.14, 1), (.2, (1.35, .8), "out"), (.55, 1, "elasticOut"))),
              scale=slam(0, 1, .14) + shrink(.74), opacity=fade(0, edge=.06), x=shake(.14, .25, 5)),
        y=COUNT_Y))


def crossing(side):
    return layer(SWORD, scale=2.3, rotation=tween(0, .14, -30 * side, 48 * side, "in"),
                 x=keys((0, -200 * side), (.14, 6 * side, "in")), y=6)


film("zrm_f_battle_count", (320, 320), {
    "count_1": count(3, "#3585E0"), "count_2": count(2, "#45B649"), "count_3": count(1, RED),
    "count_go": (.85, flash(.12, .25, .55), layer(
        shockwave(.14, 420, .5), layer(bang(82, "#F58A2E"), scale=pop(.1, 1, .2), rotation=tween(0, .85, 0, 25)),
        crossing(1), crossing(-1), layer(word("GO!", 62, "gold", "#FFF"), scale=slam(0, 1, .14), rotation=-6),
        sparkle_burst(.14, 170, 14), y=COUNT_Y, scale=tween(.62, .85, 1, 1.5, "in"), opacity=fade(0, .85, .15)))})


def band(colour, deep):
    """A strip of sailcloth across the whole window."""
    stripes = flat("".join(f"M{x} 52l24-48h16l-24 48z" for x in range(-20, 350, 36)), "#FFF", .08)
    edges = "M0 4H350M0 52H350"
    return cel(350, 56, wash(box(0, 4, 350, 48), colour, deep), stripes, line(edges, INK, 6), line(edges, GOLD, 2.4))


def banner(words, colours, emblem, fill="gold", seconds=1.0, heading=1):
    """The strip snaps open, and the words rush through it in the direction of `heading`, 1 being leftwards."""
    streaks = [layer(fill=(length, 1.6), y=y, opacity=.5,
                     x=tween(start, start + .5, 240 * heading, -240 * heading))
               for length, y, start in ((70, 17, 0), (110, -16, .12), (50, 5, .3), (90, 14, .45))]
    opening = keys((0, (1, 0)), (.16, (1, 1), "backOut"), (seconds - .14, (1, 1)), (seconds, (1, 0), "in"))
    text = word(words, 33, fill, fit=208)
    return (seconds, layer(
        layer(band(*colours), streaks, scale=opening),
        layer(layer(text, x=32), layer(emblem, x=-112), x=fly_through(0, seconds - .04, 340 * heading, .2)),
        y=BANNER_Y, rotation=-3 * heading))


def crossed_swords(colour):
    return "".join(at(0, 0, at(0, 12, barrel.sword(colour)), turn=turn, scale=.78) for turn in (-42, 42))


def emblem(*pieces):
    return cel(84, 84, at(42, 42, *pieces))


film("zrm_f_buttle_your_turn", (320, 240), {"your_turn": banner(
    "YOUR TURN!", ("#3FB4F5", "#1B58AC"),
    [glow(110), layer(SWORD, scale=.8, rotation=keys((.05, -330), (.35, 28, "backOut"))),
     sparkle_burst(.3, 50, 7, size=.6)])})
film("zrm_f_buttle_enemy_turn", (320, 240), {"enemy_turn": banner(
    "ENEMY TURN", ("#D8413A", "#6E1426"), emblem(crossed_swords("#3A3548"), at(0, 0, zoruma.skull(), scale=1.35)),
    "silver", heading=-1)})
film("zrm_f_buttle_rival_turn", (320, 240), {"enemy_turn": banner(
    "RIVAL TURN", ("#9858DC", "#3E1F78"), emblem(crossed_swords(GOLD), at(0, 2, sailor(3), scale=.46)),
    "silver", heading=-1)})
film("zrm_f_buttle_turn_end", (320, 240), {"turn_end": banner(
    "TURN END", ("#717E8A", "#3C454E"), layer(SWORD, scale=.7, rotation=180), "silver", .8)})


def declare_shade(name, colour, middle, edge):
    """Darkest at the edges, so that the opponents' stabs stay easy to follow."""
    stops = (element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
             for offset, opacity in ((.35, middle), (1, edge)))
    picture(name, *SHADE, element("radialGradient", *stops, id="shade", r=.62), flat(box(0, 0, *SHADE), "url(#shade)"))


declare_shade("zrm_r_battle_over_enemy", "#2A0A18", .16, .42)
declare_shade("zrm_r_battle_over_rival", "#160C3A", .16, .42)
declare_shade("zrm_r_battle_over_boss", "#3A0414", .25, .75)
