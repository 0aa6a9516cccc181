"""The sound effects. Those heard on every tap or turn sit a little under the rest, the big moments over."""

import random

from studio.score import drum, play
from studio.sounds import effect
from studio.synth import band, curve, faded, glide, mix, noise, oscillator, shaped, struck, tone

from .instruments import (BOWED, BREATH, anvil, bell, boom, brass, chime, cymbal, hiss, marimba, ringing, slide_whistle,
                          snare, steel_drum, strings, thump, whoosh, woodblock)


@effect(level=-3, room=.05)
def button():
    return mix((0, woodblock(740), .6), (.035, struck(oscillator(glide(880, 1250, .11), BREATH), .004)))


@effect(level=-2, room=.08)
def pop():
    return mix(struck(oscillator(glide(330, 1900, .15)), .004), (0, hiss(1800, .02), .4))


@effect(level=-1, room=.08)
def landing():
    return mix(thump(230, 95, .25), (0, hiss(700, .2), 1.2), (.12, thump(260, 140, .12), .3))


@effect(level=-3, room=.08)
def coin():
    return mix((0, chime(1568, 0), .6), (.05, chime(2349, 0)), (0, hiss(6000, .03), .3))


@effect()
def sale():
    chance = random.Random(3)
    clinks = [(.05 + index * .04 + chance.uniform(0, .02),
               ringing(chance.uniform(2400, 4200), (1, 1, .16), (1.48, .5, .1)), .4) for index in range(9)]
    return mix(woodblock(420), *clinks, (.16, play(bell, "C6 E6+G6+C7", .12), .5))


@effect()
def smith():
    return mix((0, anvil(1040), .7), (.24, anvil(1040), .7), (.52, anvil(1385)), (.52, thump(200, 110, .2), .7),
               (.6, hiss(5500, .9, attack=.1), .4))


@effect(level=-1)
def battle_count():
    return mix(play(steel_drum, "A5", .05), (0, woodblock(880), .5), (0, thump(220, 130, .15), .5))


@effect(room=.08)
def battle_stab():
    quiver = shaped(struck(tone(196, .34, BOWED)), [.6 + .4 * sample for sample in tone(27, .34)])
    return mix((0, whoosh(1500, 5000, .07, .8), .5), (.055, thump(280, 115, .16)), (.055, woodblock(520), .8),
               (.055, hiss(1900, .07), 1.2), (.07, quiver, .25))


@effect(level=1)
def battle_hit():
    return mix(woodblock(1300), (.06, anvil(1760), .5), (.06, thump(200, 80, .3)),
               (.06, play(brass, "D4+A4+D5 E4+B4+E5:4", .09), .35), (.15, cymbal(.9), .6))


@effect(level=2, room=.25)
def battle_don():
    return mix(boom(.9), (0, woodblock(330), .7), (.08, slide_whistle(480, 2100, .8), .22))


@effect(level=-1, room=.35)
def battle_kira():
    return mix(play(chime, "E6 B6 E7", .045), (.14, play(bell, "G#7", .1), .6))


@effect(level=-3)
def battle_cturn():
    return mix((0, whoosh(600, 2600, .2), .6), (.07, play(marimba, "G5 D6", .085)))


@effect(room=.3)
def battle_skill():
    return mix((0, whoosh(400, 5000, .5, .75), .7), (0, play(chime, "D5 F5 A5 C6 E6 G6 A6", .05), .6),
               (.36, play(bell, "D6+A6+D7", .1), .4))


@effect(level=1, room=.25)
def battle_win():
    step = .115
    return mix(play(brass, "D5 G5 B5 D6:2 B5 C6:2 A5 F#5 A5:2 G5+B5:9", step),
               (0, play(brass, "G3+D4:3 G3+B4:3 C4+E4:3 D4+A4:3 G3+D4+G4:9", step), .45),
               drum(snare(), "X..X.xX..xxxX", step), (12 * step, cymbal(), 1.2), (12 * step, thump(150, 73, .6), 1.5),
               (12 * step, play(bell, "G6 B6 D7 G7", .07), .4))


