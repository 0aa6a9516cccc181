"""The spears, which stab the holes below. Each points down from y = -74 to 76, and is grander than the one before."""

from art.cast.pen import INK, at, box, flat, glow, inked, line, oval, pair, solid, star

from .finish import (BLUE, COPPER, CORAL, GOLD, ICE, IRON, IVORY, JADE, JET, LEAF, ORANGE, RED, RUBY, STEEL, TEAL,
                     VIOLET, WOOD, Tones, bead, bevelled, gem, gleam, piped, polished, turned)

_ROPE = Tones("#FFF2C8", "#EBCB88", "#B88E4C")


def _shaft(tones, foot=10, half=6, top=-68):
    return turned(box(-half, top, 2 * half, foot - top, 4), tones)


def _bands(tones, *heights, half=10):
    return "".join(turned(box(-half, y, 2 * half, 7, 3.5), tones, width=2) for y in heights)


def bamboo():
    leaf = polished("M0 0Q16-18 42-8Q22 10 0 0z", LEAF, line("M4-1L32-7", LEAF.dark, 1.5), depth=2)
    cane = turned("M-13-66Q0-72 13-66V36Q10 62 0 76Q-10 62-13 36z", LEAF, gleam("M-6-58v14M-6-28v20", 2.5))
    cut = inked("M0 22C18 24 12 58 0 76C-12 58-18 24 0 22z", "#FFF2C0") + flat(oval(0, 42, 5, 12), "#8CA844")
    return (at(8, -38, leaf, turn=-14, scale=0.85) + at(8, -34, leaf, turn=48, scale=0.8)
            + at(-10, -4, leaf, flip=True, turn=30)
            + cane + _bands(LEAF, -40, -4, half=16) + cut)


def driftwood():
    pale = Tones("#FBF0DC", "#DCC6A6", "#A08868")
    limb = polished("M-6-72L10-68Q4-52 10-42L24-56L31-48L11-26Q6-6 9 20H-8Q-14-4-7-24Q-14-46-6-72z", pale,
                    line("M1-62Q-4-46 2-34M-2-14q-3 10 0 18", pale.dark, 1.8), line(oval(2, -25, 2.5, 4), INK, 1.5))
    flint = bevelled("M-9 14L-21 30L-16 42L-17 48L0 76L15 52L15 44L21 32L9 14z", Tones("#DDE6E6", "#9CB0B4", "#64787E"),
                     line("M-21 30L0 40L21 32M-17 48L0 56L15 46", "#FFF", 1.4, 0.6))
    weed = polished("M-8 8C-26 10-22-8-38-12C-38 6-30 20-8 16z", JADE, depth=1.5, width=2)
    return weed + limb + flint + _bands(_ROPE, 2, 8, 14, half=12)


def copper():
    rope = piped("M0-58C34-66 40-36 24-26S22 0 38 0", _ROPE, 4.5, 2)
    head = bevelled("M-5 4V32L-27 16Q-24 54 0 76Q24 54 27 16L5 32V4z", COPPER, gleam("M-20 30Q-16 48-6 61", 2.5))
    return rope + _shaft(WOOD) + head + _bands(COPPER, -72, -6, 1) + _bands(_ROPE, -60, -54, half=8)


def iron():
    head = bevelled("M-5-6V12L-25-2Q-22 22-8 36L-27 28Q-20 58 0 76Q20 58 27 28L8 36Q22 22 25-2L5 12V-6z", IRON,
                    gleam("M-20 38Q-14 55-4 66M-20 8q3 10 8 16", 2.2))
    return (piped(oval(0, -60, 10), IRON, 5.5) + _shaft(IRON, 0, top=-50) + head + _bands(RED, -40, -33, -26, half=9)
            + _bands(STEEL, -10, half=11))


def coral():
    twigs = "M0 12V-68M0-26Q-20-28-22-50M-17-35L-31-36M0-42Q18-44 19-64M15-50l13-1M0-8Q22-8 26-28"
    head = bevelled("M0 8Q-14 12-26 4Q-28 18-19 26L-26 32Q-16 58 0 76Q16 58 26 32L19 26Q28 18 26 4Q14 12 0 8z", CORAL,
                    *(flat(oval(x, y, 2.2), "#FFF", 0.8) for x, y in ((-12, 36), (-6, 48), (8, 40), (5, 55), (14, 32))))
    return piped(twigs, CORAL, 9) + head + bead(0, 16, 9, IVORY)


def icicle():
    shard = bevelled("M0 0L-9-14L0-38L9-14z", ICE)
    spike = bevelled("M-23-16L-21 14L-15 8L-11 44L-7 38L0 77L10 30L14 36L23-16z", ICE, gleam("M-13-6L-5 30"))
    snow = polished("M-27-14Q-30-26-14-26H14Q30-26 27-14Q24-6 18-12Q12 2 5-10Q-2-2-8-11Q-16 0-20-11Q-25-8-27-14z",
                    Tones("#FFFFFF", "#FFFFFF", "#C8ECFF"), depth=1.5)
    return (_shaft(BLUE, -20, top=-56) + pair(at(-10, -18, shard, turn=-48, scale=0.9)) + spike + snow
            + at(0, -46, shard, scale=0.8) + gem(0, -20, 8, BLUE))


