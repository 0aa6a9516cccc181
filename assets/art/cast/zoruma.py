"""Captain Zoruma, in parts and moods, so that any screen can pose him."""

from .pen import GOLD, INK, RED, WHITE, at, box, clipped, flat, inked, line, oval, pair, solid, sparkle, star, tube

SKIN = "#FFD0A0"
BEARD = "#EE7A2B"
NAVY = "#2B4C86"
MOUTH = "#7A1F24"
MOODS = ("idle", "nervous", "shocked", "flying", "dizzy", "laughing")


def skull(colour=WHITE, socket=INK):
    """The crew's emblem, about 36 wide, around its centre."""
    bone = (line("M-14-8L14 11", colour, 4) + flat(oval(-16, -6.5, 2.8) + oval(-13.5, -10.5, 2.8), colour)
            + flat(oval(16, 9.5, 2.8) + oval(13.5, 13.5, 2.8), colour))
    cranium = "M-11-2a11 10.5 0 1 1 22 0q0 5-5 7v5q-6 3-12 0v-5q-5-2-5-7z"
    return (pair(bone) + flat(cranium, colour) + line(cranium, socket, 1.3)
            + flat(oval(-4.5, -1.5, 3, 3.4) + oval(4.5, -1.5, 3, 3.4) + "M0 2l2 3h-4z", socket)
            + line("M-2 8v3M2 8v3", socket, 1))


def hat(colour=NAVY):
    """Drawn where it sits on the head, whose origin is the middle of the face."""
    crest = "M-86-33C-86-54-68-54-56-62C-46-86-24-94 0-94S46-86 56-62C68-54 86-54 86-33"
    plume = solid("M34-72C36-96 62-104 86-94q-4 5-11 6q11 2 16 11q-7 2-13 0q7 6 7 15q-12 0-19-6L50-56z", RED, 3,
                  line("M44-68Q56-90 76-90", "#FF9B85", 2))
    trim = line(crest, INK, 17) + line(crest, GOLD, 14)
    return (plume + solid(crest + "C70-24 52-31 36-37Q0-49-36-37C-52-31-70-24-86-33z", colour, 5, trim, 3)
            + at(0, -65, skull(socket=colour), scale=1.05))


def eye(x, y, look=(0, 0), pupil=6.5, size=(11.5, 13), iris="#6B3A1A", white="#FFF"):
    px, py = x + look[0], y + look[1]
    ball = oval(x, y, *size)
    return (flat(ball, white)
            + clipped(ball, flat(oval(x, y - size[1], size[0] * 1.3, 4.5), "#6A7FB0", 0.25),
                      flat(oval(px, py, pupil, pupil * 1.12), iris),
                      flat(oval(px, py, pupil * 0.62, pupil * 0.72), "#1E1008"),
                      flat(oval(px - pupil * 0.35, py - pupil * 0.45, pupil * 0.36), "#FFF"),
                      flat(oval(px + pupil * 0.4, py + pupil * 0.5, pupil * 0.16), "#FFF"))
            + line(ball, INK, 2.2))


def sweat():
    return solid("M0-10Q8 1 6 5A6.3 6.3 0 0 1-6 5Q-8 1 0-10z", "#A5E6FF", 1.5, width=1.8)


def _brows(left, right):
    """Each brow is (lift, tilt); a positive tilt raises its inner end."""
    brow = solid("M-13 1Q-6-9 10-5Q16-2 13 4Q2 0-13 4z", BEARD, 1, width=2)
    return at(-20, -25 - left[0], brow, turn=-left[1]) + at(20, -25 - right[0], brow, turn=right[1], flip=True)


def _eyes(mood):
    spiral = line("M-18-7a2 2 0 0 1 3 2a4 4 0 0 1-8 0a6 6 0 0 1 12-2a8 8 0 0 1-12 9", INK, 2)
    return {
        "idle": eye(-17, -7, (2, 1)) + eye(17, -7, (-2, 1)) + _brows((0, -10), (4, 6)),
        "nervous": eye(-17, -7, (5, 2), 4.6) + eye(17, -7, (5, 2), 4.6) + _brows((1, 22), (1, 22)),
        "shocked": pair(eye(-18, -10, (1, 0), 3, (15, 18))) + _brows((11, 14), (11, 14)),
        "flying": pair(line("M-28-15L-9-7L-28 0", INK, 4)) + _brows((2, 20), (2, 20)),
        "dizzy": pair(inked(oval(-17, -6, 12, 12.5), "#FFF", 2.2), spiral) + _brows((0, 18), (4, 8)),
        "laughing": pair(line("M-28-3Q-18-18-8-3", INK, 4)) + _brows((3, 6), (3, 6)),
    }[mood]


