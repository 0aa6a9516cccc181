"""The scenery behind a battle, and the props in front of the barrel's foot.

The barrel hides the middle of a backdrop from y = 270 down, so the landmarks stand left and right of the pirate, and
the ground below them only has to look right at the edges and under the barrel's foot.
"""

from art.cast import barrel
from . import nature, props
from art.cast.bosses import tentacle
from .nature import bush, cloud, fern, palm, ripple, rock, sprinkle, starry, tuft
from art.cast.pen import INK, at, box, flat, glow, line, mix, oval, rays, scatter, solid, sparkle, tinted, wash

BACKDROP = (320, 760)
FRONT = (320, 110)
BOSS_FRONT = (320, 160)
_HORIZON = 226
_GROUND = (0, 320, 320, 440)


def _sky(*colours):
    return wash(box(0, 0, 320, _HORIZON + 30), *colours)


def _sea(near, far):
    return wash(box(0, _HORIZON, 320, 120), far, near) + sprinkle(ripple(), 16, (0, _HORIZON + 6, 320, 70))


def _hills(y, colour):
    return flat(f"M0 {y - 26}q26-26 56-4q30-16 56 12q46 14 86 2q30-40 62-18q34-22 60-2V{y + 4}H0z", colour)


def _ground(colour, edge="#FFFFFF"):
    shore = "M-10 284Q40 272 90 288T200 290T330 280V770H-10z"
    patches = sprinkle(flat(oval(0, 0, 34, 7), mix(colour, INK, 0.3), 0.22), 16, _GROUND, 5)
    pebbles = sprinkle(flat(oval(0, 0, 3.5, 2.2) + oval(8, 3, 2, 1.4), mix(colour, INK, 0.4), 0.6), 40, _GROUND, 6)
    return (line(shore, edge, 9, 0.75) + wash(shore, mix(colour, "#FFFFFF", 0.15), mix(colour, INK, 0.1)) + patches
            + pebbles)


def _verges(piece):
    """A piece repeated down both edges of the ground."""
    return scatter(piece, (2, 350, 0.8), (320, 392, -0.9), (-2, 470), (322, 530, -1))


def _summer_sky():
    return (_sky("#2F9FE6", "#7FD2F5", "#E4F8F8") + rays(40, 60, 300, "#FFFFFF", 0.4) + glow(40, 60, 70, "#FFFBD0", 1)
            + scatter(cloud(), (272, 92, 0.95), (20, 140, -0.8), (150, 40, 0.6), (190, 200, -1.1), (310, 190, 0.7))
            + scatter(nature.gull(), (286, 124, 0.9), (258, 138, 0.6), (70, 104, 0.7)))


def beach():
    isles = _hills(_HORIZON, "#8CCFC0")
    return (_summer_sky() + isles + _sea("#5FE0D8", "#1E96CC") + at(160, 246, props.ship(), scale=0.56, flip=True)
            + _ground("#F7DC9C") + scatter(palm(), (14, 300, 1.5), (322, 300, -1.2)) + _verges(rock("#C9B08A")))


def harbour():
    left = (solid("M-10 270V228Q30 212 70 232Q96 244 104 270z", "#7ACB58", 4)
            + at(40, 236, props.lighthouse(), scale=0.98))
    town = (solid("M330 270V186Q280 190 250 222Q224 240 214 270z", "#7ACB58", 4)
            + at(300, 200, props.house("#F08A3C"), scale=0.72)
            + scatter(props.house(), (266, 232, 0.72), (308, 256, -0.85)))
    cobbles = "".join(box(x - row * 19 % 48, y, 44, 14, 7)
                      for row, y in enumerate(range(295, 760, 17)) for x in range(0, 380, 48))
    quay = flat(box(0, 292, 320, 468), "#B4AEA8") + at(0, 1.5, flat(cobbles, "#9C9694")) + flat(cobbles, "#D8D3CA")
    return (_summer_sky() + _hills(_HORIZON, "#9AD6CC") + _sea("#4FD4DC", "#1E96CC")
            + at(160, 240, props.ship(), scale=0.5) + left + town
            + scatter(bush(), (8, 262, 0.7), (72, 262, 0.5), (244, 266, 0.55))
            + line("M-4 271H106M212 271H324", "#FFF", 4, 0.85) + quay + line("M0 292H320", INK, 2.5)
            + _verges(props.crate()))


def jungle():
    vines = (line("M22 0q-8 40 4 70t-4 46M296 0q10 30-2 56t4 40", "#2E7A3A", 3)
             + scatter(at(0, 0, nature.frond(), turn=40, scale=0.36), (22, 50), (25, 78, -1), (25, 104), (297, 44, -1),
                       (293, 66), (297, 90, -1)))
    canopy = scatter(at(0, 0, fern("#3AA24E"), turn=140), (-6, -4, 1.4), (326, -4, -1.4))
    return (_sky("#4FC0D8", "#B4EED0", "#F4FBC0") + rays(160, -20, 340, "#FFFFD0", 0.55)
            + scatter(cloud(shade="#D4F2E4"), (250, 110, 0.8), (70, 90, -0.6)) + _hills(190, "#94D8B4")
            + flat(box(0, 190, 320, 110), "#94D8B4")
            + tinted("#74C49C", 0.9, scatter(palm(), (110, 240, 0.8), (214, 240, -0.9), (300, 200, -0.7)))
            + at(320, 0, _hills(250, "#58B47C"), flip=True) + flat(box(0, 250, 320, 50), "#58B47C")
            + _ground("#86C850", "#3E9E44") + at(34, 262, nature.falls(), scale=1.02)
            + at(278, 264, props.temple(), scale=0.95)
            + scatter(bush(), (104, 280, 0.8), (206, 282, -0.8), (322, 290), (-4, 300)) + sprinkle(tuft(), 50, _GROUND)
            + _verges(fern()) + vines + canopy)


