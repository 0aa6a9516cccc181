"""The waiting room of an online battle."""

from art.cast import zoruma
from art.cast.pen import at
from art.kit import balloon, icon, inset, lettering
from art.kit.motions import sway
from art.world import props
from studio import picture
from studio.animation import animation, cel, keys, layer, section
from studio.fonts import font

SEAT = (240, 44)
PERIOD = 1.6

picture("zrm_r_online_wait_title", 140, 30,
        lettering(("対戦相手を募集中", "Finding rivals"), 68, 16, 16, fit=128))
picture("zrm_r_online_wait_name_back", *SEAT, inset(*SEAT, 6, "#F3E2B8"),
        icon("ship-wheel.svg", SEAT[0] / 2, SEAT[1] / 2, 34, opacity=.14))
picture("zrm_r_online_you", 40, 26, balloon(40, 26, 6, 18), lettering("YOU", 20, 10, 12, fit=30, fill="red"))


def hopping_word(word, size):
    """A hop runs through the letters, from the origin to the right."""
    letters, x = [], 0
    for index, letter in enumerate(word):
        width = font().width(letter, size) + 2
        hop = keys((0, 0), (.16, 12, "out"), (.32, 0, "in"))
        glyph = cel(size + 14, size + 14, lettering(letter, size / 2 + 7, size / 2 + 6, size, fill="lemon"))
        letters.append(layer(glyph, at=(x + width / 2, 0), y=hop, repeat=PERIOD, delay=index * .09))
        x += width
    return letters


def peeping_pirate():
    """Zoruma comes up for a look round and ducks again."""
    head = cel(64, 60, at(32, 35, zoruma.head("nervous"), scale=.32))
    keg = cel(64, 60, at(32, 57, props.keg(), scale=1.1))
    rise = keys((0, 30), (.3, 56, "backOut"), (1.2, 56), (1.45, 30, "backIn"))
    size = keys((0, .5), (.25, 1, "out"), (1.3, 1), (1.45, .5, "in"))
    return layer(layer(head, y=rise, scale=size), layer(keg, pivot=(.5, 0)), rotation=sway(PERIOD, -6, 6))


# The game shows it 10 right of the panel's middle, which the drawing makes up for.
animation("zrm_f_online_waiting", (400, 80), {
    "waiting": section(PERIOD, layer(peeping_pirate(), at=(52, -4)),
                       layer(hopping_word("WAITING...", 36), at=(98, 32))),
})