def open_mouth(path, top, bottom):
    """A mouth with upper teeth that end at y = `top` and a tongue at y = `bottom`."""
    teeth = flat(box(-30, top - 20, 60, 20), "#FFF") + flat(box(6, top - 20, 7, 20), GOLD)
    return flat(path, MOUTH) + clipped(path, flat(oval(1, bottom, 12, 8), "#F4777A"), teeth) + line(path, INK, 2.2)


def _mouth(mood):
    if mood == "nervous":
        return inked(box(-17, 23, 34, 14, 6), "#FFF") + line("M-16 31H16M-8 24v12M0 24v12M8 24v12", INK, 1.2)
    if mood == "dizzy":
        return (inked("M-14 26Q0 20 15 26Q12 38 0 34Q-12 40-14 26z", MOUTH)
                + inked("M1 31h11v9a5 5 0 0 1-11 0z", "#F4777A"))
    if mood in ("shocked", "flying"):
        return open_mouth("M-12 22H12Q20 52 0 52T-12 22z", 28, 51)
    depth = 50 if mood == "laughing" else 42
    return open_mouth(f"M-22 20H22Q20 {depth} 0 {depth}T-22 20z", 30, depth)


def head(mood="idle", headgear=None):
    """The head around the middle of its face. `headgear` replaces the hat; "" leaves him in his bandana."""
    ears = pair(solid(oval(-49, 2, 9, 11), SKIN, 2), line("M-52-2q5 1 3 8", "#D98A5C", 2))
    scarf = "M-60-60H60V-16Q0-50-60-16z"
    dots = "".join(oval(x, y, 2.4) for x, y in ((-38, -32), (-22, -43), (0, -42), (22, -43), (38, -32)))
    blush = pair(flat(oval(-33, 8, 9, 6), "#FF7F6E", 0.5))
    face = solid("M-47 0C-50-34-30-54 0-54S50-34 47 0C47 30 24 44 0 44S-47 30-47 0z", SKIN, 4,
                 blush + inked(scarf, RED) + flat(dots, WHITE), 3)
    knot = solid("M-46-22Q-66-28-72-12Q-56-8-46-22Q-64-12-62 4Q-48-4-46-22z", RED, 2, width=2.2)
    beard = solid("M-47 2Q-42 18-28 16H28Q42 18 47 2Q58 18 49 29Q52 44 36 47Q32 60 17 57Q9 66 0 67Q-9 66-17 57"
                  "Q-32 60-36 47Q-52 44-49 29Q-58 18-47 2z", BEARD, 5,
                  pair(line("M-41 27q1 8 7 11M-27 43q2 6 7 7", "#B9501A", 1.8)), 3)
    moustache = pair(solid("M0 11C-12 6-20 18-31 16Q-37 15-39 9C-46 24-28 31-14 26Q-4 23 0 18z", "#FF9A45", 2,
                           width=2.2))
    nose = solid(oval(0, 8, 10.5, 8.5), "#FF9E80", 2, flat(oval(-3.5, 4.5, 3.2, 2), "#FFF", 0.8), 2.2)
    drops = {"nervous": at(44, -16, sweat(), turn=-12), "flying": pair(at(-44, 2, sweat(), turn=70))}.get(mood, "")
    return (knot + ears + tube(oval(54, 18, 6), GOLD, 2.6, 1.4) + face + beard + _mouth(mood) + moustache
            + (hat() if headgear is None else headgear) + _eyes(mood) + nose + drops)


def torso(coat=RED):
    """Around the neck; the shoulders are at (+-40, 14) and the hips at (+-19, 74)."""
    stripes = line("M-40 14Q0 22 40 14M-40 28Q0 36 40 28M-40 42Q0 50 40 42", "#3577C4", 6.5)
    belt = (inked("M-50 54Q0 62 50 54V68Q0 76-50 68z", "#5C3820") + inked(box(-10, 55, 20, 19, 4), GOLD)
            + inked(box(-4, 61, 8, 7, 1), "#5C3820", 1.4))
    flap = solid("M-18-4Q-44-2-48 22Q-56 54-52 82Q-38 88-26 80Q-32 40-18-4z", coat, 3,
                 line("M-18-4Q-32 40-26 80", GOLD, 10) + inked(oval(-39, 44, 2.8) + oval(-40, 60, 2.8), GOLD, 1.2))
    epaulette = (line("M-56 13l-3 9M-50 15l-2 9M-44 15v8", INK, 6)
                 + line("M-56 13l-3 9M-50 15l-2 9M-44 15v8", GOLD, 2.8)
                 + at(-44, 8, solid(oval(0, 0, 15, 7), GOLD, 2, width=2.2), turn=-22))
    shirt = solid("M-30-4H30Q48 40 42 70Q30 84 0 84T-42 70Q-48 40-30-4z", WHITE, 4,
                  stripes + flat(box(-50, 66, 100, 30), NAVY) + belt)
    return shirt + pair(flap, epaulette)


