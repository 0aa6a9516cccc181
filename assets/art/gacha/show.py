"""The gacha's show, in points around the middle of the room between the bars. A short window shows y from -225 to 185,
and the tallest from -345 to 305. Every section begins on the picture with which those that can precede it end."""

import math
import random

from art.kit.motions import burst, confetti, fade, film, flash, fountain, pop, shake, slam, squash, sway
from studio.animation import keys, layer, tween

from . import parts as p
from .props import RARITY_COLOURS

HOLE = (19, -72)
FOOT = -160  # of the barrel
BOOM = .8  # in "jump"; like BURST and the finales' reveals, the game plays a sound at this moment
BURST = 1.4  # in "open"
ROUND = 2  # of every loop
WARM = "#ffe9a0"


# Pieces

def backdrop(picture, **properties):
    return layer(layer(picture, scale=1.34, y=10), **properties)


def veil(colour, opacity):
    return layer(fill=(440, 800), tint=colour, opacity=opacity)


def light(picture, tint=WARM, **properties):
    return layer(picture, tint=tint, blend="add", **properties)


def turning(picture, degrees=30, period=ROUND, **properties):
    return layer(picture, rotation=tween(0, period, 0, degrees), repeat=period, **properties)


def pulsing(picture, low, high, period=1, **properties):
    return layer(picture, scale=sway(period, low, high), repeat=period, **properties)


def ring(start, size, duration=.45, **properties):
    end = start + duration
    return layer(layer(p.RING, scale=tween(start, end, .1, size / 90, "cubicOut"), during=(start, end),
                       opacity=tween(start, end, 1, 0, "in")), blend="add", **properties)


def explosion(start, size=1, **properties):
    return layer(p.EXPLOSION, scale=keys((start, .2), (start + .1, size, "out"), (start + .34, size * 1.2)),
                 opacity=tween(start + .16, start + .34, 1, 0), during=(start, start + .34), **properties)


def glitter(width, height, count, seed=0, **properties):
    chance = random.Random(seed)
    return layer([layer(p.SPARKLE, at=(chance.uniform(-.5, .5) * width, chance.uniform(-.5, .5) * height), repeat=1,
                        scale=keys((0, 0), (.2, chance.uniform(.7, 1.5), "out"), (.55, 0, "in")), delay=index / count)
                  for index in range(count)], **properties)


def gathering(start, end, **properties):
    """Specks of light that are drawn into the origin."""
    def speck(index):
        begin, angle = start + (end - start - .35) * index / 23, index * 2.4
        return layer(p.SPECK,
                     at=tween(begin, begin + .35, (190 * math.cos(angle), 190 * math.sin(angle)), (0, 0), "in"),
                     scale=tween(begin, begin + .35, 2.4, .8), during=(begin, begin + .35))

    return layer([speck(index) for index in range(24)], blend="add", tint=WARM, **properties)


def focus(start, end, **properties):
    flicker = layer(p.FOCUS_LINES, scale=keys((0, (1.3, 1.7)), (.06, (-1.3, -1.7), "step")), repeat=.12)
    return layer(flicker, opacity=fade(start, end, .1, .6), during=(start, end), **properties)


def scrolling(picture, period, rising=False, **properties):
    """A 320 x 480 picture that runs through the window without end."""
    tiles = [layer(picture, y=480 * row) for row in (-1, 0, 1)]
    ends = (-240, 240) if rising else (240, -240)
    return layer(layer(tiles, y=tween(0, period, *ends), repeat=period), **properties)


def passing(picture, start, duration, x, scale=1, drift=0, **properties):
    """Something that the pirate leaves below him."""
    end = start + duration
    return layer(picture, at=tween(start, end, (x, 440), (x + drift, -460)), scale=scale, during=(start, end),
                 **properties)


def remark(mark, start, end, **properties):
    return layer(mark, scale=pop(start), rotation=14, during=(start, end), **properties)


# On the beach

def captain(picture, **properties):
    """In the barrel, from its foot."""
    return layer(layer(picture, scale=.92, y=236), **properties)


