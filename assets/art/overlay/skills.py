"""What is seen when a tool is used: each plays out what its skill does, over a word that names it."""

import math

from art.cast import barrel, crew, zoruma
from art.cast.barrel import SWORD_COLOURS
from art.cast.pen import GOLD, INK, RED, WHITE, at, box, flat, glow as haze, inked, line, oval, solid, star, tube
from art.hud.panels import sailor
from art.kit import lettering, ribbon
from art.kit.motions import (COIN, fade, film, flash, fountain, pop, rays, shake, shockwave, shrink,
                             slam, smoke_burst, sparkle_burst, sway, twinkles, word)
from studio import group, picture
from studio.animation import cel, keys, layer, shipped, tween

from .turns import SWORD, bang

SCREEN = (320, 480)
SECONDS = 1.5
# The game plays two of these files at this speed; they are squeezed by as much, to last as long as the others.
SLOWED = .6

BREAD, MAGNET, HAMMOCK, CONCH, LOOKOUT_CAT, LUCKY_CAT, BAGUETTE, BULLDOG, TEAPOT = 4, 5, 14, 16, 21, 29, 74, 75, 78

SPOT = cel(64, 64, haze(32, 32, 32, "#10081E", 1) * 2)
BARREL = cel(104, 104, at(52, 8, barrel.whole(barrel.NORMAL), scale=.64))
PLUS = cel(24, 24, solid("M8.5 2h7v6.5h6.5v7h-6.5v6.5h-7v-6.5h-6.5v-7h6.5z", "#8CE85A", 1.5, width=2))


def tool(number, size=1, **properties):
    return layer(layer(shipped(f"zrm_r_tools/zrm_r_tool_{number:04}.png"), scale=size), **properties)


def heading(words, material, start=.12):
    return layer(cel(210, 44, ribbon(210, 44, words, material, size=21)), y=-92, scale=pop(start, 1, .25))


def spotlit(words, material, light, *scene, seconds=SECONDS, y=10):
    """A section: the scene in a pool of light, over its heading."""
    return (seconds, layer(layer(SPOT, scale=8, opacity=.8), rays(380, light, opacity=.75), scene,
                           heading(words, material),
                           y=y, opacity=keys((0, 0), (.1, 1), (seconds - .16, 1), (seconds, 0))))


def rising(picture, places, height=70, seconds=.7):
    """Copies float up and fade, each from its (x, y, start, size)."""
    return [layer(picture, x=x, y=tween(start, start + seconds, y, y + height, "out"), scale=pop(start, size, .2),
                  opacity=fade(start, start + seconds)) for x, y, start, size in places]


def search():
    lens = cel(84, 84, tube("M52 52L74 74", "#8A5228", 8), flat(oval(32, 32, 26), "#CFF2FF", .45),
               line("M17 28Q19 18 29 16", "#FFF", 4), tube(oval(32, 32, 26), GOLD, 5))
    found = cel(60, 60, at(30, 34, zoruma.head("shocked"), scale=.3))
    stretch = layer(fill=(112, 100), tint="#3CFFD0", opacity=fade(.25, peak=.5),
                    scale=tween(.5, .95, (1, 1), (1, .4), "inOut"))
    sweep = keys((.15, (-14, 34)), (.42, (34, 16), "inOut"), (.68, (-10, -40), "inOut"), (.88, (10, -10), "inOut"))
    return spotlit("SEARCH", "teal", "#7DF5D4",
                   tool(LOOKOUT_CAT, .85, x=-72, scale=pop(0), rotation=sway(1, -6, 8)),
                   layer(BARREL, stretch, layer(lens, at=sweep), layer(found, scale=pop(.86, .9, .2)),
                         sparkle_burst(.92, 60, 7, size=.6), x=62, scale=pop(.06, 1.1)))


