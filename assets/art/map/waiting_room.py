"""The waiting room of an online battle."""

from art.cast import zoruma
from art.cast.pen import at
from art.kit import balloon, caption, icon, lettering, plate, rect, sparkle
from art.kit.motions import letters, sway
from art.world import props
from studio import picture
from studio.animation import animation, cel, keys, layer, section

SEAT = (240, 44)
PERIOD = 1.6

picture("zrm_r_online_wait_title", 140, 30,
        lettering(("対戦相手を募集中", "Finding rivals"), 68, 16, 16, fit=128))
# A seat's plate: the name goes top left and the rate on the gold tag at the bottom right, in the game's black.
picture("zrm_r_online_wait_name_back", *SEAT, plate(*SEAT, "parchment", 8),
        rect(128, 22, 106, 18, 7, "#F6CF6A", stroke="#B8862E", stroke_width=1, opacity=.75),
        icon("ship-wheel.svg", 141, 31, 14, opacity=.55), sparkle(230, 10, 7, "#FFF6C8"))
picture("zrm_r_online_you", 40, 26, balloon(40, 26, 6, 18), caption("YOU", 20, 10, 13, 32, fill="var(--red)", weight=900))


def hopping_word(text, size):
    """A hop runs through the letters."""
    hop = keys((0, 0), (.16, 12, "out"), (.32, 0, "in"))
    return [layer(letter, at=(x * 1.1, 0), y=hop, repeat=PERIOD, delay=index * .09)
            for index, (letter, x) in enumerate(letters(text, size, "lemon"))]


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
                       layer(hopping_word("WAITING...", 36), at=(216, 32))),
})
