"""What normal treasures are made of. A material is more than a colour: each has a grain of its own."""

import random
from dataclasses import dataclass

from art.cast.pen import at, flat, glow, line, oval, scatter, sparkle

from .finish import (BLUE, COPPER, CORAL, GOLD, ICE, IVORY, JADE, LEAF, PINK, RED, RUBY, STEEL, TEAL, VIOLET, WOOD,
                     Tones, bead, gem, polished, polygon, turned)


@dataclass(frozen=True)
class Material:
    tones: Tones
    grain: str  # covers the whole drawing, and shows on every part made of the material
    trim: Tones  # of bands and mounts
    stone: Tones
    cut: bool = True  # whether its stones have facets

    def body(self, path, *inside, depth=3):
        return polished(path, self.tones, self.grain, *inside, depth=depth)

    def round_body(self, path, *inside):
        return turned(path, self.tones, self.grain, *inside)

    def mount(self, path):
        return polished(path, self.trim, depth=1.5, width=2.2)

    def jewel(self, x, y, radius):
        return (gem if self.cut else bead)(x, y, radius, self.stone)

    def engraved(self, path, width=2.4):
        return at(0.9, 1.2, line(path, self.tones.light, width)) + line(path, self.tones.dark, width)


def _strewn(piece, pitch, seed=1):
    """Copies of a piece in several sizes, about `pitch` apart."""
    chance, slack = random.Random(seed), pitch // 3
    return scatter(piece, *((x + chance.randint(-slack, slack), y + chance.randint(-slack, slack),
                             chance.randint(6, 12) / 10)
                            for x in range(-56, 64, pitch) for y in range(-56, 64, pitch)))


def _facets(tones, pitch, strength):
    """Triangles that catch the light differently."""
    chance, slack, steps = random.Random(4), pitch / 3, range(-3, 4)
    mesh = {(i, j): (i * pitch + chance.uniform(-slack, slack), j * pitch + chance.uniform(-slack, slack))
            for i in steps for j in steps}
    triangles = [polygon(mesh[i, j], mesh[corner], mesh[i + 1, j + 1])
                 for i in steps[:-1] for j in steps[:-1] for corner in ((i + 1, j), (i, j + 1))]
    return ("".join(flat(triangle, chance.choice(tones), strength) for triangle in triangles)
            + line("".join(triangles), "#FFF", 0.8, 0.45))


def _reflections(strength):
    return flat("M-70 30L30-70H52L-70 52zM-70 60L60-70H67L-70 67zM-20 90L90-20V-8L-8 90z", "#FFF", strength)


_WOOD_GRAIN = (line("".join(f"M{x}-70q7 22 0 44t2 46t-2 50" for x in range(-60, 64, 11)), WOOD.dark, 1.3, 0.45)
               + _strewn(line(oval(0, 0, 2.5, 5), WOOD.dark, 1.4, 0.6), 44))
_HAMMER_MARKS = _strewn(flat(oval(0, 0, 4.5), COPPER.dark, 0.2) + line("M-3 4q5 2 7-3", COPPER.light, 1.2, 0.7), 15)
_VERDIGRIS = glow(40, 40, 34, "#4CD0B0", 0.9) + glow(-38, 34, 20, "#4CD0B0", 0.7)
_BUBBLES = _strewn(line(oval(0, 0, 3), "#FFF", 1.1, 0.85), 24)
_PORES = _strewn(flat(oval(0, 0, 2.3), CORAL.dark, 0.55) + flat(oval(5, 4, 1.3), "#FFF", 0.8), 12)
_FLECKS = _strewn(flat("M-5 2Q-2-5 5-3Q3 4-5 2z", "#8C3C08", 0.5) + line(oval(9, 9, 1.8), "#FFF4B0", 1), 27)
_VEINS = "M-70-20Q-40-44-18-22T30-30T70-44M-70 26Q-44 4-20 22T24 14T70 20M-50 62Q-20 36 6 50T60 44"
_STRIPES = "".join(f"M{x} 70q50-50 70-140h13q-20 90-70 140z" for x in range(-140, 70, 28))
_NACRE = (glow(-30, 10, 40, "#FFB4DC") + glow(30, -20, 40, "#A0ECFF") + glow(16, 40, 36, "#C8B0FF")
          + glow(-14, -30, 26, "#FFFFFF", 1))

MATERIALS = {
    "wooden": Material(WOOD, _WOOD_GRAIN, Tones("#FFF0CC", "#F0CC90", "#C89858"), RED, cut=False),
    "copper": Material(COPPER, _HAMMER_MARKS + _VERDIGRIS + _reflections(0.3), COPPER._replace(base="#FFAC74"),
                       TEAL, cut=False),
    "glass": Material(Tones("#F0FFFC", "#A8F0E4", "#54C0C8"), _BUBBLES + _reflections(0.6),
                      Tones("#FFFFFF", "#DCFCF8", "#90D8DC"), BLUE, cut=False),
    "coral": Material(CORAL, _PORES, IVORY, TEAL, cut=False),
    "amber": Material(Tones("#FFC848", "#F58E14", "#B44C08"), glow(6, 10, 48, "#FFF06C", 1) + _FLECKS
                      + _reflections(0.22), Tones("#FFFAD0", "#FFDC70", "#F0A830"), LEAF, cut=False),
    "jade": Material(JADE, line(_VEINS, "#E4FFEC", 8, 0.25) + line(_VEINS, "#E4FFEC", 1.6, 0.6), GOLD, RUBY, cut=False),
    "ice": Material(ICE, _facets(ICE, 32, 0.5) + _strewn(sparkle(0, 0, 5), 36), Tones("#FFFFFF", "#F4FCFF", "#B8E0F8"),
                    BLUE),
    "silver": Material(Tones("#FFFFFF", "#C4CEDC", "#707E98"), _reflections(0.6), STEEL, VIOLET),
    "ruby": Material(RUBY, _facets(RUBY, 23, 0.6), GOLD, ICE),
    "golden": Material(GOLD, _reflections(0.45), GOLD, RUBY),
    "candy": Material(Tones("#FFFFFF", "#FFF6F4", "#FFD4DC"), flat(_STRIPES, "#FF5484", 0.9) + _reflections(0.25),
                      Tones("#DCFFF0", "#84ECC4", "#3CB89C"), GOLD, cut=False),
    "pearl": Material(Tones("#FFFFFF", "#FAF2FA", "#C8BCE0"), _NACRE, GOLD, PINK, cut=False),
}
