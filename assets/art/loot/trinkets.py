"""The shapes of normal treasures. Each is drawn in any material, and fits in 128 by 128 around its origin."""

from art.cast.pen import INK, at, box, flat, inked, line, oval, pair, star

from .finish import around, bead, brilliant, eye, gleam, piped, polar, polygon


def _hoop(x, y, outer, inner):
    """The path of a ring; the hole runs the other way round, so that it stays empty."""
    arc = f"a{inner} {inner} 0 1 1"
    return oval(x, y, outer) + f"M{x - inner} {y}{arc} {2 * inner} 0{arc} {-2 * inner} 0z"


def coin(material):
    tones = material.tones
    milling = line("".join("M{:.1f} {:.1f}h9".format(*polar(54, angle)) for angle in range(20, 170, 12)), INK, 1.4, 0.5)
    bone = material.mount("M-26-4a6 6 0 1 0-6 4a6 6 0 1 0 6 4H26a6 6 0 1 0 6-4a6 6 0 1 0-6-4z")
    bones = pair(at(0, 17, bone, turn=22, scale=0.8))
    skull = (material.mount("M0-28C28-28 28 4 13 8V19Q0 23-13 19V8C-28 4-28-28 0-28z")
             + pair(flat(oval(-8.5, -6, 5.8, 6.5), INK), line("M-4.5 14v6", INK, 1.8)) + flat("M0 2l3.5 6h-7z", INK))
    face = (material.body(oval(0, 0, 54), flat(oval(0, 0, 42), tones.dark, 0.38), material.engraved(oval(0, 0, 42)),
                          around(20, flat(oval(0, -47.5, 1.8), tones.dark)), gleam("M-45-16Q-38-38-16-45", 3.5))
            + bones + at(0, -9, skull, scale=0.95))
    return at(-4, 0, inked(oval(9, 0, 54), tones.dark, 2.5), milling, face, turn=10)


def ring(material):
    stone = (brilliant(0, -36, 32, material.stone) if material.cut
             else bead(0, -35, 23, material.stone, 2.5) + pair(material.mount("M-19-16Q-28-26-24-38Q-16-32-12-20z")))
    return at(0, 0, material.body(_hoop(0, 21, 41, 25), gleam("M-33 18Q-34 36-22 46")),
              material.mount("M-26-22Q0-12 26-22L18-2Q0-8-18-2z"), stone,
              pair(material.jewel(-26, -4, 7.5)), turn=14)


def key(material):
    bow = "M-14-54C-16-78 16-78 14-54C42-64 46-20 16-20Q12-10 0-10T-16-20C-46-20-42-64-14-54z"
    return at(-4, 1, material.body("M4 36H33V47H23V55H33V67H4z", depth=2),
              material.round_body(box(-8, -18, 16, 92, 7)), material.body(bow, material.engraved(oval(0, -39, 17))),
              pair(inked(oval(-25, -38, 3.5), material.tones.dark, 1.6)), material.jewel(0, -39, 12),
              material.mount(box(-14, -13, 28, 9, 4.5)), material.mount(box(-11, 22, 22, 8, 4)), turn=-42)


def goblet(material):
    bowl = material.round_body("M-42-50C-44-8-24 10 0 12C24 10 44-8 42-50z", gleam("M-32-22Q-28-8-18-1"),
                               material.engraved("M-42-36Q0-24 42-36M-30 0Q0 10 30 0"))
    handle = piped("M-40-36C-66-44-62-8-34-8", material.trim, 6)
    return (pair(handle) + material.round_body("M-7 8V32Q-10 46-31 52Q0 64 31 52Q10 46 7 32V8z")
            + material.mount("M-33 50Q0 60 33 50V56Q0 68-33 56z") + bowl + material.mount(oval(0, 24, 14, 7))
            + material.mount(oval(0, -50, 44, 11)) + inked(oval(0, -50, 36, 6), material.tones.dark, 1.6)
            + material.jewel(0, -13, 11) + pair(material.jewel(-24, -18, 5.5)))


def fish(material):
    def fin(path, ribs):
        return material.body(path, material.engraved(ribs, 1.8), depth=2)

    scales = "".join(f"M{x} {y}q10 7 0 14" for x, top in ((-6, -28), (6, -21), (18, -14)) for y in range(top, -top, 14))
    return at(-3, 2, fin("M30 0Q40-30 64-34Q60-12 52 0Q60 12 64 34Q40 30 30 0z", "M40-4L56-24M40 4L56 24"),
              fin("M-24-28Q-10-56 22-48Q16-36 22-18z", "M-8-32L0-44M4-30L11-44"),
              fin("M-10 28Q0 50 20 46Q14 34 18 20z", "M4 32l7 9"),
              material.body("M-60 2C-44-44 18-44 40 0C18 44-44 42-60 2z", material.engraved(scales, 2),
                            material.engraved("M-24-30Q-8 0-24 30"), gleam("M-44-15Q-36-24-26-26"), depth=4),
              material.mount("M-14 8Q4 4 10 16Q0 28-14 8z"), eye(-37, -5, 8.5, (-1, 0)),
              line("M-57 9Q-48 16-41 11", INK, 2.4), turn=14, scale=0.96)


