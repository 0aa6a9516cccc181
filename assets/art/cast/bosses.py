"""The two bosses, each around the middle of the barrel's lip: 200 above it, 56 below, 150 to either side."""

from .pen import (GOLD, INK, at, clipped, flat, glow, inked, line, mix, oval, pair, solid, sparkle, spine, star,
                  tapered, tube)
from .zoruma import MOUTH, eye, fist, skull

KRAKEN = "#C2509E"
MOODS = ("idle", "attack", "beaten")


def tentacle(points, width=30, colour=KRAKEN):
    """A tentacle through the points, root first, with suckers along its right-hand side."""
    suckers = ""
    for x, y, nx, ny, share in spine(points, 3)[1:-1]:
        half = (width + (5 - width) * share) / 2
        cx, cy = round(x + nx * half * 0.62, 1), round(y + ny * half * 0.62, 1)
        suckers += (flat(oval(cx, cy, round(half * 0.46, 1)), "#FFD9DF")
                    + flat(oval(cx, cy, round(half * 0.2, 1)), "#E88CAB"))
    return solid(tapered(points, width, 5), colour, 3, suckers)


def anchor(colour="#8B99A6"):
    """64 wide and 84 high, around its centre."""
    frame = "M0-28V36M-15-18H15M-26 14Q-22 36 0 36T26 14"
    return (tube(oval(0, -35, 6), colour, 3.5) + tube(frame, colour, 6.5) + line("M-1.5-24V30", "#FFF", 1.6, 0.5)
            + pair(solid("M-29 3L-17 19L-34 21z", colour, 1, width=2.2)))


def _beaten_eyes(x, y):
    return pair(at(-x, y, line("M-10-9L10 9M10-9L-10 9", INK, 4.5)))


def kraken(mood="idle", colour=KRAKEN):
    lift = {"idle": 0, "attack": -34, "beaten": 22}[mood]
    outer = [(-16, -4), (-58, 14), (-96, -2), (-122, -34 + lift / 2), (-116, -82 + lift), (-122, -116 + lift),
             (-140, -116 + lift), (-139, -100 + lift)]
    inner = [(-14, -10), (-54, -6), (-84, -26), (-92, -54), (-76, -62), (-72, -48)]
    under = [(-16, -8), (-20, 26), (-40, 47), (-62, 42)]
    limbs = pair(tentacle(outer, 36, mix(colour, "#402060", 0.2)), tentacle(inner, 32, colour),
                 tentacle(under, 26, colour))
    spots = flat(oval(-52, -104, 7, 9) + oval(-58, -84, 4) + oval(54, -100, 8, 10) + oval(42, -116, 4), "#FFF", 0.25)
    mantle = solid("M-48-34C-84-70-74-152 0-152S84-70 48-34Q66-10 44 6Q0 22-44 6Q-66-10-48-34z", colour, 8, spots, 3)
    glare = (eye(-26, -72, (3, 2), 8, (17, 18), "#E8641E", "#FFF3A8")
             + clipped(oval(-26, -72, 18.5, 19.5), flat("M-48-96H0V-72L-48-88z", mix(colour, INK, 0.25))))
    brow = solid("M-52-96Q-26-96-5-78L-8-70Q-28-84-50-85z", mix(colour, "#20103A", 0.6), 1, width=2)
    eyes = _beaten_eyes(26, -72) if mood == "beaten" else pair(glare, brow)
    jaw = {"idle": "M-36-44Q0-32 36-44Q30-12 0-12T-36-44z", "attack": "M-36-44Q0-48 36-44Q38 2 0 2T-36-44z",
           "beaten": "M-26-18Q-22-46 0-46T26-18Q0-26-26-18z"}[mood]
    teeth = inked("M-40-56V-44l10 14l7-11l8 15l7-13l8 14l8-14l7 13l8-15l7 11l10-14V-56z", "#FFF", 1.4)
    mouth = flat(jaw, MOUTH) + clipped(jaw, flat(oval(0, -6, 18, 12), "#F4777A"), teeth) + line(jaw, INK, 2.6)
    crest = "M-88-116C-62-128-54-186 0-186S62-128 88-116"
    hat = solid(crest + "Q56-106 36-116Q0-128-36-116Q-56-106-88-116z", "#2A2F45", 5,
                line(crest, INK, 16) + line(crest, GOLD, 13), 3) + at(0, -150, anchor(GOLD), scale=0.52)
    tassels = pair(tube("M-86-116v9", GOLD, 2, 1.5), solid("M-89-108h6l3 14h-12z", GOLD, 1, width=1.8))
    return limbs + mantle + mouth + eyes + at(0, 0, tassels, hat, turn=-9 if mood == "beaten" else 0)