def beach(pirate, *over, stuck=False, dusk=0, **motion):
    """The barrel with the pirate in it and the things `over` it. `motion` moves them about the barrel's foot."""
    sword = layer(p.STUCK_SWORD, at=(HOLE[0], HOLE[1] - FOOT - 29), scale=1.3) if stuck else []
    return [layer(p.BEACH, y=219), veil("#1a0c48", dusk), light(turning(p.RAYS), scale=.75, opacity=.35, y=-20),
            layer(light(turning(p.MAGIC_CIRCLE), "#c890ff"), scale=(1.5, .36), y=FOOT),
            layer(pirate, layer(p.BARREL, y=88), sword, y=FOOT, **motion), glitter(230, 220, 7, y=-60), *over]


def breathing(picture):
    return captain(picture, y=sway(1, 0, -5), rotation=sway(1, -.8, .8), repeat=1)


def beckoning_hole():
    return layer(light(pulsing(p.GLOW, .3, .55), "#70d8ff"), layer(ring(0, 90, .9), repeat=1), at=HOLE)


def hint():
    """A hand that pushes the sword up into the hole, once every round."""
    push = keys((.35, (38, -150)), (1.25, (HOLE[0], HOLE[1] - 30), "inOut"))
    return layer(layer(p.CHEVRONS, x=-24, y=tween(0, 1, -150, -125), opacity=fade(0, 1, .3), repeat=1),
                 layer(layer(p.SWORD, scale=tween(.35, 1.25, 1.3, 1)), layer(p.HAND, at=(12, -48)), at=push,
                       opacity=fade(0, 1.8, .25), repeat=ROUND))


def sweating(start):
    return [layer(p.SWEAT, at=tween(0, .5, (side * 50, 115), (side * 105, 130), "out"), rotation=-side * 110,
                  scale=tween(0, .5, .7, .3), opacity=tween(.3, .5, 1, 0), repeat=.5, delay=side * .12,
                  during=(start, 9)) for side in (-1, 1)]


def start():
    hop = keys((0, 0), (.12, -16, "out"), (.36, 24, "out"), (.62, 0, "in"), (.8, 10, "out"), (1, 0, "in"))
    face = keys((0, p.IDLE), (.12, p.LAUGHING), (.95, p.IDLE))
    return 1, beach(layer(layer(picture=face, scale=.92, y=236), y=hop), burst(p.STAR, .3, 150, 9, y=60, size=.8),
                    ring(.1, 300, .6, at=HOLE), layer(beckoning_hole(), opacity=fade(.6, edge=.4)),
                    scale=squash(.05, .08, .8))


def stick():
    pirate = [captain(p.SHOCKED, y=keys((0, 0), (.1, 26, "out"), (.45, 0, "bounceOut")), during=(0, .55)),
              captain(p.NERVOUS, x=shake(.55, .45, 3), during=(.55, 1))]
    return 1, layer(beach(pirate, explosion(0, .4, at=HOLE), ring(0, 260, at=HOLE), sweating(.55),
                          burst(p.SPARKLE, 0, 130, 14, size=1.6, at=HOLE),
                          remark(p.EXCLAMATION, .05, .6, at=(100, 130)),
                          stuck=True, dusk=tween(.2, 1, 0, .35), scale=squash(0, .1, .6)),
                    y=shake(0, .35, 7)), flash(0, .2, .6)


def jolt():
    """A false alarm."""
    hop = keys((.15, 0), (.35, 34, "out"), (.55, 0, "in"), (.7, 20, "out"), (.85, 0, "in"))
    pirate = [captain(p.NERVOUS, during=(0, .15)), captain(p.SHOCKED, y=hop, during=(.15, .85)),
              captain(p.DIZZY, rotation=shake(.85, .6, 3, 4), during=(.85, 1.4)), captain(p.NERVOUS, during=(1.4, 1.5))]
    dust = [burst(p.PUFF, time, 60, 5, .5, seed=x, at=(x, FOOT)) for time, x in ((.55, -80), (.85, 80))]
    return 1.5, beach(pirate, dust, remark(p.QUESTION, .9, 1.4, at=(102, 130)), stuck=True, dusk=.35,
                      at=keys(*((time, (0, value * .7), *easing) for time, value, *easing in hop.frames)),
                      rotation=shake(.1, 1, 10, 6))