def anchor(material):
    frame = ("M0 64Q-10 54-26 50Q-44 42-48 26L-59 31L-52-4L-24 18L-35 22Q-28 36-9 35V-36H9V35Q28 36 35 22L24 18L52-4"
             "L59 31L48 26Q44 42 26 50Q10 54 0 64z")
    return at(0, 1, material.body(_hoop(0, -47, 17, 7), depth=1.5),
              material.body(frame, material.engraved("M-44 16Q-38 42 0 45Q38 42 44 16", 2), gleam("M-3-12V28", 2.5)),
              material.body(box(-32, -30, 64, 14, 5), depth=2), pair(material.mount(oval(-33, -23, 7, 10))),
              material.jewel(0, -23, 9), material.jewel(0, 46, 7), turn=-10)


def bell(material):
    dome = "M0-44C36-44 30 0 38 20Q42 30 50 36Q0 54-50 36Q-42 30-38 20C-30 0-36-44 0-44z"
    return at(0, 0, material.body(_hoop(0, -48, 15, 6), depth=1.5),
              inked(oval(0, 42, 46, 11), material.tones.dark, 2.5),
              bead(6, 53, 10, material.trim),
              material.round_body(dome, material.engraved("M-34-20Q0-12 34-20M-40 16Q0 28 40 16"),
                                  gleam("M-21-10Q-22 2-25 11", 3.5)),
              material.mount("M-47 30Q0 44 47 30Q55 34 51 41Q0 54-51 41Q-55 34-47 30z"),
              material.mount("M-15-39Q0-52 15-39Q0-34-15-39z"), material.jewel(0, 3, 10), turn=14)


def shell(material):
    notches = [polar(66, angle) for angle in range(-56, 57, 16)]
    edge = "".join(f"A12 12 0 0 1 {x:.1f} {y * 1.25 + 30:.1f}" for x, y in notches[1:])
    ribs = "".join(f"M{x * 0.1:.1f} 44L{x:.1f} {y * 1.25 + 30:.1f}" for x, y in notches[1:-1])
    fan = f"M0 52Q-46 22 {notches[0][0]:.1f} {notches[0][1] * 1.25 + 30:.1f}{edge}Q46 22 0 52z"
    return at(0, 0, material.body("M-30 30H30L26 56Q0 60-26 56z", depth=2),
              material.body(fan, material.engraved(ribs), gleam("M-44-18L-32 2M-30-34L-22-12"), depth=4),
              material.mount(oval(0, 42, 15)), material.jewel(0, 42, 10), turn=-8, scale=1.04)


def five_pointed_star(material):
    shaded = "".join(polygon((0, 0), polar(70, angle), polar(35, angle + 36)) for angle in range(0, 360, 72))
    ridges = line("".join("M0 0L{:.1f} {:.1f}".format(*polar(62, angle)) for angle in range(0, 360, 72)), "#FFF", 1.6,
                  0.7)
    return at(0, 4, material.body(star(0, 0, 62, waist=0.53), flat(shaded, material.tones.dark, 0.45), ridges, depth=2),
              around(5, bead(0, -58, 6, material.trim)), material.mount(oval(0, 0, 17)), material.jewel(0, 0, 12),
              turn=-8)


def crown(material):
    points = ("M-44 38L-56-22Q-38-2-32-2Q-28-8-27-30Q-18-6-13-6Q-6-14 0-44"
              "Q6-14 13-6Q18-6 27-30Q28-8 32-2Q38-2 56-22L44 38z")
    velvet = inked("M-44 10C-52-44 52-44 44 10z", material.stone.dark, 2.5)
    return at(0, 2, velvet, material.body(points, gleam("M-45 0L-40 22")),
              pair(bead(-55, -25, 7, material.trim), bead(-27, -33, 7, material.trim), material.jewel(-28, 17, 6.5)),
              bead(0, -48, 9, material.trim), material.jewel(0, 14, 12.5),
              material.mount("M-46 31Q0 41 46 31Q52 40 45 49Q0 60-45 49Q-52 40-46 31z"),
              *(bead(x, 45.5 - x * x / 380, 3.4, material.stone, 1.3) for x in range(-34, 35, 17)), turn=-7)


SHAPES = {"coin": coin, "ring": ring, "key": key, "goblet": goblet, "fish": fish, "anchor": anchor, "bell": bell,
          "shell": shell, "star": five_pointed_star, "crown": crown}
