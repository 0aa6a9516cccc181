"""What moves on the chart: swell, glints and gulls, and the splash in which an island rises."""

import random

from art.cast.pen import at
from art.kit.motions import fade, sway, twinkles
from art.kit.templates import sparkle
from art.world import nature
from art.world.chart import CHART
from studio import particles, picture
from studio.animation import animation, cel, layer, section, tween

WIDTH, HEIGHT = (2 * side for side in CHART)
LOOP = 48
SWELL = 4

WAVE = cel(96, 32, at(48, 16, nature.ripple(opacity=.9), scale=2))
GULL = cel(72, 40, at(36, 22, nature.gull(), scale=2))


def waves(count):
    chance = random.Random(7)
    return [layer(WAVE, at=(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT)), x=tween(0, SWELL, -14, 14),
                  y=sway(SWELL, 0, 8), opacity=fade(0, SWELL, SWELL * .45), repeat=SWELL, delay=chance.uniform(0, SWELL))
            for _ in range(count)]


def flock(y, head_start):
    """Three gulls that cross the chart once in a loop, each over its shadow."""
    birds = []
    for index, (x, rise) in enumerate(((0, 0), (-52, 26), (-70, -22))):
        flap = {"scale": sway(.8, (.9, 1), (1, .35)), "repeat": .8, "delay": index * .23}
        birds += [layer(GULL, at=(x + 14, rise - 56), tint="#0A3C70", opacity=.2, **flap),
                  layer(GULL, at=(x, rise), **flap)]
    return layer(birds, at=tween(0, LOOP, (-60, y), (WIDTH + 140, y + 160)), repeat=LOOP, delay=head_start)


animation("zrm_f_map_sea", (WIDTH, HEIGHT), {
    "loop": section(LOOP, waves(44), twinkles(WIDTH, HEIGHT, 40, period=3, size=.8, at=(WIDTH / 2, HEIGHT / 2)),
                    flock(900, 44), flock(620, 24), flock(180, 10)),
})

picture("zrm_r_particle_spray", 16, 16, sparkle(8, 8, 16))
particles("zrm_p_icon_show_stage", "zrm_r_particle_spray.png", maxParticles=60, duration=0, lifespan=(.9, .25),
          x=(0, 130), y=(60, 30), angle=(90, 28), speed=(400, 130), gravityY=-520, drag=1, startSize=(20, 8),
          endSize=(6, 3), spin=(0, 240), endColor="#ffe98a", endOpacity=.4)
