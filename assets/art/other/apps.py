"""The banners on the server's page of recommended apps."""

from art.cast import bosses, crew
from art.cast.pen import INK, at, box, clipped, flat, line, oval, rays, scatter, solid, wash
from art.kit import balloon, lettering
from art.other import emblems
from art.world import nature, props
from studio import group, picture

WIDTH, HEIGHT = 292, 96


def banner(name, colours, *scenery):
    frame = box(1.5, 1.5, WIDTH - 3, HEIGHT - 3, 12)
    picture(f"zrm_r_app_{name}", WIDTH, HEIGHT, clipped(frame, wash(frame, *colours), *scenery), line(frame, INK, 2.2))


banner("parrot", ("#FFE45C", "#F58A2E"), rays(70, 54, 190, "#FFF", .7), at(70, 54, crew.OPPONENTS[0](), scale=.72),
       group(balloon(96, 56, tail_x=24), x=126, y=12), lettering("#@!?", 174, 33, 24, fill="red"),
       at(252, 66, emblems.book(), scale=1.3, turn=10))
banner("penguin", ("#4DB5F0", "#E2F7F8"), scatter(nature.iceberg(), (34, 72, .7), (92, 72, -.45)),
       flat("M0 70Q150 56 292 72V96H0z", "#FFF"), at(246, 80, props.igloo()),
       at(150, 88, nature.penguin(), scale=1.6, turn=12),
       *(at(x, y, emblems.letter(), scale=.7, turn=turn) for x, y, turn in ((196, 36, 20), (106, 26, -20), (250, 20, 0))))
banner("kraken", ("#44709F", "#2BB5C4"), rays(110, 50, 200, "#FFF", .5), at(110, 92, bosses.kraken("idle"), scale=.48),
       line("M170 60Q190 92 206 70T240 66", "#F679A8", 3),
       at(246, 58, solid(oval(0, 0, 24), "#F679A8", 4,
                         line("M-24-6Q0-16 22-10M-24 4Q0-8 24 0M-20 14Q2 2 24 10M-8-24Q-16 0-6 24", "#C8437C", 2))))
