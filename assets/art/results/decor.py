"""What the result dialogs are decked out with."""

from art.cast.pen import GOLD, at, box, clipped, glow, inked, line, oval, rays, scatter, solid, wash
from art.kit import panel, rect
from art.kit.motions import letters, sway
from art.loot import finish
from art.world import props
from studio import group
from studio.animation import cel, keys, layer

FRAME = 9
SPACING = 1.1  # keeps the outlines of neighbouring letters apart


def showcase(width, height, colours, light, *scenery):
    """A framed panel that is lit from the point `light`, in place of the usual parchment."""
    inside = box(FRAME, FRAME, width - 2 * FRAME, height - 2 * FRAME, 5)
    sheet = clipped(inside, wash(inside, *colours), rays(*light, 260, "#FFF", .34, 16), glow(*light, 95, "#FFF6C8", .6),
                    *scenery)
    return panel(width, height, sheet=sheet + line(inside, width=1.5))


def text_plate(x, y, width, height):
    """A dark field for white text, around (x, y)."""
    left, top = x - width / 2, y - height / 2
    return (rect(left, top, width, height, 9, "#10203C", opacity=.8)
            + rect(left, top, width, height, 9, stroke="var(--gold)", stroke_width=1.2))


def heap(width, height):
    """A mound of gold with a few stones in it, standing on its origin."""
    half = width / 2
    mound = (f"M{-half} 0Q{-half * .8:g} {-height * .5:g} {-half * .5:g} {-height * .6:g}Q0 {-height * 1.4:g} "
             f"{half * .5:g} {-height * .6:g}Q{half * .8:g} {-height * .5:g} {half} 0z")
    lying = inked(oval(0, 1.6, 6.5, 3.2), "#E89A1E", 1) + inked(oval(0, 0, 6.5, 3.2), "#FFE27A", 1)
    count = round(width / 7)
    shares = [2 * (index + .5) / count - 1 for index in range(count)]
    coins = [(share * (half - 6), -4 - (height - 6) * (1 - share * share) * (index * .618 % 1))
             for index, share in enumerate(shares)]
    return (solid(mound, GOLD, 3, width=2) + scatter(lying, *sorted(coins, key=lambda place: place[1]))
            + finish.brilliant(-half * .55, -height * .4, 8, finish.RUBY, -18)
            + finish.brilliant(half * .6, -height * .35, 7, finish.TEAL, 14)
            + at(half * .3, -height * .6, props.coin(), scale=.75))


def around_origin(width, height, *body):
    """A cel whose middle is the origin of the drawing."""
    return cel(width, height, group(*body, x=width / 2, y=height / 2))


def dancing_letters(text, size, fill, period, hop=7, **properties):
    """A word through which a wave runs for ever; a negative `hop` makes it sag."""
    wave = keys((0, 0), (period * .14, hop, "out"), (period * .42, 0, "bounceOut"))
    return layer([layer(letter, x=x * SPACING, y=wave, repeat=period, delay=period * .05 * index)
                  for index, (letter, x) in enumerate(letters(text, size, fill))], **properties)


def swaying(content, period, **ranges):
    """The content moving to and fro for ever: each property is a pair of its two ends."""
    return layer(content, repeat=period, **{name: sway(period, *ends) for name, ends in ranges.items()})