def fist(skin=SKIN):
    """A left hand closed on an edge to its right, around its centre."""
    return solid("M-10-6Q-8-14 2-12H8Q14-10 11-5Q16-1 12 3Q15 8 9 11Q-12 16-10-6z", skin, 2,
                 line("M11-5H3M12 3H4", INK, 1.5), 2.2)


def arm(coat=RED):
    """Hanging from the shoulder, 62 long, with an open hand."""
    hand = solid("M-8 38Q-19 44-16 49Q-13 51-9 48Q-12 61-6 61Q-3 66 1 62Q6 65 8 59Q14 58 9 38z", SKIN, 2,
                 line("M-4 60v-7M3 61v-8", INK, 1.4), 2.2)
    return hand + solid("M-11 0a11 11 0 0 1 22 0L12 34H-12z", coat, 3) + solid(box(-15, 29, 30, 12, 4), GOLD, 2)


def leg():
    """Hanging from the hip, 40 long, with the toe to the left."""
    return (solid(box(-13, -8, 26, 26, 8), NAVY, 3)
            + solid("M-10 18H11L12 39H-22Q-27 27-10 27z", "#5C3820", 2) + solid(box(-15, 12, 30, 10, 3), "#8A5630", 2))


def figure(mood="idle", arms=(25, 25), legs=(0, 0), headgear=None, coat=RED):
    """The whole pirate around his neck: 138 above it, 114 below. Limbs are swung outwards by degrees, left first."""
    def limbs(limb, x, y, angles):
        return at(-x, y, limb, turn=angles[0]) + at(x, y, limb, turn=-angles[1], flip=True)

    return (limbs(leg(), 19, 74, legs) + (limbs(arm(coat), 42, 16, arms) if arms else "") + torso(coat)
            + at(0, -38, head(mood, headgear)))


def pose(mood):
    """The whole pirate acting out a mood."""
    lost_hat = at(4, -24, hat(), turn=9)
    stars = "".join(inked(star(x, y, r), GOLD, 1.6) for x, y, r in ((-70, -104, 10), (72, -44, 8), (-72, -22, 7)))
    return {
        "idle": figure(mood),
        "nervous": figure(mood, (10, 10), (-5, -5)),
        "shocked": figure(mood, (115, 115), (14, 14), lost_hat),
        "flying": figure(mood, (135, 105), (40, 18), lost_hat),
        "dizzy": figure(mood, (50, 14), (16, -4), at(-2, 0, hat(), turn=-9)) + stars,
        "laughing": figure(mood, (120, 35), (8, 8)),
    }[mood]


def holding(mood="idle", headgear=None, coat=RED):
    """The pirate around his neck with his elbows out, ready for a prize at (0, 38) and then `hands`."""
    return pair(solid("M-40 6Q-68 18-70 44Q-66 60-42 54z", coat, 3)) + figure(mood, None, (0, 0), headgear, coat)


def hands(coat=RED):
    sleeve = solid("M-69 38Q-62 32-50 33V56Q-72 60-69 38z", coat, 3) + solid(box(-56, 30, 12, 28, 4), GOLD, 2)
    return pair(sleeve, at(-36, 43, fist()))


def chest(wood="#A9612E"):
    """The prize, 72 by 48 around its centre."""
    bands = pair(inked(box(-27, -30, 9, 60), GOLD, 1.6))
    planks = line("M-36 6H36M-36 14H36M-36-13H36", INK, 1, 0.4)
    return (solid("M-33-2H33L31 23H-31z", wood, 3, planks + bands)
            + solid("M-34-2Q-36-23-22-23H22Q36-23 34-2z", wood, 2, planks + bands)
            + solid(box(-36, -5, 72, 7, 3), GOLD, 1, width=2) + solid("M-8-8H8V5Q0 14-8 5z", GOLD, 1.5, width=2)
            + flat(oval(0, -1, 2.4) + "M-1.2 0h2.4l1 6h-4.4z", INK) + sparkle(23, -17, 7))


def trophy():
    """The prize of an online battle, 72 by 56 around its centre."""
    return (pair(tube("M-19-18H-31Q-33 2-12 4", GOLD, 4)) + solid("M-4 6H4Q4 16 13 19H-13Q-4 16-4 6z", GOLD, 2)
            + solid(box(-18, 18, 36, 9, 2), "#7A4420", 2) + solid("M-22-22H22Q23 10 0 11T-22-22z", GOLD, 5)
            + solid(box(-25, -25, 50, 6, 3), "#FFE27A", 1, width=2) + inked(star(0, -6, 9), RED, 1.4)
            + sparkle(-15, -12, 6))