def attract():
    def drawn_in(index, number):
        start, side = .15 + .11 * index, (-1) ** index
        return tool(number, .36, x=tween(start, start + .45, 190 * side, 0, "in"), during=(start, start + .45),
                    y=keys((start, 10 + 22 * index), (start + .25, 40, "out"), (start + .45, -24, "in")),
                    rotation=tween(start, start + .45, 0, -300 * side), scale=tween(start + .3, start + .45, 1, .4))

    field = [layer(shockwave(0, 190, .45, tint="#9BE6FF"), y=60, repeat=.45, delay=.15 * i) for i in range(2)]
    return spotlit("TOOLS UP!", "blue", "#86D2FF", field,
                   layer(BARREL, y=-22, scale=pop(0), rotation=shake(.55, .8, 5, 12)),
                   [drawn_in(index, number) for index, number in enumerate((1, BREAD, 2, 7, 18, 3))],
                   tool(MAGNET, .72, y=76, scale=pop(0), rotation=shake(.2, 1.1, 9, 16)), twinkles(110, 90, 5, y=-20))


def lucky():
    """Stands on the window's lower edge, and showers the barrel above with coins."""
    return spotlit("KP UP!", "gold", "#FFE45C",
                   [layer(fountain(COIN, start, 170, 290, 12, 1.05, seed), y=10) for seed,
                    start in enumerate((.12, .38))],
                   tool(LUCKY_CAT, y=tween(0, .3, -150, 0, "backOut"), rotation=shake(.3, 1.1, 10, 7)),
                   twinkles(240, 240, 8, y=90), y=-38)


def volley():
    def blade(place):
        stuck = .78 + .05 * abs(place)
        thrust = keys((.5, 92), (stuck - .1, 122, "out"), (stuck, 60, "in"))
        return layer(layer(SWORD, rotation=180, scale=pop(.05 * abs(place), .72), y=thrust),
                     sparkle_burst(stuck, 26, 4, size=.5, y=40, seed=place),
                     rotation=tween(.15, .45, 0, 36 * place, "backOut"))

    return spotlit("MULTI STAB!", "red", "#FFB070", layer(
        [blade(place) for place in (-2, 2, -1, 1, 0)],
        layer(BARREL, y=-8, scale=pop(0, .9), x=shake(.78, .4, 5)), shockwave(.8, 260), y=-12))


def rest():
    return spotlit("REST", "green", "#A6E56E",
                   layer(tool(HAMMOCK, 1.1, y=-50), y=52, scale=pop(0), rotation=sway(1.4, -7, 7)),
                   rising(word("Z", 30, "ice"), ((14, 30, .2, .6), (36, 44, .42, .85), (62, 56, .64, 1.15)), 44, .75),
                   rising(PLUS, ((-96, -30, .3, 1), (98, -40, .5, 1.1), (-70, 20, .7, .8))))


film("zrm_f_tools_effect_03-05_07_18", SCREEN,
     {"3": search(), "4": attract(), "5": lucky(), "7": volley(), "18": rest()})


def seal():
    note = cel(26, 34, tube("M12 25V5Q22 8 21 16", "#FFC6DA", 2.5, 1.6), inked(oval(8, 26, 6, 5), "#FFC6DA", 1.6))
    links = "".join(tube(oval(x, 0, 10, 6), "#B9C4CC", 3, 1.5) + tube(f"M{x + 7} 0h14", "#8798A8", 3.5, 1.5)
                    for x in range(-56, 57, 28))
    chain = cel(160, 22, at(76, 11, links))
    lock = cel(56, 66, at(28, 40, tube("M-13-10V-20a13 13 0 0 1 26 0V-10", "#CFDAE2", 6),
                          solid(box(-23, -14, 46, 37, 7), GOLD, 3),
                          flat(oval(0, 0, 5) + "M-2 0h4l2 14h-8z", INK)))
    sung = [layer(note, at=tween(start, start + .3, (-50, 10), (50, y), "out"), opacity=fade(start, start + .3, .06))
            for start, y in ((.08, 60), (.16, -30), (.24, 30), (.32, 70))]
    return spotlit("SEALED!", "purple", "#D9A6FF",
                   [shockwave(start, 300, .35, x=-72, tint="#FFC6DA") for start in (.08, .2, .32)],
                   tool(CONCH, .85, x=-76, scale=pop(0, 1, .18), rotation=shake(.1, .5, 9)), sung,
                   layer(tool(1, .7, scale=pop(.05, 1, .18)),
                         [layer(chain, rotation=40 * side, scale=tween(start, start + .08, (0, .9), (.9, .9), "out"))
                          for side, start in ((1, .26), (-1, .32))],
                         layer(lock, scale=slam(.38, 1, .08), opacity=fade(.38, edge=.03)), x=68, y=shake(.46, .2, 5)),
                   seconds=SECONDS * SLOWED + .1)


