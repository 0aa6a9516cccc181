"""The boss's turns running out, and the blow that follows."""

import math
import random

from art.cast import zoruma
from art.cast.pen import GOLD, INK, RED, at, box, flat, inked, line, oval, solid
from art.kit import lettering, plate, rect
from art.kit.motions import (burst, fade, film, flash, glow, pop, rays, shake, shockwave, shrink, slam, smoke_burst,
                             sparkle_burst, sway, word)
from studio import picture
from studio.animation import cel, keys, layer, slot, tween

from .turns import bang

FLIP, BLOW = 1.2, 1.6  # when the game plays the sounds
TILE = (16, 26)
# The counter rests on the display's plate at the upper right. The game places the resting one 2 further right.
HOME, SPOTLIGHT = (108, 77), (0, -84)
ZOOM = 3


def declare_tile(name, digit=""):
    picture(f"flash/{name}", 48, 78, rect(2, 2, 44, 74, 8, "url(#navy)", stroke=INK, stroke_width=4),
            rect(6, 6, 36, 31, 5, "#FFF", opacity=.13), rect(4, 38, 40, 2, 0, INK, opacity=.5),
            lettering(digit, 24, 37, 52, fit=36, fill="gold") if digit else "")


declare_tile("zrm_r_f_battle_boss_turn_count")
for figure in range(10):
    declare_tile(f"zrm_r_f_battle_boss_turn_count_{figure}", str(figure))

_GLASS = "M-17-27H17C17-8 4-6 4 0S17 8 17 27H-17C-17 8-4 6-4 0S-17-8-17-27z"
HOURGLASS = cel(54, 74, at(27, 37, solid(_GLASS, "#CFF2FF", 2, flat("M-14-14H14L0 2zM-20 28L0 14L20 28z", RED), 3),
                           *(solid(box(-23, y, 46, 8, 3), GOLD, 2, width=3) for y in (-34, 26))))
BOARD = cel(216, 108, at(0, 0, plate(72, 36, "purple"), scale=ZOOM))


def number(first, second, **properties):
    tens, ones = (slot(f"zrm_f_battle_boss_turn_count_32x52{suffix}.png", *TILE) for suffix in (first, second))
    return layer(layer(tens, x=-8.2), layer(ones, x=8.2), x=11, **properties)


def hourglass(**properties):
    return layer(layer(HOURGLASS, scale=1 / ZOOM), x=-18, **properties)


def journey(home, away):
    return keys((0, home), (.4, away, "backOut"), (1.85, away), (2.2, home, "cubicInOut"))


film("zrm_f_battle_boss_turn_count", (320, 240), {
    "loop": (.1, layer(hourglass(), number("", "_2"), at=(HOME[0] - 2, HOME[1]))),
    "boss_turn_count": (2.25, layer(
        rays(130, "#FF7A66", opacity=fade(.2, 1.95, .25, .8)),
        layer(layer(BOARD, scale=1 / ZOOM, opacity=fade(0, 2.2)),
              hourglass(rotation=keys((.6, 0), (FLIP, 360, "backIn"))),
              number("", "_2", rotation=shake(.6, .5, 5, 10), scale=tween(FLIP - .1, FLIP, (1, 1), (1, 0), "in"),
                     during=(0, FLIP)),
              number("_3", "_4", scale=keys((FLIP, (1, 0)), (FLIP + .08, 1.4, "out"), (FLIP + .3, 1, "backOut")),
                     during=(FLIP, 3)),
              y=shake(FLIP, .35, 2.5)),
        shockwave(FLIP, 130, tint="#FFB0A0"), sparkle_burst(FLIP, 60, size=.35),
        at=journey(HOME, SPOTLIGHT), scale=journey(1, 2.6)))})

_STRIPE = 28
TAPE = cel(392, 14, flat(box(0, 0, 392, 14), GOLD),
           flat("".join(f"M{x} 14l14-14h14l-14 14z" for x in range(-_STRIPE, 392, _STRIPE)), INK),
           line("M0 1H392M0 13H392"))
SKULL = cel(60, 52, at(30, 26, zoruma.skull(), scale=1.3))
BLINK = sway(.6, 1, .45)

