"""The band. A pitched instrument maps (hertz, seconds) to a signal; percussion and noises return one directly."""

from studio.synth import (RATE, band, curve, faded, gain, glide, low_pass, mix, noise, oscillator, shaped, struck, tone,
                          wavetable)

REED = wavetable(1, .55, .7, .3, .35, .16, .18, .08, .07, .04)
BREATH = wavetable(1, .22, .1, .03)
MELLOW = wavetable(1, .5, .2, .08)
BRIGHT = wavetable(*(number ** -.85 for number in range(1, 12)))
BOWED = wavetable(*(number ** -1.2 for number in range(1, 12)))


def ringing(frequency, *partials):
    """A struck body. A partial is (multiple of the frequency, level, seconds that it rings)."""
    return mix(*((0, struck(tone(frequency * multiple, seconds)), level) for multiple, level, seconds in partials
                 if frequency * multiple < RATE / 3))


def marimba(frequency, _seconds):
    return ringing(frequency, (1, 1, .55), (4, .3, .15), (9.2, .08, .05))


def steel_drum(frequency, seconds):
    ring = .7 + seconds * .6
    return ringing(frequency, (1, 1, ring), (2.004, .7, ring * .8), (3, .25, ring * .45), (4.02, .14, ring * .3),
                   (5.1, .05, .1))


def bell(frequency, _seconds):
    return ringing(frequency, (1, 1, 1.1), (2.01, .25, .6), (2.76, .22, .35), (5.4, .08, .15))


def chime(frequency, _seconds):
    return ringing(frequency, (1, 1, .4), (2, .2, .2), (3, .1, .1))


def guitar(frequency, seconds):
    ring = .35 + seconds
    return ringing(frequency, *((number, number ** -1.1, ring / number ** .6) for number in range(1, 8)))


def bass(frequency, seconds):
    length = seconds * .92
    return faded(mix(shaped(tone(frequency, length, MELLOW), glide(1, .35, length)),
                     (0, struck(tone(frequency, .18, BOWED)), .5)), .005, .03)


def accordion(frequency, seconds):
    reeds = mix(tone(frequency * .998, seconds * .92, REED), (0, tone(frequency * 1.004, seconds * .92, REED), .55))
    return faded(reeds, .018, .04)


def flute(frequency, seconds):
    air = band(noise(seconds), frequency * 2, 5)
    return faded(mix(tone(frequency, seconds, BREATH, vibrato=.009), (0, air, .35)), .03, .06)


def brass(frequency, seconds):
    """Its upper harmonics flare just after the attack."""
    length = seconds * .94
    flare = curve((0, 0), (min(.05, length / 2), 1), (length, .45))
    return faded(mix(shaped(tone(frequency, length, BRIGHT, vibrato=.007), flare),
                     (0, tone(frequency * 1.003, length, MELLOW), .4)), .014, .05)


def strings(frequency, seconds):
    players = (tone(frequency * detune, seconds + .08, BOWED) for detune in (.996, 1, 1.005))
    return faded(mix(*players), min(.08, seconds / 6), .12)


def thump(high, low, seconds):
    """A drum skin, whose pitch drops as it relaxes."""
    return struck(oscillator(glide(high, low, seconds * .3) + [low] * round(seconds * .7 * RATE), MELLOW))


def hiss(centre, seconds, sharpness=1, attack=.002):
    return struck(band(noise(seconds, centre), centre, sharpness), attack)


def whoosh(first, last, seconds, peak=.6):
    air = band(noise(seconds), glide(first, last, seconds), 2.5)
    return shaped(air, curve((0, 0), (seconds * peak, 2), (seconds, 0)))


def slide_whistle(first, last, seconds):
    return faded(oscillator(glide(first, last, seconds), BREATH), .02, seconds * .5)


def kick():
    return thump(150, 52, .28)


def snare():
    return mix(hiss(2600, .2, .6), (0, thump(260, 185, .11), .4))


def shaker():
    return hiss(7000, .09, 1.5, attack=.012)


def tambourine():
    return mix(hiss(7500, .2, 3), (0, ringing(5200, (1, 1, .14), (1.37, .7, .12)), .08))


def cymbal(seconds=1.6):
    return mix(hiss(6000, seconds, .8), (0, hiss(3400, seconds * .7, 4), .7))


def woodblock(frequency):
    return mix(ringing(frequency, (1, 1, .11), (2.6, .35, .05)), (0, hiss(2500, .02), .4))


def anvil(frequency):
    return mix(ringing(frequency, (1, 1, .7), (1.51, .6, .5), (2.47, .5, .35), (3.9, .25, .15)), hiss(3000, .04))


def boom(seconds):
    rumble = gain(struck(low_pass(low_pass(noise(seconds), 700), 700)), 4)
    return mix(thump(190, 55, seconds * .8), rumble, (0, hiss(1500, .12, .6), 1.2))