def bark():
    banned = cel(130, 130, at(65, 65, tube(oval(0, 0, 54) + "M-38-38L38 38", RED, 11)))
    lunges = keys((0, 0), (.12, 1, "backOut"), (.18, 1.25, "out"), (.27, 1), (.33, 1.25, "out"), (.45, 1))
    cats = [tool(number, .5, at=place, scale=pop(.04, 1, .15), rotation=shake(.18, .7, 12, 20))
            for number, place in ((LOOKOUT_CAT, (-18, 14)), (LUCKY_CAT, (20, -14)))]
    return spotlit("NO CATS!", "orange", "#FFC070", [shockwave(start, 320, .3, x=-72) for start in (.16, .31)],
                   tool(BULLDOG, .9, x=-74, scale=lunges),
                   layer(cats, layer(banned, scale=slam(.38, 1, .08), opacity=fade(.38, edge=.03)), x=72),
                   layer(word("WOOF!", 26, "lemon"), at=(-52, 82), rotation=-10, scale=pop(.15, 1, .12)),
                   seconds=SECONDS * SLOWED + .1)


def bake():
    arc = cel(240, 110, flat("M4 100Q120-70 236 100Q120-10 4 100z", "#FFF", .9))
    loaves = [tool(BREAD, .46, at=tween(.5, .95, (0, 0), (104 * math.sin(angle), 88 * math.cos(angle)), "backOut"),
                   scale=pop(.5), rotation=tween(.5, 1.5, 0, 20 * angle)) for angle in (-1.9, -.95, 0, .95, 1.9)]
    swing = keys((0, -60), (.32, -120, "out"), (.48, 50, "in"), (.9, 0, "elasticOut"))
    return spotlit("FRESH BREAD!", "orange", "#FFD98A", smoke_burst(.48, 130, 9), loaves,
                   layer(arc, y=50, opacity=keys((.38, 0), (.46, 1), (.7, 0))),
                   layer(tool(BAGUETTE, at=(34, 34)), at=(-34, -34), rotation=swing, scale=pop(0)),
                   sparkle_burst(.48, 140))


def pour():
    cup = cel(84, 60, at(38, 26, solid(oval(0, 26, 34, 6), WHITE, 2), tube("M24-10C46-14 42 14 18 12", WHITE, 4),
                         solid("M-28-18H28Q28 24 0 24T-28-18z", WHITE, 4, line("M-30-4H30", "#2BB5C4", 6)),
                         inked(oval(0, -18, 28, 6), "#8CE85A", 2.5)))
    drop = cel(14, 14, inked(oval(7, 7, 5), "#8CE85A", 1.5))
    stream = [layer(drop, x=tween(start, start + .3, 8, -46, "out"), y=tween(start, start + .3, 30, -22, "in"),
                    during=(start, start + .3)) for start in (.35 + .05 * i for i in range(14))]
    return spotlit("STR UP!", "green", "#8AEBE0", layer(cup, at=(-48, -36), scale=pop(.1)), stream,
                   tool(TEAPOT, .9, at=(56, 50), scale=pop(0),
                        rotation=keys((.15, 0), (.4, -28, "backOut"), (1.05, -32), (1.3, 0, "inOut"))),
                   rising(PLUS, ((-76, -14, .6, 1.1), (-102, -24, .72, .85), (-56, 0, .8, 1.3))))


film("zrm_f_tools_effect_20", SCREEN, {"20": seal()})
film("zrm_f_tools_effect_toolid_75", SCREEN, {"one_time": bark()})
film("zrm_f_tools_effect_toolid_74", SCREEN, {"one_time": bake()})
film("zrm_f_tools_effect_toolid_78", SCREEN, {"one_time": pour()})


# The gamble: two dice are thrown, spin, and come down on stars or on skulls.

def die(face):
    return cel(76, 76, at(38, 38, solid(box(-34, -34, 68, 68, 13), "#FFF3D6", 5, width=3), face))


def pips(*places):
    return die(flat("".join(oval(17 * x, 17 * y, 6.5) for x, y in places), "#443C5C"))