def jump():
    climb = (BOOM + .15, 1.7)
    swell = keys((0, 1), (BOOM - .05, (1.2, .8), "in"), (BOOM + .06, (.84, 1.2), "out"), (1.5, 1, "elasticOut"))
    pirate = captain(p.NERVOUS, y=tween(0, BOOM, 0, -34, "in"), during=(0, BOOM))
    ground = beach(pirate, light(p.GLOW, scale=tween(0, BOOM, 0, 2.2, "in"), opacity=.8, y=-50, during=(0, BOOM)),
                   gathering(0, BOOM, y=-50), explosion(BOOM, 1.25, y=50), ring(BOOM, 560, y=30),
                   burst(p.PUFF, BOOM, 170, 12, .8, 1.8, y=30), fountain(p.COIN, BOOM, 170, 220, 14, 1.1, y=30),
                   stuck=True, dusk=keys((0, .35), (BOOM, .6), (BOOM + .05, 0)), scale=swell,
                   x=keys(*((BOOM * i / 20, (-1) ** i * i / 4) for i in range(20)), (BOOM, 0)))
    launch = flier(y=keys((BOOM, 60), (BOOM + .3, 170, "cubicOut"), (1.7, 0, "sineInOut")), during=(BOOM, 1.7),
                   scale=keys((BOOM, (.7, 1.7)), (BOOM + .4, 1, "out")))
    return (1.7, layer(ground, y=tween(*climb, 0, -410, "in"), x=shake(BOOM, .3, 5)),
            layer(backdrop(p.SKY), opacity=fade(1.35, edge=.35)), rush(opacity=fade(1, edge=.4)), launch,
            focus(.25, BOOM + .1), flash(BOOM, .25))


# In the air

def flier(fire=None, trail=1, **properties):
    """The pirate at full speed, with a flame of that tint behind him or none."""
    flapping = layer(picture=keys((0, p.FLYING), (.1, p.FLAILING)), repeat=.2)
    exhaust = layer(layer(p.PUFF, at=tween(0, .4, (0, -60), (side * 26, -330), "in"), scale=tween(0, .4, .5, 1.5),
                          opacity=tween(0, .4, .9, 0), repeat=.4, delay=index / 15)
                    for index, side in enumerate((-1, 1, 0, 1, -1, .4)))
    jet = [light(pulsing(p.GLOW, 1.7, 2.1, .2), fire),
           layer(p.FLAME, pivot=(.5, 1), y=-30, scale=sway(.1, (2.3, 3.2), (2, 4)), repeat=.1)] if fire else []
    return layer(layer(layer(p.TRAIL, pivot=(.5, 1), y=10, tint=fire), exhaust, jet, opacity=trail),
                 layer(flapping, rotation=sway(.5, -7, 7), repeat=.5), **properties)


def rush(**properties):
    return scrolling(p.STREAKS, .25, **properties)


def cloudscape(end):
    """What goes by behind the pirate, and what in front, until `end`."""
    behind = [passing(p.CLOUD, index * (end - .9) / 5, .9, x, .8 + index % 3 * .2)
              for index, x in enumerate((-100, 110, -40, 90, -120, 60))]
    gulls = [passing(pulsing(p.GULL, (1, 1), (1, -.6), .3), .1 + lag, end - .4, x, 1.2, 50)
             for lag, x in ((0, -120), (.06, -150), (.1, -100))]
    return ([behind, passing(p.BALLOON, 0, end, 112, 1.5), gulls],
            [passing(p.CLOUD_BANK, time, .45, x, 1.4) for time, x in ((.2, 130), (end - .8, -130))])


def sign(picture, start, end):
    return layer(picture, scale=slam(start, 1.45), opacity=fade(start, end, .1), rotation=-4, y=135)


