"""The gacha's backgrounds, each drawn from its top left corner."""

from art.cast.pen import INK, at, box, clipped, flat, glow, line, mix, oval, rays, scatter, sparkle, star, wash
from art.world import nature, props
from art.world.nature import cloud, sprinkle, starry

VIEW = (320, 575)
BEACH = (320, 1138)
_WHOLE = box(0, 0, 320, 610)


def beach():
    """The barrel's foot stands 190 above the lower edge; the rest of the height is for the camera to climb."""
    shore = "M-10 868Q50 852 110 866T220 866T330 858V1140H-10z"
    return (wash(box(0, 0, 320, 810), "#2380DC", "#2F9FE6", "#7FD2F5", "#FFF3D0") + rays(160, 780, 420, "#FFF", .6, 18)
            + scatter(cloud(), (60, 120, 1.2), (270, 230, -1.3), (90, 350), (250, 470, .9), (40, 560, -1.1),
                      (290, 650, .9), (20, 690, .7), (250, 790, -.8))
            + wash(box(0, 796, 320, 90), "#1E96CC", "#5FE0D8") + sprinkle(nature.ripple(), 14, (0, 802, 320, 50))
            + at(268, 812, props.ship(), scale=.42, flip=True)
            + line(shore, "#FFF", 10, .8) + wash(shore, "#FCE7B0", "#E8BF78")
            + sprinkle(flat(oval(0, 0, 3.5, 2.2) + oval(8, 3, 2, 1.4), "#B98A4A", .6), 36, (0, 880, 320, 250), 6)
            + scatter(nature.palm(), (6, 890, 1.6), (326, 884, -1.35)) + flat(oval(160, 948, 108, 18), INK, .25)
            + scatter(props.hoard(), (30, 950, 1.05), (296, 944, -.95)) + at(46, 1004, nature.starfish(), scale=1.2)
            + at(270, 1050, nature.crab(), scale=1.1) + at(70, 1100, nature.rock("#C9B08A"), scale=1.2))


def sky():
    return (wash(_WHOLE, "#1F78D8", "#3FAAEC", "#BDEBFA") + rays(240, 150, 420, "#FFF", .4)
            + glow(240, 150, 90, "#FFFBD0", 1) + flat(oval(240, 150, 20), "#FFFEF0")
            + at(0, 0, scatter(cloud(), (60, 230, .5), (260, 330, -.6), (120, 100, .4)), opacity=.6)
            + scatter(cloud("#EAF7FE"), (60, 450, 1.3), (260, 460, -1.4), (160, 480, 1.2))
            + flat(box(0, 450, 320, 130), "#DDF1FB")
            + scatter(cloud(), (50, 520, -1.6), (270, 530, 1.6), (150, 585, 2.2)))


def _earth(y, radius):
    """Its top is at y."""
    globe = oval(160, y + radius, radius)
    isle = "M-30 0q6-12 22-8q12-8 24 0q16 0 14 10q-12 10-28 5q-22 6-32-7z"
    land = scatter(line(isle, "#F7DC9C", 4) + flat(isle, "#55B947"), (100, y + 44), (214, y + 66, -1.3),
                   (120, y + 124, 1.7), (240, y + 150))
    weather = scatter(cloud(), (176, y + 28, .45), (66, y + 90, -.6), (190, y + 116, .6))
    return ("".join(line(globe, "#8CE4FF", width, .16) for width in (46, 30, 16))
            + clipped(globe, wash(box(0, y, 320, 240), "#5FD0F0", "#1F78D8", "#16489A"), land, weather)
            + line(globe, "#EFFFFF", 3))


def stratosphere():
    aurora = "".join(wash(path, (.2, colour, 0), (.75, colour, .55), (1, colour, 0)) for path, colour in (
        ("M0 130Q70 90 150 140T320 110V230Q240 290 150 240T0 250z", "#5FFFC0"),
        ("M0 230Q90 260 180 210T320 220V310Q260 270 180 310T0 320z", "#FF8CE0")))
    return (wash(_WHOLE, "#101650", "#2A3A9A", "#7A58C8", (.7, "#FFB088"), (1, "#FFB088")) + starry((0, 0, 320, 300))
            + aurora + glow(236, 412, 110, "#FFF3B0", 1) + _earth(404, 620) + sparkle(236, 406, 34))


def space():
    return (wash(_WHOLE, "#070620", "#160E48", "#0C1A50") + glow(70, 200, 170, "#A040E0", .5)
            + glow(270, 330, 150, "#2080F0", .5) + glow(230, 90, 100, "#FF5FA8", .35) + starry((0, 0, 320, 575))
            + sprinkle(flat(oval(0, 0, .8), "#CFE0FF"), 160, (0, 0, 320, 575), 9) + _earth(410, 170))


def finale(*colours):
    """A wash from the edge's colour to the middle's, strewn with stars."""
    edge, *_, middle = colours
    return (wash(_WHOLE, *colours, *colours[-2::-1]) + glow(160, 290, 200, mix(middle, "#FFFFFF", .5))
            + sprinkle(flat(star(0, 0, 10), "#FFF", .16), 34, (0, 0, 320, 600), 4)
            + sprinkle(flat(oval(0, 0, 18), mix(edge, "#FFFFFF", .6), .12), 20, (0, 0, 320, 600), 7))


def streaks():
    """Lines of speed, 320 x 480, which can be stacked."""
    return sprinkle(flat("M0-46L1.6 20L0 46L-1.6 20z", "#FFF", .7), 26, (0, 52, 320, 376), 11)


def star_field():
    return starry((0, 8, 320, 464))


def focus_lines():
    """Spikes that point at the middle of 320 x 480."""
    return "".join(at(160, 240, flat(f"M0 {-105 - i * 37 % 60}L{3 + i % 4} -300H{-3 - i % 3}z", "#FFF", .85),
                      turn=i * 7.5)
                   for i in range(48))


def fairy_dust():
    """Soft specks of colour, 320 x 480, which can be stacked."""
    return "".join(sprinkle(glow(0, 0, 11, colour, .9) + sparkle(0, 0, 4), 8, (0, 14, 320, 452), seed)
                   for seed, colour in enumerate(("#FFE066", "#7DEBFF", "#FF9AD8")))


def rainbow():
    """A halo, 225 in radius."""
    colours = ("#FF4A5A", "#FF9A2E", "#FFE84A", "#5FE06A", "#4AC8FF", "#8A6AFF")
    return f'<g filter="url(#soft)">{"".join(line(oval(0, 0, 212 - 13 * i), c, 14) for i, c in enumerate(colours))}</g>'
