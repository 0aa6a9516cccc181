"""Motions that animations share. The first group gives keys for one property of a layer; the second, whole layers
centred on the origin, which take further layer properties such as `at`, `tint` or `during`."""

import math
import random

from studio import element, group
from studio.animation import animation, cel, drawing, keys, layer, section, tween
from studio.fonts import font

from .templates import lettering, sunburst


def film(name, size, sections):
    """Declares an animation that the game shows at half scale, laid out in points around its middle. Each section is
    its duration followed by its layers."""
    width, height = size
    animation(name, (2 * width, 2 * height), {title: section(duration, layer(*content, at=size, scale=2))
                                              for title, (duration, *content) in sections.items()})


def word(text, size, fill="white", rim=None, fit=None):
    """A cel of display lettering."""
    width = math.ceil(min(font().width(text, size), fit or math.inf) + size * .5 + 4)
    height = math.ceil(size * 1.4 + 4)
    return cel(width, height, lettering(text, width / 2, height / 2, size, fit, fill, rim=rim))


def letters(text, size, fill="white"):
    """The same letter by letter, as (cel, x) around 0, without the spaces."""
    start = -font().width(text, size) / 2
    return [(word(letter, size, fill), start + font().width(text[:index], size) + font().width(letter, size) / 2)
            for index, letter in enumerate(text) if letter != " "]


def pop(start, size=1, duration=.3):
    """Scale: grows from nothing, overshoots and settles."""
    return keys((start, 0), (start + duration * .55, size * 1.2, "out"), (start + duration, size, "sineInOut"))


def slam(start, size=1, duration=.18):
    """Scale: falls onto the screen from close to the eye, landing after `duration`, and rebounds."""
    landing = start + duration
    return keys((start, size * 3), (landing, size * .9, "in"), (landing + .15, size, "backOut"))


def shrink(start, size=1, duration=.2):
    """Scale: swells a little and is gone."""
    return tween(start, start + duration, size, 0, "backIn")


def squash(start, amount=.3, duration=.45, size=1):
    """Scale: flattens as on a landing and springs back. Give the layer the pivot (0.5, 0)."""
    flat = (size * (1 + amount), size * (1 - amount))
    return keys((start, size), (start + duration * .12, flat, "out"), (start + duration, size, "elasticOut"))


def shake(start, duration=.4, amount=6, beats=8):
    """x, y or rotation: trembles round 0 and dies down."""
    swings = [(start + duration * beat / beats, amount * (-1) ** beat * (1 - (beat - 1) / beats), "sineInOut")
              for beat in range(1, beats)]
    return keys((start, 0), *swings, (start + duration, 0, "sineOut"))


def sway(period, first, second):
    """Any property: there and back once. Give the layer `repeat=period` to go on."""
    return keys((0, first), (period / 2, second, "sineInOut"), (period, first, "sineInOut"))


def fade(start, end=None, edge=.15, peak=1):
    """Opacity: appears at `start` and, if there is an `end`, is gone by then."""
    appear = tween(start, start + edge, 0, peak)
    return appear if end is None else appear + tween(end - edge, end, peak, 0)


def fly_through(start, end, distance=340, edge=.25):
    """x: rushes in from the right, drifts across 0 and rushes out to the left."""
    return keys((start, distance), (start + edge, 6, "cubicOut"), (end - edge, -6), (end, -distance, "cubicIn"))


SPARKLE = drawing("sparkle.svg", 32)
PUFF = drawing("puff.svg", 48)
COIN = drawing("coin.svg", 32)
_GLOW = cel(64, 64, element("circle", cx=32, cy=32, r=32, fill="url(#glow)"))
_RAYS = cel(200, 200, group(sunburst(100), x=100, y=100))
_RING = cel(100, 100, element("circle", cx=50, cy=50, r=46, fill="none", stroke="#fff", stroke_width=5))
_RAY_ANGLE = 30
_CONFETTI_COLOURS = ("#ff6a55", "#ffd84a", "#6fd65a", "#55b8ff", "#ff8fc0", "#ffffff")


def glow(size, tint="#fff2b0", **properties):
    return layer(layer(_GLOW, scale=size / 64), tint=tint, blend="add", **properties)