def weave(duration):
    return keys(*((duration * i / 4, at, "sineInOut")
                  for i, at in enumerate(((0, 0), (-28, 22), (24, -14), (-12, 10), (0, 0)))))


def fly_sky():
    behind, before = cloudscape(2.2)
    return 2.2, backdrop(p.SKY), behind, rush(), flier(at=weave(2.2)), before, sign(p.SKY_SIGN, 1.1, 2.2)


def hanging(picture, **properties):
    return layer(layer(picture, scale=.68), **properties)


def fly_stop():
    """He runs out of speed."""
    behind, before = cloudscape(1.3)
    return (2, backdrop(p.SKY), behind, rush(opacity=tween(.7, 1.3, 1, 0)),
            flier(trail=tween(.7, 1.25, 1, 0), y=tween(0, 1.3, 0, 40, "out"), during=(0, 1.3)), before,
            hanging(p.NERVOUS, y=tween(1.3, 2, 40, 30, "sineInOut"), scale=squash(1.3, .15), during=(1.3, 2)),
            remark(p.QUESTION, 1.45, 2, at=(78, 100)), sign(p.SKY_SIGN, .4, 1.3))


def fly_stay():
    """He starts to fall, and the magic catches him."""
    sink = keys((0, 30), (.25, 30), (.7, -60, "in"), (.9, -40, "out"), (1.8, 30, "sineInOut"))
    circle = layer(light(turning(p.MAGIC_CIRCLE, period=.2)), scale=keys((.6, 0), (.9, (1.3, .4), "backOut")), y=-72)
    return (1.8, backdrop(p.SKY), veil("#1a0c48", tween(.7, 1.6, 0, .6)),
            layer(light(p.GLOW, scale=tween(.7, 1.8, 0, 2.8)), circle, hanging(p.SHOCKED, during=(0, .7)),
                  hanging(p.NERVOUS, x=shake(.7, 1.1, 4, 22), scale=squash(.7, .25), during=(.7, 1.8)),
                  remark(p.EXCLAMATION, 0, .6, at=(82, 70)), gathering(.8, 1.8), y=sink), focus(1.1, 1.8))


def boost(duration, fire, views, behind, before, picture):
    """A second blast, up through the `views`: (picture, when it takes over)."""
    shot = flier(fire, y=keys((0, 30), (.25, 120, "cubicOut"), (1, 0, "sineInOut")), at=weave(duration),
                 scale=keys((0, (.7, 1.6)), (.4, 1, "out")))
    layers = [backdrop(view, opacity=fade(time, edge=.5)) for view, time in views]
    barriers = [ring(time + .2, 520, .6, scale=(1, .35), y=tween(time + .2, time + .8, 90, -240)) for _, time in views]
    return (duration, layer(backdrop(p.SKY), layers, behind, x=shake(0, .6, 9, 12)), rush(), barriers,
            explosion(0, 1.1, y=-40), burst(p.STAR, 0, 220, 12), shot, before,
            sign(picture, duration - 1.15, duration), flash(0, .3))


def cloud_ceiling(start):
    return [passing(p.CLOUD_BANK, start + index * .05, .55, x, 1.7)
            for index, x in enumerate((-90, 100, -20, 120, -120))]


def fly_strattosphere():
    sights = [scrolling(p.STAR_FIELD, 1, opacity=fade(.7, 2.6, .4)), passing(p.COMET, .9, .9, 150, 1.6, -260),
              passing(p.SATELLITE, 1, 1.6, -104, 1.4, rotation=tween(1, 2.6, -40, 30))]
    return boost(2.6, "#ffb050", [(p.STRATOSPHERE, .45)], sights, cloud_ceiling(.25), p.STRATOSPHERE_SIGN)