film("zrm_f_battle_boss_turn", (320, 320), {"boss_turn": (
    3.6, [flash(start, .6, .28, tint="#FF2020") for start in (0, .6, 1.2, 1.8)], flash(2.35, .4, .7),
    layer(layer(fill=(400, 52), tint="#5A0A1C", opacity=.92),
          [layer(TAPE, y=31 * side, x=tween(0, .3, 0, _STRIPE * side), repeat=.3) for side in (-1, 1)],
          layer(layer(word("WARNING!", 34, "red", "#FFF"), [layer(SKULL, x=128 * side, scale=.8) for side in (-1, 1)],
                      opacity=BLINK, repeat=.6), during=(0, 2.2)),
          layer(word("BOSS ATTACK!", 40, "gold", fit=290), scale=slam(2.2, 1, .15), x=shake(2.35, .6, 8, 12),
                during=(2.2, 3.6)),
          y=-100, scale=keys((0, (1, 0)), (.2, (1, 1), "backOut"), (3.4, (1, 1)), (3.6, (1, 0), "in"))))})


def cracks():
    """Shattered glass round the origin."""
    chance, spokes = random.Random(4), []
    for index in range(11):
        angle = 2 * math.pi * (index + chance.uniform(-.25, .25)) / 11
        spokes.append([(reach * math.cos(turn), reach * math.sin(turn))
                       for reach in (14, chance.uniform(42, 60), chance.uniform(90, 120), chance.uniform(150, 195))
                       for turn in [angle + chance.uniform(-.1, .1)]])
    points = lambda corners: "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners)
    rings = [points([spoke[ring] for spoke in spokes]) + "z" for ring in range(3)]
    path = "".join(map(points, spokes)) + "".join(rings)
    return "".join(flat(ring, "#FFF", .12) for ring in rings) + line(path, "#1A0A28", 4, .55) + line(path, "#FFF", 1.6)


_BALL = oval(0, 0, 60)
SWIRL = cel(130, 130, at(65, 65, solid(_BALL, "#6A35C0", 8, "".join(
    at(0, 0, line("M0-18C30-34 56-10 54 26", "#7DF5D4", 7, .8), turn=72 * i) for i in range(5)), 3.5)))
DROP = cel(28, 28, solid(oval(14, 14, 11), "#7DF5D4", 3, flat(oval(10, 10, 3), "#FFF"), 2))
BOLT = cel(44, 104, at(22, 52, inked("M8-50L-16 4H-2L-10 50L18-10H3z", "#FFF3A8", 2)))
CRACKS = cel(400, 400, at(200, 200, cracks()), detail=.75)


def drawn_in(index):
    angle, start = index * 2.4, index * .06
    return layer(DROP, at=tween(start, start + .4, (190 * math.cos(angle), 190 * math.sin(angle)), (0, 0), "in"),
                 scale=.6, opacity=fade(start), during=(start, start + .4))


film("boss_turn_attact", (320, 568), {"boos_turn_attact": (
    2.9, layer(fill=(2000, 2000), tint="#12041F", opacity=fade(0, 2.9, .5, .45)),
    layer(rays(420, "#B070FF", .3, opacity=fade(.2)), [drawn_in(index) for index in range(15)],
          layer(glow(240, "#B070FF"),
                [layer(layer(BOLT, y=84, opacity=keys((0, 1), (.1, 0, "step")), repeat=.27, delay=.09 * i),
                       rotation=72 * i + 20)
                 for i in range(5)],
                layer(SWIRL, rotation=tween(0, BLOW, 0, 1200, "in")), layer(SKULL, scale=1.4),
                scale=keys((0, 0), (1.15, .85, "out"), (1.38, .6, "inOut"), (BLOW, 3.6, "cubicIn"))),
          y=keys((0, 10), (1.38, 50, "inOut"), (BLOW, 20, "in")), x=shake(.6, .8, 4, 16), during=(0, BLOW)),
    layer(layer(CRACKS, opacity=keys((2.3, 1), (2.9, .4))), smoke_burst(BLOW, 210, 12, duration=1, size=1.8),
          burst(DROP, BLOW, 260, 22, .9, 1.3), shockwave(BLOW, 640, .6), shockwave(BLOW + .12, 480, .6, tint="#7DF5D4"),
          layer(layer(bang(112, "#9858DC"), rotation=tween(BLOW, 2.9, 0, 20)),
                layer(word("CRASH!", 50, "gold", "#FFF"), rotation=-8), scale=pop(BLOW, 1, .16) + shrink(2.55)),
          x=shake(BLOW, .8, 16, 14), y=20, during=(BLOW, 2.9)),
    flash(BLOW, .45, 1))})
