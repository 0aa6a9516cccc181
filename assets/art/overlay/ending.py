"""How a battle ends: the banners, and the offer to continue."""

from art.cast import zoruma
from art.cast.pen import at, flat, line, oval, solid
from art.kit import arrow, button_picture, icon, inset, panel, ribbon
from art.kit.motions import (COIN, confetti, fade, film, flash, fountain, glow, letters, pop, rays, shake, shockwave,
                             slam, smoke_burst, sparkle_burst, sway, twinkles, word)
from studio import group, picture
from studio.animation import cel, keys, layer, tween

from .turns import SWORD

LANDING = .2
# The game loops the win from its very start. So that the banner lands only once, the section is long, and what goes on
# repeats inside it.
WIN_SECONDS = 120
LOSE_LANDING, LOSE_LOOP = 1.4, 2.4

TAP = layer(layer(word("TAP", 17), x=-8), layer(cel(14, 14, arrow(14, 14, "right")), x=sway(1.2, 22, 27)),
            opacity=sway(1.2, 1, .5), repeat=1.2, y=-112)


def dusk(colour, opacity):
    return layer(fill=(2000, 2000), tint=colour, opacity=opacity)


def streamer(material):
    return cel(304, 76, group(ribbon(152, 38, material=material), scale=2))


def hop(index):
    start = .07 * index
    return keys((start, 0), (start + .18, 12, "out"), (start + .36, 0, "in"))


CHEST = cel(148, 104, at(74, 52, zoruma.chest(), scale=1.8))
film("zrm_f_battle_result_youwin", (320, 480), {"you_win": (
    WIN_SECONDS, dusk("#101830", fade(0, edge=.2, peak=.5)),
    layer(rays(560), glow(300), y=40, scale=tween(LANDING, .6, 0, 1, "out")),
    layer(confetti(340, 760, 44, 4), opacity=fade(.3)),
    [layer(SWORD, scale=1.35, rotation=tween(.3, .6, 0, 52 * side, "backOut"), opacity=fade(.3, edge=.05),
           at=tween(.3, .6, (0, 10), (64 * side, 62), "backOut")) for side in (-1, 1)],
    layer(fountain(COIN, .45, 170, 170, 16, 1.5), y=70, repeat=3),
    layer(layer(CHEST, rotation=sway(1.5, -3, 3), repeat=1.5), y=tween(.25, .55, 10, 70, "backOut"), scale=pop(.25)),
    shockwave(LANDING, 520, .5),
    layer(streamer("red"),
          [layer(layer(layer(letter, y=hop(index), repeat=2, delay=1.2), scale=pop(LANDING + .045 * index, 1, .25)),
                 x=x, y=12 - x * x / 2400)
           for index, (letter, x) in enumerate(letters("YOU WIN!", 39, "gold"))],
          scale=slam(0, 1, LANDING), opacity=fade(0, edge=.08), y=shake(LANDING, .35, 7)),
    sparkle_burst(LANDING, 190, 16), twinkles(280, 190, 8, y=40), flash(LANDING, .3, .7), layer(TAP, opacity=fade(1)))})

CLOUD = cel(150, 92, at(75, 52, solid(
    "M-46 30C-78 30-78-10-50-10C-52-36-18-40-10-26C2-52 44-42 42-14C78-20 80 30 46 30z", "#8792B0", 7, width=3),
    line("M-26 2q7 6 14 0M12 2q7 6 14 0M-8 19q8-8 16 0", width=3),
                        flat(oval(-31, 12, 6, 3.5) + oval(31, 12, 6, 3.5), "#5C6690")))
RAINDROP = cel(8, 14, flat("M4 0Q9 9 7 12Q4 15 1 12Q-1 9 4 0z", "#9BE6FF"))
TILTS = (-7, 4, -4, 6, -5, 5, 19)


def gloom(arrival):
    """The lose banner. With an `arrival` of 0 it falls into place; with one long past it has settled."""
    rain = [layer(RAINDROP, x=-52 + 13 * i, y=tween(0, .6, 84, 20, "in"), opacity=fade(0, .6, .1), repeat=.6,
                  delay=i * .37 % .6) for i in range(9)]
    falling = [layer(letter, x=x, y=tween(start, start + .55, 420, 11 - x * x / 2400 - (7 if tilt > 10 else 0),
                                          "bounceOut"),
                     rotation=tween(start + .3, start + .6, 0, tilt, "backOut"))
               for index, ((letter, x), tilt) in enumerate(zip(letters("YOU LOSE", 36, "ice"), TILTS))
               for start in [.25 + .07 * index]]
    return layer(
        dusk("#0A1024", fade(0, edge=.4, peak=.62)),
        layer(layer(rain, opacity=fade(.9)), layer(layer(CLOUD, x=sway(LOSE_LOOP, 0, 5), repeat=LOSE_LOOP,
                                                         delay=LOSE_LANDING), y=106),
              y=tween(.3, .9, 320, 0, "cubicOut")),
        smoke_burst(.25, 170, 10, size=.9, tint="#AAB4CC"),
        layer(layer(streamer("purple"), y=tween(0, .25, 420, 0, "in") + shake(.25, .3, 8)), falling,
              rotation=tween(1, LOSE_LANDING, 0, 4, "bounceOut")),
        delay=arrival)


film("zrm_f_battle_result_youlose", (320, 480), {
    "you_lose_1": (LOSE_LANDING, gloom(0), layer(TAP, opacity=fade(1.1), delay=.2)),
    "you_lose_2": (LOSE_LOOP, gloom(-LOSE_LANDING), TAP)})

# The game writes its three lines 155, 130 and 81 above the foot, and hangs the buttons from 60.
WIDTH, HEIGHT, CREST = 260, 290, 84
picture("zrm_r_battle_continue_back", WIDTH, HEIGHT,
        at(130, 52, zoruma.head("laughing"), scale=.5),
        group(panel(WIDTH, HEIGHT - CREST, top=22, bottom=66), y=CREST),
        group(ribbon(212, 40, "CONTINUE?", fill="gold"), x=24, y=CREST - 8),
        line("M30 184H102M158 184H230", "#C9A86A", 1.4), icon("magic-knife.svg", 130, 184, 28),
        group(inset(210, 23, 8), x=25, y=197))
button_picture("zrm_r_battle_continue_btn_yes", ("つづける", "Continue"), 90, 34, "red", size=15)
button_picture("zrm_r_battle_continue_btn_no", ("あきらめる", "Give Up"), 90, 34, "blue", size=15)