@effect(level=-1, room=.2)
def battle_lose():
    sigh = faded(oscillator(curve((0, 294), (.3, 294), (1, 215)), BOWED), .02, .4)
    return mix(play(brass, "D5:2 Bb4 G4:2 F#4 Eb4:2", .13), (0, play(strings, "G3+Bb3:3 Eb3+G3:3 C3+G3:2", .13), .2),
               (1.04, sigh), (1.04, play(strings, "G2+G3+Bb3", .7), .2), (1.95, thump(130, 65, .4), 1.2))


@effect(level=-2, room=.35)
def battle_cheer():
    """A crowd shouts "aah", claps and whistles."""
    chance, seconds = random.Random(7), 3

    def voice():
        pitch, length = chance.uniform(170, 480), chance.uniform(.8, 1.7)
        contour = curve((0, pitch * .75), (length * .25, pitch * 1.15), (length * .7, pitch), (length, pitch * .8))
        return chance.uniform(0, 1.1) ** 2, faded(oscillator(contour, BOWED), .12, length * .5)

    throats = mix(*(voice() for _ in range(36)), (0, faded(noise(seconds), .2, 1.8), 4))
    vowel = mix(band(throats, 820, 3), (0, band(throats, 1350, 4), .8), (0, band(throats, 2800, 5), .5))
    hands = [hiss(centre, .06, 1.5) for centre in (1100, 1500, 1900, 2400)]
    claps = [(time, chance.choice(hands), 7 * (1 - time / seconds))
             for time in (chance.uniform(.1, seconds) for _ in range(170))]
    whistle = faded(oscillator(curve((0, 1700), (.12, 2700), (.22, 2100), (.4, 2800), (.6, 1900))), .04, .15)
    return mix(vowel, *claps, (.45, whistle, .8))


@effect(room=.25)
def boss_turncountdown():
    gong = ringing(247, (1, 1, .9), (2.4, .6, .6), (4.2, .3, .3))
    return mix(woodblock(610), thump(160, 82, .4), (.01, gong, .6))


@effect(level=1, room=.3)
def boss_turnstand():
    return mix(drum(thump(170, 70, .5), "X.xX", .13), (0, play(brass, "E2+E3+B3:2 r F2+F3+C4:8", .13), .4),
               (.39, cymbal(1.3), .4))


@effect(level=2, room=.25)
def boss_attack():
    return mix(whoosh(3500, 500, .14, .7), (.1, boom(1.1)), (.1, anvil(233), .6), (.1, cymbal(.9), .9),
               (.28, thump(140, 60, .5), .5))


@effect(level=-1, room=.35)
def gacha_bell():
    return play(bell, "A6 E6 A6 C#7 A6 C#7 E7", .085)


@effect(room=.25)
def gacha_fare1():
    step = .1
    return mix(play(steel_drum, "F5 A5 C6 A5 F5+C6+F6:4", step), (4 * step, play(brass, "F4+A4+C5:6", step), .45),
               (4 * step, cymbal(1), .6))


@effect(level=1, room=.3)
def gacha_fare2():
    step = .105
    return mix(play(brass, "C5 F5 A5 C6:3 Db5 F5 Ab5 Db6:3 Eb5 G5 Bb5 Eb6:3 C6+F6:11", step),
               (0, play(brass, "F3+C4+A4:6 Db3+Ab3+F4:6 Eb3+Bb3+G4:6 F3+C4+A4+F5:11", step), .45),
               drum(snare(), "xxxX..xxxX..xxxxxxX", step), drum(thump(150, 80, .5), "X.....X.....X.....X", step),
               (18 * step, cymbal(2), 1.4), (18 * step, play(bell, "F6 A6 C7 F7 C7 F7 A7", .08), .45))