def frozen_bay():
    aurora = "".join(wash(path, (0.3, colour, 0), (0.75, colour, 0.6), (1, colour, 0.15))
                     for path, colour in (("M0 30Q70-10 150 40T320 10V110Q240 170 150 120T0 130z", "#5FFFC0"),
                                          ("M0 100Q90 130 180 80T320 90V160Q260 120 180 160T0 170z", "#D88CFF")))
    snow = sprinkle(flat(oval(0, 0, 2.4), "#FFF", 0.85), 70, (0, 0, 320, 760), 8)
    return (_sky("#16286A", "#2F6AB0", "#A4E4F0") + starry((0, 0, 320, 170)) + aurora
            + tinted("#8CC8EA", 0.65,
                     scatter(nature.iceberg(), (100, 228, 0.7), (170, 228, -0.5), (236, 228, 0.8), (306, 228, -1.1)))
            + _sea("#6FD0EC", "#2F7AB8") + at(28, 256, nature.iceberg(), scale=1.3)
            + at(274, 254, props.wreck(), scale=0.88, flip=True) + at(56, 260, nature.penguin(), scale=0.7)
            + _ground("#E4F4FD") + _verges(nature.pine()) + snow)


def volcano():
    crags = flat("M0 230V170l22-26l20 34l24-14l30 48l50-20l40 22l44-44l22 16l30-50l38 44v50z", "#A8486A")
    embers = sprinkle(glow(0, 0, 6, "#FFB03C") + flat(oval(0, 0, 1.6), "#FFF0A0"), 46, (0, 20, 320, 720), 9)
    cracks = sprinkle(line("M-22 0l12-5l9 7l13-4l10 5M-1 2l-3 8", nature.LAVA, 2.2, 0.9), 22, _GROUND, 4)
    return (_sky("#4A2068", "#D8486A", "#FF9A48", "#FFE08A") + glow(58, 176, 100, "#FFF0A0", 0.9)
            + flat(oval(58, 170, 30), "#FFF3C0")
            + scatter(cloud("#F08078", "#B84A74"), (30, 110, 0.9), (170, 50, -0.8), (130, 170, 0.6)) + crags
            + wash(box(0, _HORIZON, 320, 90), "#FFD84A", "#F2581E")
            + sprinkle(ripple("#FFF6C0", 0.8), 14, (0, 232, 320, 50)) + at(268, 262, nature.volcano(), scale=0.92)
            + at(44, 254, props.rope_bridge(), scale=0.8) + scatter(rock(nature.BASALT), (0, 276, 1.1), (92, 274, -0.9))
            + _ground(nature.BASALT, "#FFD84A") + cracks + _verges(rock("#54384A")) + embers)


def festival():
    return (_sky("#171A54", "#43308E", "#D070A8") + starry((0, 0, 320, 190)) + at(268, 122, nature.moon())
            + at(40, 122, props.firework("#FF8FB8")) + at(86, 178, props.firework("#7DE8FF"), scale=0.55)
            + at(170, 110, props.firework("#FFE066"), scale=1.1) + _hills(_HORIZON, "#4A3488")
            + _sea("#5A4AB0", "#2A2A78") + at(0, -30, _ground("#8A6A9E", "#E8B8E8"))
            + flat(box(0, 738, 320, 22), "#826394") + at(284, 270, props.pagoda(), scale=0.92)
            + at(38, 266, props.stall(), scale=0.95) + at(-10, 44, props.lanterns(340, 22, 9))
            + _verges(bush("#F59AC0")))