def fly_space():
    sights = [scrolling(p.STAR_FIELD, .6, opacity=fade(.6, 3.8, .4)),
              passing(p.SATELLITE, .6, 1, -104, 1.3, rotation=tween(.6, 1.6, -40, 30)),
              passing(p.MOON, 1.1, 1.8, 104, 1.5), passing(p.PLANET, 1.7, 2.1, -108, 1.5),
              [passing(p.COMET, time, .8, x, 1.6, -260) for time, x in ((1.4, 120), (2.2, 200), (2.9, 90))],
              layer(p.SAUCER, scale=1.2, rotation=shake(2.3, 1, 18), during=(2, 3.7), at=keys(
                  (2, (220, -120)), (2.4, (108, -60), "backOut"), (3.2, (112, -30)), (3.7, (260, 120), "backIn")))]
    return boost(3.8, "#ff80e0", [(p.STRATOSPHERE, .3), (p.SPACE, 1.1)], sights, cloud_ceiling(.1), p.SPACE_SIGN)


def opening():
    """He dwindles to a star, and the barrel that has come after him bursts."""
    away = (84, 140)
    gone = flier(trail=tween(0, .2, 1, 0), at=tween(0, .6, (0, 0), away, "out"), scale=tween(0, .6, 1, 0, "out"),
                 rotation=tween(0, .6, 0, 720, "in"), during=(0, .6))
    twinkle = layer(p.SPARKLE, at=away, scale=keys((.5, 0), (.65, 3.4, "out"), (.95, 0, "in")),
                    rotation=tween(.5, .95, 0, 180))
    whole = layer(p.BARREL, layer(p.CRACK, opacity=fade(.9, edge=.35)), during=(0, BURST),
                  y=tween(.3, .85, -470, -20, "backOut"), scale=tween(1, BURST, .85, (1, .8), "in"),
                  rotation=keys(*((.85 + i * .045, (-1) ** i * i * .6) for i in range(13))))
    halves = [layer(half, at=tween(BURST, 2.1, (0, side * 40 - 20), (-side * 70, side * 300), "out"), scale=.95,
                    rotation=tween(BURST, 2.1, 0, -side * 50), during=(BURST, 2.2))
              for half, side in ((p.BARREL_TOP, 1), (p.BARREL_BOTTOM, -1))]
    return (2.2, backdrop(p.SPACE), rush(opacity=tween(0, .4, 1, 0)), gone, twinkle,
            veil("#1a0c48", tween(.7, BURST, 0, .45)),
            light(turning(p.RAYS, period=.4), scale=keys((.85, 0), (BURST, .5), (BURST + .2, 1.3, "out")), y=-20),
            whole, gathering(.75, BURST, y=-20), light(p.GLOW, "#ffffff", scale=tween(BURST, 2.2, 1.4, 5), y=-20,
                                                       during=(BURST, 2.2)),
            halves, burst(p.STAVE, BURST, 250, 9, .8), burst(p.STAR, BURST, 210, 12, .8, seed=3), ring(BURST, 600),
            flash(BURST, .2, .7), veil("#ffffff", tween(1.85, 2.2, 0, 1)))


# The finales. Each rank adds to the splendour of the one below.

def fireworks():
    places = ((-112, 96), (118, -96), (104, 110), (-116, -120), (-60, 235), (70, -240), (90, 250), (-80, -260))
    return [light(p.FIREWORK, RARITY_COLOURS[index % 3], at=place, scale=tween(0, .8, .2, 2.3, "cubicOut"),
                  opacity=tween(.4, .8, 1, 0), repeat=ROUND / 2, delay=index * .27)
            for index, place in enumerate(places)]


def orbit(rank):
    """Gems that circle the tool. A round moves each to the place of the next one of its colour."""
    colours = RARITY_COLOURS if rank == 3 else RARITY_COLOURS[rank - 1:rank]
    count = 3 + 3 * rank
    gems = [layer(layer(p.GEM, y=118, scale=.62, tint=colours[index % len(colours)]), rotation=360 * index / count)
            for index in range(count)]
    return layer(gems, rotation=tween(0, ROUND, 0, -360 * len(colours) / count), repeat=ROUND)


