"""What lies behind every home screen, and the black of the fade between two of them."""

from art.cast.pen import at, box, flat, glow, line, oval, tinted, wash
from art.kit import icon
from art.world import nature, props
from studio import picture

WIDTH, HEIGHT = 320, 720


def swell():
    """Rows of scalloped waves, each shifted half a wave against the one above."""
    def row(index):
        crest = f"M{-40 + 20 * (index % 2)} {index * 24}" + "q20 17 40 0" * 10
        return flat(crest + "v9" + "q-20 17-40 0" * 10 + "z", "#0A4F7A", 0.09) + line(crest, "#FFF", 1.4, 0.16)

    return "".join(row(index) for index in range(HEIGHT // 24 + 1))


def sea():
    """Calm enough to put anything on: the sea of an old chart, with its ships and monsters only hinted at."""
    marks = ((54, 96, props.ship(), 0.6), (268, 236, nature.whale(), 0.8), (44, 508, nature.whirlpool(), 0.7),
             (262, 560, props.ship(), 0.6), (110, 672, nature.whale(), 0.7))
    return (wash(box(0, 0, WIDTH, HEIGHT), "#46C4DC", "#27A3CC", "#1A76B0") + swell()
            + glow(160, 350, 230, "#C8FFF6", 0.35)
            + icon("compass-rose.svg", 160, 370, 230, material="white", opacity=.2)
            + line(oval(160, 370, 128), "#FFF", 1.2, 0.2)
            + "".join(at(x, y, tinted("#E4FBFF", 0.55, mark), scale=scale, opacity=0.3) for x, y, mark, scale in marks))


picture("zrm_r_menu_back", WIDTH, HEIGHT, sea())
picture("zrm_r_menu_black", WIDTH, HEIGHT, flat(box(0, 0, WIDTH, HEIGHT), "#000"))