def arena():
    def crowd(y, seed):
        heads = "".join(flat(oval(x, y + 6, 8, 7), barrel.SWORD_COLOURS[(x * 7 // 15 + seed) % 4])
                        + solid(oval(x, y - 4, 5.5), "#FFD0A0", 1,
                                flat(box(x - 6, y - 11, 12, 5), barrel.SWORD_COLOURS[(x // 15 + seed) % 4]), 1.2)
                        for x in range(seed * 7 % 15, 330, 15))
        return heads + solid(box(-10, y + 6, 340, 20), "#C58443", 3, width=2)

    flags = "".join(at(x, 186, props.flag(colour), scale=1.3, flip=x > 160)
                    for x, colour in zip((10, 96, 224, 310), barrel.SWORD_COLOURS))
    return (_summer_sky() + flags + solid(box(-10, 172, 340, 120), "#8A5630", 2) + crowd(190, 1) + crowd(214, 2)
            + crowd(238, 3) + at(0, 246, props.bunting(320, 4, 16)) + _ground("#F2D08C", "#8A5630")
            + at(-10, 52, props.bunting(340, 18, 14)) + _verges(props.keg()))


def _swell(y, colour, shift=0):
    crests = f"M{-70 + shift} {y}" + "q26 4 40-20q4 18 24 20" * 7
    return wash(crests + "v90H-70z", colour, mix(colour, "#0E2448", 0.5)) + line(crests, "#D8F4F8", 3, 0.85)


def storm():
    rain = sprinkle(line("M0 0l-7 22", "#CFE8FF", 1.4, 0.45), 90, (0, 0, 330, 760), 7)
    swells = "".join(_swell(y, mix("#3A8AA8", "#1F5A88", i / 12), i * 23 % 64)
                     for i, y in enumerate(range(232, 780, 46)))
    return (_sky("#161C3C", "#34487A", "#6FA0A8") + at(52, 70, nature.lightning(), scale=0.8)
            + at(268, 72, nature.lightning(), scale=0.6, flip=True)
            + scatter(cloud("#4A5684", "#323C68"), (20, 84, 1.4), (300, 86, -1.4), (160, 60, 1.7))
            + scatter(cloud("#2E365E", "#1E2448"), (50, 36, -1.7), (260, 36, 1.8))
            + tinted("#2A3C68", 0.8, at(160, 232, props.ship(), scale=0.7, turn=16)) + swells + rain)


def marsh():
    wisps = sprinkle(glow(0, 0, 12, "#8CFFD0") + flat(oval(0, 0, 2), "#FFF"), 28, (0, 120, 320, 620), 4)
    bat = flat("M0-2Q-8-10-18-4Q-13-3-12 2Q-7-1-4 4L0 2L4 4Q7-1 12 2Q13-3 18-4Q8-10 0-2z", "#1A1038")
    return (_sky("#150F38", "#3A2678", "#3FA09A") + starry((0, 0, 320, 180))
            + at(160, 130, nature.moon("#E4FFE8"), scale=2.1) + scatter(bat, (60, 84), (262, 70, 0.8), (284, 96, 0.6))
            + _hills(_HORIZON, "#2A4A72") + _sea("#3FA88E", "#24507A") + at(288, 264, props.witch_hut(), scale=0.95)
            + _ground("#3E5A66", "#8CFFD0") + at(12, 296, nature.dead_tree(), scale=1.45)
            + at(160, 280, cloud("#B8F0E4", "#9AD8D8"), scale=1.2, opacity=0.3) + sprinkle(tuft("#2A8A78"), 40, _GROUND)
            + _verges(nature.mushroom("#9A6AE8")) + wisps)


def _corners(left, right, y=98):
    """Props at either side of the barrel's foot, each on its own shadow."""
    shadow = flat(oval(0, 0, 30, 7), INK, 0.22)
    return at(34, y, shadow, left) + at(286, y, shadow, right)


def beach_front():
    return _corners(at(-8, -2, rock("#C9B08A")) + at(22, 6, nature.starfish()), nature.crab())


def harbour_front():
    return _corners(at(-8, 0, props.crate(), at(0, -37, props.fish(), scale=1.2), scale=1.15)
                    + at(30, 6, nature.starfish()),
                    at(10, -2, props.keg()) + at(-26, 6, nature.crab(), scale=0.85))


def jungle_front():
    return _corners(at(-8, 0, fern(), scale=1.1) + at(14, -6, nature.flower()),
                    at(14, 0, fern()) + at(-4, 2, props.idol(), scale=0.9)
                    + at(-28, -2, nature.flower("#FFF0F4"), scale=0.8))


def frozen_front():
    return _corners(at(-10, 0, nature.iceberg(), scale=0.6) + at(20, 4, nature.penguin(), scale=0.8),
                    at(8, 0, nature.penguin(), scale=1.2) + at(-24, 5, nature.penguin(), scale=0.7))


def volcano_front():
    return _corners(at(-14, -6, props.torch(), scale=1.1) + at(2, 2, rock("#54384A")),
                    at(-10, 2, props.hoard(), scale=0.95))


def arena_front():
    swords = [at(x, -34, barrel.sword(colour), scale=0.6, turn=180 + turn)
              for (x, turn), colour in zip(((-12, -12), (12, 10)) * 2, barrel.SWORD_COLOURS)]
    return _corners("".join(swords[:2]), "".join(swords[2:]))


def storm_front():
    arm = tentacle([(0, 0), (-12, -36), (-2, -70), (20, -88), (34, -78), (26, -68)], 32)
    return scatter(arm, (28, 106), (292, 106, -1)) + _swell(88, "#2F78A0", 10) + _swell(122, "#246090", 40)


def marsh_front():
    mushrooms = scatter(nature.mushroom(), (4, 0, 1.4), (-24, 4, 0.8)) + sparkle(-22, -40, 6, "#8CFFD0")
    return _corners(at(4, 0, props.cauldron(), scale=1.1), mushrooms)