def _trident(tones, grip, stone):
    prong = "M0 4C-22 0-36 12-32 44L-39 40Q-37 58-26 68Q-17 56-16 41L-23 44C-25 22-16 16 0 18z"
    middle = bevelled("M-5 10V48L-13 44Q-10 64 0 77Q10 64 13 44L5 48V10z", tones)
    return at(0, -3, _shaft(grip, top=-62), pair(polished(prong, tones, gleam("M-28 30Q-28 14-16 10", 2), depth=1.5)),
              middle, _bands(tones, -12, -56), bead(0, -63, 8, tones), gem(0, 9, 11, stone))


def silver_trident():
    return _trident(STEEL, BLUE, TEAL)


def golden_trident():
    wing = polished("M-4-2Q-30 0-40-28Q-30-26-24-22Q-28-30-26-38Q-12-28-4-16z", GOLD, depth=1.5)
    return pair(wing) + _trident(GOLD, GOLD, RUBY) + _bands(RUBY, -44, -37, half=8)


def obsidian():
    cracks = "M0 4L-6 22L3 34L-3 48L0 66M-6 22L-17 26M3 34L14 28"
    head = bevelled("M-8-4L-28-12L-22 12L-29 24L-16 46L0 77L17 48L28 22L21 10L28-12L8-4z", JET,
                    glow(0, 32, 30, "#FF3C1C"), line(cracks, "#FF5A24", 5), line(cracks, "#FFE27A", 2),
                    gleam("M-22-5L-17 11L-23 24", 2, 0.7))
    return (_shaft(JET) + _bands(RED, -46, -39, -32, half=8) + head + gem(0, -6, 10, ORANGE)
            + bevelled("M0-77L11-63L0-52L-11-63z", RUBY))


def jade():
    moon = polished("M-4 6L-18 4Q-20-8-12-20C-52-8-52 36-18 48Q-24 34-18 22L-4 20z", JADE,
                    gleam("M-28-4Q-42 12-33 30", 2.5), depth=2)
    tassel = piped("M4-52Q22-54 26-42", RED, 2.5, 1.8) + polished("M26-42Q40-30 42-12L22-10Q20-28 26-42z", RED, depth=2)
    return (tassel + bead(26, -42, 5, GOLD) + _shaft(RED, 30) + moon
            + polished("M4 4Q22 8 32-4Q32 22 4 22z", JADE, depth=2)
            + bevelled("M-6 26L-15 44L0 77L15 44L6 26z", JADE) + _bands(GOLD, -4, 23, -58) + gem(0, 13, 10, GOLD)
            + bead(0, -66, 9, JADE))


def narwhal():
    hide = Tones("#C4E6FF", "#6CB0EC", "#3C74C4")
    twist = line("".join(f"M-16 {y}Q0 {y + 2} 16 {y + 14}" for y in range(-12, 60, 12)), "#C09A60", 2.6)
    fins = pair(polished("M0-54Q-14-50-20-66Q-8-72 0-63zM-20-30Q-34-32-38-46Q-24-48-16-40z", hide, depth=1.5))
    body = polished("M0-60C8-50 26-44 26-22C26 4-26 4-26-22C-26-44-8-50 0-60z", hide,
                    *(flat(oval(x, y, 2.3), "#FFF", 0.7) for x, y in ((-6, -42), (5, -47), (8, -37))))
    face = pair(flat(oval(-13, -22, 4), INK), flat(oval(-14, -23.5, 1.4), "#FFF"), flat(oval(-19, -15, 4), "#FF9CB4"),
                line("M0-16q-3 3-6 0", INK, 1.8))
    return fins + turned("M-9-8L-1 77H1L9-8z", IVORY, twist) + body + face + _bands(GOLD, -7, half=11)


def ruby():
    pennant = polished("M4-54C16-62 22-48 38-56L32-44L42-36C26-28 18-42 4-36z", RUBY, depth=2)
    wing = polished("M0-18Q-20-14-36-34Q-42-16-32-8Q-40-6-40 0Q-24 14 0 6z", GOLD,
                    line("M-32-8Q-22-2-12-4", GOLD.dark, 2), depth=2)
    stone = bevelled("M-12-2L-25 22L0 77L25 22L12-2z", RUBY, flat("M0 4L-12 24L0 62L12 24z", "#FF6478"),
                     flat("M0 4L-12 24L0 30z", "#FFF", 0.75),
                     line("M-25 22L-12 24L0 62L12 24L25 22M0 4L12 24", "#FFD8DC", 1.3))
    return (pennant + _shaft(GOLD) + stone + pair(wing) + gem(0, -6, 11, RUBY) + _bands(GOLD, -58)
            + gem(0, -66, 10, RUBY))


def comet():
    tail = solid("M-24 26C-36-4-26-30-32-52Q-18-42-14-30C-14-50-6-62 0-77C6-62 14-50 14-34Q20-48 32-56"
                 "C26-30 36-4 24 26z", VIOLET.base, 2, glow(0, 14, 62, "#FF9CF0", 1)
                 + flat("M-14 20Q-18-6-12-20L-6-8L0-48L7-10L13-24Q18-6 14 20z", "#B8F4FF")
                 + flat(star(-22, -20, 4.5) + star(22, -28, 4) + star(2, -56, 3), "#FFF"))
    return (tail + bevelled("M-19 30L0 77L19 30z", VIOLET, gleam("M-9 44L-3 60", 2))
            + at(0, 20, polished(star(0, 0, 30, waist=0.54), GOLD), gem(0, 0, 10, VIOLET), turn=180))


SPEARS = (bamboo, driftwood, copper, iron, coral, icicle, silver_trident, obsidian, jade, narwhal, golden_trident,
          ruby, comet)