def rays(size, tint="#fff2b0", period=1, **properties):
    """Turning rays of light, which look the same again every `period` seconds."""
    turning = layer(_RAYS, scale=size / 200, rotation=tween(0, period, 0, _RAY_ANGLE), repeat=period)
    return layer(turning, tint=tint, blend="add", **properties)


def shockwave(start, size, duration=.4, **properties):
    end = start + duration
    return layer(layer(_RING, scale=tween(start, end, .1, size / 100, "cubicOut"),
                       opacity=tween(start, end, 1, 0, "in"), during=(start, end)), **properties)


def flash(start, duration=.3, peak=.9, **properties):
    """Lights up the whole window."""
    return layer(fill=(2000, 2000), opacity=keys((start, 0), (start + .03, peak), (start + duration, 0, "out")),
                 **properties)


def burst(picture, start, radius, count=10, duration=.6, size=1, seed=0, **properties):
    """Copies of a picture fly apart, turning, and shrink away."""
    chance, pieces = random.Random(seed), []
    for index in range(count):
        angle = 2 * math.pi * (index + chance.uniform(-.3, .3)) / count
        reach, end = radius * chance.uniform(.6, 1), start + duration * chance.uniform(.75, 1)
        pieces.append(layer(
            picture, during=(start, end), rotation=tween(start, end, 0, chance.uniform(-120, 120)),
            at=tween(start, end, (0, 0), (reach * math.cos(angle), reach * math.sin(angle)), "cubicOut"),
            scale=keys((start, size * .3), (start + duration * .25, size * chance.uniform(.6, 1.1)), (end, 0, "in"))))
    return layer(pieces, **properties)


def sparkle_burst(start, radius=80, count=10, tint="#fff6c0", **options):
    return burst(SPARKLE, start, radius, count, tint=tint, **options)


def smoke_burst(start, radius=50, count=8, **options):
    return burst(PUFF, start, radius, count, **options)


def fountain(picture, start, spread=90, height=110, count=10, duration=.9, seed=0, **properties):
    """Copies of a picture, such as COIN, are tossed up and tumble down."""
    chance, pieces = random.Random(seed), []
    for index in range(count):
        begin = start + duration * .2 * chance.random()
        top, end, peak = begin + duration * .35, begin + duration * .8, height * chance.uniform(.55, 1)
        pieces.append(layer(
            layer(picture, scale=sway(.36, (1, 1), (.2, 1)), repeat=.36, delay=chance.random()),
            x=tween(begin, end, 0, spread * (2 * (index + .5) / count - 1)),
            y=keys((begin, 0), (top, peak, "out"), (end, -peak * .6, "in")),
            rotation=chance.uniform(-30, 30), opacity=tween(end - .15, end, 1, 0), during=(begin, end)))
    return layer(pieces, **properties)


def twinkles(width, height, count=6, period=1.2, size=.7, seed=0, **properties):
    """Sparkles that wink here and there for ever, and loop with the period."""
    chance = random.Random(seed)
    wink = keys((0, 0), (period * .2, size, "out"), (period * .5, 0, "in"))
    return layer([layer(SPARKLE, at=(chance.uniform(-.5, .5) * width, chance.uniform(-.5, .5) * height), scale=wink,
                        rotation=tween(0, period * .5, -20, 40), repeat=period, delay=period * index / count)
                  for index in range(count)], **properties)


def confetti(width, height, count=30, period=2, seed=0, **properties):
    """Scraps of paper that flutter down through a box for ever, and loop with the period."""
    chance, scraps = random.Random(seed), []
    for index in range(count):
        x = chance.uniform(-.5, .5) * width
        scrap = layer(fill=(7, 10), tint=_CONFETTI_COLOURS[index % len(_CONFETTI_COLOURS)],
                      scale=sway(period / 4, (1, 1), (1, -1)), repeat=period / 4)
        scraps.append(layer(scrap, at=tween(0, period, (x, height / 2), (x + chance.uniform(-30, 30), -height / 2)),
                            rotation=tween(0, period, 0, chance.uniform(-400, 400)), opacity=fade(0, period),
                            repeat=period, delay=period * chance.random()))
    return layer(scraps, **properties)
