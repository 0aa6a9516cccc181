"""How a treasure is shown in detail: in a frame, before the place where it was found.

Everything is drawn around the middle of the frame's window.
"""

from art.cast.pen import INK, at, box, clipped, flat, glow, line, oval, pair
from art.world import backdrops

from .finish import GOLD, IVORY, PINK, RUBY, TEAL, VIOLET, WOOD, Tones, bead, gem, gleam, polished

WINDOW = (233, 180)
_LEFT, _TOP = -WINDOW[0] / 2, -WINDOW[1] / 2
_LACQUER = Tones("#FF7C60", "#D8302C", "#9C1C28")
_VELVET = VIOLET._replace(base="#8444D0")
_HORIZON_CROP = 76
# By category: the backdrop, and the dusk that falls over it so that the treasure stands out.
_PLACES = {
    1: (backdrops.harbour, "#14508C"), 2: (backdrops.harbour, "#0C5C74"), 3: (backdrops.harbour, "#141858"),
    4: (backdrops.beach, "#0C5C88"), 5: (backdrops.jungle, "#0C4C54"), 6: (backdrops.jungle, "#2C2048"),
    7: (backdrops.frozen_bay, "#142060"), 8: (backdrops.frozen_bay, "#181444"), 9: (backdrops.volcano, "#28102C"),
    10: (backdrops.volcano, "#480C30"), 901: (backdrops.festival, "#2C1458"), 902: (backdrops.festival, "#101448"),
}


def _around_window(margin, radius=0):
    return box(_LEFT - margin, _TOP - margin, WINDOW[0] + 2 * margin, WINDOW[1] + 2 * margin, radius)


def in_window(*pieces):
    return clipped(_around_window(1), *pieces)


def scenery(category):
    backdrop, dusk = _PLACES[category]
    scale = WINDOW[0] / backdrops.BACKDROP[0]
    return (at(_LEFT, _TOP - _HORIZON_CROP * scale, backdrop(), scale=scale) + flat(_around_window(1), dusk, 0.5)
            + glow(0, -10, 104, "#FFF4C8", 0.8))


def cushion():
    return (polished("M-56 78H56L62 96H-62z", GOLD, depth=1)
            + polished("M-66 66Q-30 54 0 55T66 66Q70 74 64 80Q0 90-64 80Q-70 74-66 66z", _VELVET,
                       line("M-66 70Q0 82 66 70", GOLD.base, 2), flat(oval(0, 65, 36, 6), INK, 0.3), width=2)
            + pair(polished("M-67 70l-7 15h11z", GOLD, depth=1, width=1.6), bead(-67, 69, 3.5, GOLD, 1.6)))


def _moulding(tones):
    middle = _around_window(7, 5)
    return (line(_around_window(-2), INK, 5, 0.3) + line(middle, INK, 20) + line(middle, tones.dark, 15.5)
            + at(-0.8, -1, line(middle, tones.base, 10)) + line(_around_window(11, 8), tones.light, 1.8)
            + line(_around_window(1.5, 1), INK, 5.5) + line(_around_window(1.5, 1), GOLD.light, 2.2))


def _corners(piece):
    top = pair(at(_LEFT - 7, _TOP - 7, piece))
    return top + at(0, 0, top, turn=180)


def plain_frame():
    bracket = (polished("M-9-9H26Q30 0 22 8H8V22Q0 30-9 26z", GOLD, depth=1.5, width=2.2)
               + bead(0, 0, 4, GOLD, 1.4) + flat(oval(18, -1, 1.6) + oval(-1, 18, 1.6), INK))
    crest = (polished("M-34 8Q-34-8-18-8Q0-28 18-8Q34-8 34 8Q0 14-34 8z", GOLD, depth=2) + bead(0, -3, 7, TEAL)
             + pair(flat(oval(-22, 2, 1.8), INK)))
    return _moulding(WOOD) + _corners(bracket) + at(0, _TOP - 9, crest)


def _jewelled_frame(tones, stone):
    scroll = polished("M0 0C10-18 30-14 38-4Q48-10 54 0Q42 12 28 5Q14 14 0 0z", GOLD,
                      line("M12-2Q24-8 32-1", GOLD.dark, 1.8), depth=1.5, width=2)
    corner = (scroll + at(0, 0, scroll, turn=90) + bead(0, 0, 12, GOLD) + gem(0, 0, 8, stone, 1.6))
    wing = polished("M0 8H-50Q-68 4-74-12Q-60-8-52-10Q-58-16-58-23Q-34-12-14-16z", GOLD,
                    line("M-52-10Q-38-2-22-4M-56 1Q-42 5-28 3", GOLD.dark, 1.8), depth=2)
    crown = (polished("M-21 10L-27-20L-12-10L0-27L12-10L27-20L21 10Q0 15-21 10z", GOLD, gleam("M-20-9L-17 5", 2),
                      depth=2)
             + pair(bead(-27, -21, 4, IVORY, 1.6)) + bead(0, -27, 4.5, IVORY, 1.6) + gem(0, 0, 9, stone))
    studs = pair(*(bead(_LEFT - 8, y, 3.6, IVORY, 1.4) for y in (-24, 24)), gem(_LEFT - 8, 0, 7, TEAL, 1.6),
                 *(bead(x, 8 - _TOP, 3.6, IVORY, 1.4) for x in (-52, -26))) + gem(0, 8 - _TOP, 8, stone)
    # In the shortest window the status bar begins 21 above the opening.
    crest = at(0, _TOP - 1, pair(wing), scale=.8) + at(0, _TOP + 1, crown, scale=.66)
    return _moulding(tones) + studs + _corners(corner) + crest


def rare_frame():
    return _jewelled_frame(GOLD, RUBY)


def event_frame():
    return _jewelled_frame(_LACQUER, PINK)