def splendour(rank, title, reveal=None):
    """The won tool in its glory: arriving at `reveal`, or else there all along."""
    def arrival(motion, lag=0, size=1):
        return size if reveal is None else motion(reveal + lag, size)

    colour = RARITY_COLOURS[rank - 1]
    halo = [light(turning(p.RAYS), "#ffffff", opacity=.3, scale=1.1),
            light(turning(p.RAYS, -30), WARM, opacity=.25, scale=.7) if rank > 1 else [],
            pulsing(p.RAINBOW, .74, .8, opacity=.85) if rank > 2 else [],
            light(turning(p.MAGIC_CIRCLE), "#ffffff", scale=1.22, opacity=.7),
            layer(ring(0, 420, 1), repeat=1), orbit(rank)]
    mount = [turning(p.MEDALLION, 22.5, tint=colour, scale=1.2),
             layer(p.PRIZE, scale=1.12, y=sway(ROUND, -3, 4), rotation=sway(ROUND, -3, 3), repeat=ROUND)]
    weather = [scrolling(p.FAIRY_DUST, ROUND, rising=True, blend="add"), glitter(300, 420, 6 + 5 * rank, rank),
               confetti(340, 720, 24 * (rank - 1), ROUND), fireworks() if rank > 2 else []]
    return [layer(halo, scale=arrival(pop), y=-28), layer(weather, opacity=1 if reveal is None else fade(reveal)),
            layer(mount, scale=arrival(pop), y=-28),
            layer(pulsing(title, 1, 1.06), scale=arrival(slam, .2, 1.35 if rank > 2 else 1.45), y=118,
                  opacity=1 if reveal is None else fade(reveal + .2, edge=.08))]


def finale(name, rank, back, title, reveal):
    colour = RARITY_COLOURS[rank - 1]
    orb = layer(light(turning(p.RAYS, period=.25), colour, scale=.4), light(pulsing(p.GLOW, 1.4, 1.8, .2), colour),
                pulsing(p.GEM, 1.8, 2.1, .2, tint=colour), gathering(0, reveal), y=-28, during=(0, reveal),
                scale=keys((0, .6), (reveal - .15, 1.25), (reveal, .3, "in")))
    blast = layer([ring(reveal + .12 * index, 620, .6) for index in range(rank)],
                  burst(p.STAR, reveal, 260, 6 + 4 * rank, .9),
                  fountain(p.COIN, reveal, 190, 260, 12 * (rank - 1), ROUND - reveal), y=-28)
    prompt = layer(p.TAP, scale=1.3, y=-182, opacity=keys((0, 0), (.25, 1), (.75, 1), (1, 0)), repeat=1)
    return {
        name: (ROUND, layer(backdrop(back), veil("#0a0420", tween(reveal, reveal + .05, .7, 0)), orb,
                            splendour(rank, title, reveal), blast, y=shake(reveal + .38, .35, 3 * rank)),
               flash(reveal, .35), veil("#ffffff", tween(0, .3, 1, 0))),
        f"{name}_loop": (ROUND, backdrop(back), splendour(rank, title), prompt),
        f"{name}_loop_fade": (.4, backdrop(back), splendour(rank, title), veil("#ffffff", tween(0, .4, 0, 1))),
    }


film("zrm_f_gacha", (320, 480), {
    "stand_loop": (ROUND, beach(breathing(p.IDLE))),
    "start": start(),
    "loop": (ROUND, beach(breathing(p.IDLE), beckoning_hole(), hint())),
    "stick": stick(),
    "jolt": jolt(),
    "jump": jump(),
    "fly_sky": fly_sky(),
    "fly_stop": fly_stop(),
    "fly_stay": fly_stay(),
    "fly_strattosphere": fly_strattosphere(),
    "fly_space": fly_space(),
    "open": opening(),
    **finale("rare", 1, p.RARE_BACK, p.RARE_TITLE, 1),
    **finale("super", 2, p.SUPER_BACK, p.SUPER_TITLE, 1),
    **finale("hyper", 3, p.HYPER_BACK, p.HYPER_TITLE, .45),
})