ROLLING = (pips((-1, -1), (1, 1)), pips((-1, -1), (1, 1), (0, 0), (-1, 1), (1, -1)), pips((-1, 1), (0, 0), (1, -1)),
           pips((-1, -1), (1, 1), (-1, 1), (1, -1)))
STAR_FACE = die(solid(star(0, 2, 28), GOLD, 2))
SKULL_FACE = die(at(0, 0, zoruma.skull("#443C5C", "#FFF3D6"), scale=1.3))
TUMBLE = keys(*((.07 * index, face) for index, face in enumerate(ROLLING)))


def table(*scene, **properties):
    """Low in the window, for a winning throw plays while the pirate flies."""
    return layer(layer(SPOT, scale=6.5, opacity=.8), scene, y=-50, **properties)


def rolling(side, **properties):
    return layer(layer(picture=TUMBLE, repeat=.28, delay=.07 * (side + 1)), **properties)


def thrown(face, start=0):
    return [layer(face, x=44 * side, rotation=7 * side, scale=keys((start, 1.5), (start + .25, 1, "bounceOut")))
            for side in (-1, 1)]


film("zrm_f_tools_effect_21", SCREEN, {
    "21_start": (.5, table([rolling(side, x=tween(0, .5, 220 * side, 44 * side, "out"),
                                    y=tween(0, .5, 130, 0, "bounceOut"),
                                    rotation=tween(0, .5, 450 * side, 0, "out")) for side in (-1, 1)],
                           opacity=fade(0, edge=.1))),
    "21_judge": (.6, table([rolling(side, x=44 * side, y=keys((0, 0), (.35, 46, "out"), (.6, 0, "in")),
                                    rotation=tween(0, .6, 0, -720 * side)) for side in (-1, 1)])),
    "21_win": (1.3, flash(0, .3, .6), table(
        rays(420), fountain(COIN, 0, 190, 110, 16, 1.2), thrown(STAR_FACE), sparkle_burst(0, 160, 14),
        layer(bang(36, RED), word("×2", 32, "gold"), at=(104, 48), rotation=10, scale=pop(.15)),
        layer(heading("JACKPOT!", "red", .05), y=24), opacity=tween(1.1, 1.3, 1, 0))),
    "21_lose": (1.1, table(
        smoke_burst(0, 120, 10, tint="#9A90B4"),
        layer(thrown(SKULL_FACE), x=shake(.05, .4, 7), y=tween(.6, 1.1, 0, -14, "in")),
        layer(heading("BUST...", "navy", .05), y=24), opacity=tween(.9, 1.1, 1, 0)))})


# The cut-ins, which hang from the panel of the opponent who uses a tool.

CUT_IN = (73.5, 47)


def cut_in_card(face, colour):
    card = "M6 8H30L37 1.5L44 8H71.5L67.5 44H2z"
    speed = line("M40 14H72M46 20H72M44 39H70", "#FFF", 1.4, .45)
    return (solid(card, colour, 2, speed + at(24, 28, face, scale=.38), 2) + line(card, INK, 3.4)
            + line(card, GOLD, 1.4)
            + group(lettering("TOOL!", 0, 0, 12, fit=33, fill="gold"), x=53, y=33, rotate=-8))


def cut_in(card):
    return (1.3, layer(layer(bang(44, "#FFE45C"), scale=pop(0, 1, .2) + shrink(.3), rotation=tween(0, .5, 0, 40)), card,
                       sparkle_burst(.1, 56, 7, size=.5), scale=pop(0, 1.08, .22) + shrink(1.1, 1.08),
                       rotation=shake(.15, .4, 6), y=-14))


film("zrm_f_battle_enemy_cutin", CUT_IN, {
    f"enemy{number}": cut_in(cel(*CUT_IN, cut_in_card(face(), colour)))
    for number, (face, colour) in enumerate(zip(crew.OPPONENTS, SWORD_COLOURS), 1)})
film("zrm_f_battle_online_rival_cutin", CUT_IN, {"rival": cut_in(
    cel(*CUT_IN, cut_in_card(at(0, 0, zoruma.skull(), scale=2.2), "#5D2F9E"),
        name="zrm_f_battle_online_rival_cutin_147x94.png"))})
for index, colour in enumerate(SWORD_COLOURS):
    picture(f"flash/zrm_f_battle_online_rival_cutin_{index + 1:02}", 74, 47, cut_in_card(sailor(index), colour))