def _witch_face(mood, skin):
    lash = line("M-29-10Q-20-21-7-11M-29-10l-6-4", INK, 3.4)
    lid = clipped(oval(-18, -7, 11.5, 12.5), flat("M-32-22H-4V-9Q-19-22-32-8z", "#9A62D8"))
    eyes = pair(eye(-18, -7, (1.5, 1.5), 8, (11.5, 12.5), "#B02A6A"), lid, lash,
                line("M-31-29Q-20-31-8-21", "#176E6A", 3.2))
    mouth = {"idle": "M-16 19Q2 25 19 15Q14 32 1 32Q-11 31-16 19z", "attack": "M-19 16Q0 21 19 16Q16 38 0 38T-19 16z",
             "beaten": "M-11 31Q-8 18 0 18T11 31Q0 27-11 31z"}[mood]
    grin = (flat(mouth, MOUTH) + clipped(mouth, flat("M-20 10H22V20L12 23l-2 6l-3-5H-7l-2 5l-3-6l-8-2z", "#FFF"))
            + line(mouth, "#7A1F5A", 2.6))
    blush = pair(flat(oval(-28, 11, 8, 5), "#FF7FB0", 0.5))
    return (pair(solid("M-38-8L-62-20Q-58 6-38 12z", skin, 2), tube("M-48 10v5", GOLD, 1.5, 1),
                 inked(star(-48, 21, 6), GOLD, 1.4))
            + solid("M-42-10C-44-56 44-56 42-10C42 22 18 43 0 43S-42 22-42-10z", skin, 4, blush, 3)
            + (_beaten_eyes(18, -5) if mood == "beaten" else eyes) + line("M-1 4l4 6l-5 2", "#8A6BA8", 2) + grin)


def witch(mood="idle"):
    skin, hair, robe = "#EBDDF7", "#35C4AE", "#5B3399"
    locks = pair(solid("M0-126C-60-130-66-88-66-66C-66-48-88-50-90-32Q-80-36-76-32C-90-16-78 2-60 2Q-68-8-56-10L0-20z",
                       mix(hair, "#104060", 0.25), 4,
                       line("M-56-84Q-54-50-70-38M-50-50Q-70-26-66-14", "#9FF5E2", 2, 0.6)))
    gown = solid("M-24-38H24Q40 0 54 46l-16-6l-10 12l-14-9L0 54L-14 43l-14 9l-10-12l-16 6Q-40 0-24-38z", robe, 5,
                 inked("M-50-6Q0 2 50-6V4Q0 12-50 4z", "#2A1B52"))
    collar = (pair(solid("M0-22L-40-22L-50-52L-12-40z", "#2A1B52", 2)) + solid(oval(0, -22, 8), GOLD, 1)
              + inked(oval(0, -22, 4.5), "#FF5A9A", 1.2))
    sleeves = pair(solid("M-24-34Q-52-26-88-40Q-92-12-78 2Q-44 2-26-10z", robe, 4,
                         line("M-88-42Q-92-12-78 2", GOLD, 9)))
    power = {"idle": 1, "attack": 1.3, "beaten": 0.7}[mood]
    orb = (glow(0, 0, 34, "#8CFFE0") + solid(oval(0, 0, 15), "#7DF5D4", 4, flat(oval(-5, -6, 4.5, 3), "#FFF"))
           + sparkle(18, -18, 7))
    staff = (solid(tapered([(96, 50), (99, -20), (96, -70), (102, -102)], 7, 10), "#8A5630", 2)
             + at(103, -120, orb, scale=power)
             + tube("M100-100Q82-106 85-124M102-100Q122-104 121-122", "#8A5630", 4, 2))
    flame = (glow(0, -4, 30, "#FF8AD8")
             + solid("M0 14C-20 12-16-8-8-14Q-8-6-4-6Q-6-20 6-28Q4-16 12-8C20 4 12 14 0 14z", "#FF7AD0", 2,
                     flat(oval(0, 5, 6, 8), "#FFE6F8"), 2))
    fringe = solid("M-46-84C-56-130 56-130 46-84Q34-92 28-108Q10-98-8-108Q-28-106-46-84z", hair, 3)
    cone = solid("M-44-122C-34-150-26-186 8-194Q44-200 66-166Q44-178 32-170C30-152 40-140 44-122z", robe, 6,
                 inked("M-50-138Q0-150 50-138V-116H-50z", "#FF7AB8")
                 + flat(star(-6, -168, 6) + star(16, -180, 4) + star(16, -157, 3.5), GOLD),
                 3)
    brim = solid("M-90-104C-70-136 66-140 92-114C70-100 46-116 0-115S-66-94-90-104z", robe, 3, width=3)
    hat = (cone + brim + at(0, -137, solid(oval(0, 0, 11), GOLD, 2, width=2), at(0, -0.5, skull(), scale=0.44))
           + inked(star(68, -158, 8), GOLD, 1.8))
    return (locks + sleeves + gown + collar + staff + at(97, -28, fist(skin), flip=True)
            + at(-94, -30, fist(skin), turn=-70) + at(-102, -64, flame, scale=power)
            + at(0, -76, _witch_face(mood, skin)) + fringe + at(0, 0, hat, turn=-7 if mood == "beaten" else 0))
