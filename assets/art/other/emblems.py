"""The small things that stand for the menu's entries, each about 40 across, around its origin."""

from art.cast.pen import GOLD, INK, RED, STEEL, WHITE, at, box, dotted, flat, inked, line, oval, pair, solid, star, tube

PAPER = "#FFF3D6"


def _shape(path, colour, inside=""):
    return solid(path, colour, 2, inside, 1.8)


def _writing(x, y, width, lines):
    return line("".join(f"M{x} {y + 5 * row}h{width}" for row in range(lines)), INK, 1.3, .55)


def gift(colour=RED):
    band = flat(box(-3.5, -20, 7, 40), GOLD)
    return (_shape(box(-14, -3, 28, 20, 2), colour, band) + _shape(box(-17, -10, 34, 9, 2), colour, band)
            + pair(inked("M0-10C4-22 16-21 12-13Q9-10 0-10z", GOLD, 1.8)) + inked(oval(0, -11, 3), GOLD, 1.6))


def ticket():
    stub = dotted("M8-11V11", INK, 1.2) + inked(star(-4, 0, 7.5), RED, 1.2)
    return at(0, 0, _shape("M-19-11H19V-4a4 4 0 0 0 0 8V11H-19V4a4 4 0 0 0 0-8z", GOLD, stub), turn=-16)


def letter():
    folds = line("M-17-12L0 3L17-12M-17 12L-5-1M17 12L5-1", INK, 1.4)
    return at(0, 0, _shape(box(-17, -12, 34, 24, 2), WHITE, folds), inked(oval(0, 3, 4.5), RED, 1.4), turn=-8)


def phone():
    screen = inked(box(-8, -13, 16, 23, 1), "#9BE6FF", 1) + inked(star(0, -1, 7), GOLD, 1.1)
    return at(0, 0, _shape(box(-11, -18, 22, 36, 4), "#44709F", screen), flat(oval(0, 13.6, 1.7), WHITE), turn=10)


def book():
    page = _shape("M0-9Q8-16 17-12V10Q8 7 0 13z", PAPER, _writing(4, -6, 9, 3))
    return inked("M-20-9H20V14H4Q0 18-4 14H-20z", RED, 1.8) + pair(page)


def chart():
    route = dotted("M-12 8Q-8-8 0 2T8-3", INK, 1.6) + line("M7-9l7 7M14-9l-7 7", RED, 2.8)
    return _shape("M-18-11L-6-15L6-11L18-15V11L6 15L-6 11L-18 15z", PAPER, flat(box(-6, -20, 12, 40), INK, .12) + route)


def quill():
    feather = _shape("M-3 3Q-5-16 18-19Q16-2-3 3z", WHITE, line("M-3 3L13-14M5-5h6M8-9v-6", INK, 1.1, .6))
    return line("M-7 8L0 0", INK, 2.2) + feather + _shape("M-12 5H-2V8Q4 9 3 17H-17Q-18 9-12 8z", "#27476E")


def scroll():
    roll = _shape(box(-16, -3.5, 32, 7, 3.5), "#EBD3A0")
    return _shape(box(-12, -14, 24, 28), PAPER, _writing(-7, -5, 14, 3)) + at(0, -14, roll) + at(0, 14, roll)


def scales():
    pan = line("M12-10L6 4M12-10L18 4", INK, 1.2) + inked("M4.5 4H19.5Q12 14 4.5 4z", GOLD, 1.6)
    return (pair(pan) + tube("M0-15V14M-12-10H12", GOLD, 2.2, 1.5) + inked("M-8 17Q0 8 8 17z", GOLD, 1.6)
            + inked(oval(0, -15, 3), GOLD, 1.5))


def purse():
    return (_shape("M-5-8L-10-17Q0-13 10-17L5-8C22 2 19 17 0 17S-22 2-5-8z", "#D89A56") + tube("M-6-8H6", RED, 2, 1.3)
            + inked(oval(0, 6, 6.5), GOLD, 1.4) + flat(star(0, 6, 4), "#B5651A"))


def padlock():
    keyhole = flat(oval(0, 4, 3) + box(-1.3, 4, 2.6, 8, 1), INK)
    return tube("M-8-3V-8a8 8 0 0 1 16 0V-3", STEEL, 3.4, 1.7) + _shape(box(-13, -4, 26, 21, 4), GOLD, keyhole)


def rosette():
    tails = pair(inked("M1 2L5 19L9 14L15 15L9 0z", RED, 1.6))
    return tails + _shape(star(0, -4, 15, 10, .82), GOLD) + inked(star(0, -4, 8), WHITE, 1.3)
