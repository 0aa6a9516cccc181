"""The first dialog: a chest on a board that bursts open on the prize. Measured in points from the window's middle."""

from art.cast import zoruma
from art.cast.pen import GOLD, INK, at, box, flat, glow as lamp, inked, line, oval, pair, solid, star
from art.kit import button_picture, icon, lettering, panel, plate, ribbon
from art.kit.motions import (COIN, confetti, fade, film, flash, fountain, glow, pop, rays, shake, shockwave, slam,
                             smoke_burst, sparkle_burst, squash, twinkles, word)
from art.loot import finish
from art.world import props
from studio import element, group, picture
from studio.animation import cel, keys, layer, slot, tween

from .decor import around_origin, heap, swaying

CHEST_AT, PRIZE_AT = (0, 36), (0, 132)
SOCKETS = [(x, -66) for x in (-105, -35, 35, 105)]
LOOP = 2
RAINBOW = ("#ff7a7a", "#ffe06a", "#7affa0", "#7ac8ff", "#e09aff", "#ff7a7a")
TIMBER = "#B5542E"


def _tally(emblem):
    return plate(130, 34, "navy", 16) + emblem


_SACK = (solid("M-7-9L-11-18Q-5-15-2-19Q3-15 10-18L7-9z", "#E8B46A", 1.5, width=1.8)
         + solid("M-6-9Q-19 0-16 11Q-14 17 0 17T16 11Q19 0 6-9z", "#E8B46A", 3, width=1.8)
         + inked(box(-8, -11, 16, 4.5, 2), "#E0453A", 1.4) + inked(star(0, 5, 7), "#FFF1C0", 1.2))

picture("zrm_r_battle_result_info_tool_back", 130, 34,
        _tally(at(20, 17.5, _SACK, scale=.74) + lettering("×", 46, 18, 17)))
# The coin keeps to the round end, clear of a seven-figure count, which reaches 26 points from the left.
picture("zrm_r_battle_result_info_kp_back", 130, 34, _tally(icon("coin.svg", 14.5, 17, 21)))
button_picture("zrm_r_battle_result_info_close", "OK", 140, 42, "green")


def _socket():
    well = element("circle", r=27, fill="#16305A", stroke=INK, stroke_width=1.6)
    return (element("circle", r=31.5, fill="url(#gold)", stroke=INK, stroke_width=2) + well
            + lamp(0, 4, 25, "#6FC4FF", .55) + at(0, 0, zoruma.skull("#2E5488", "#1D3D6C"), scale=.95))


def _straps(top, height):
    return pair(solid(box(-43, top, 13, height), GOLD, 1.5, width=1.8))


def _chest_body():
    """Standing on its origin."""
    studs = pair(flat(oval(-36.5, -11, 1.8) + oval(-36.5, -25, 1.8), INK, .6))
    return (solid("M-54-42H54L49 0H-49z", TIMBER, 4, line("M-56-27H56M-56-14H56", INK, 1.2, .45) + _straps(-44, 46))
            + studs + solid(box(-53, -6, 106, 8, 3), GOLD, 1.5, width=2) + solid(box(-58, -46, 116, 10, 4), GOLD, 2)
            + solid("M-13-48H13V-28Q0-14-13-28z", "#FFE27A", 2, width=2.2)
            + flat(oval(0, -37, 3.8) + "M-1.8-36h3.6l1.6 10h-6.8z", INK))


def _shut_lid():
    """Around the middle of its lower edge, as is the open one."""
    boards = line("M-58-14H58M-58-27H58", INK, 1.2, .45)
    return (solid("M-55 0Q-58-40-34-40H34Q58-40 55 0z", TIMBER, 3, boards + _straps(-42, 44))
            + at(0, -23, zoruma.skull(socket=TIMBER), scale=.72) + solid(box(-58, -7, 116, 9, 4), GOLD, 1.5))


def _open_lid():
    return (solid("M-52 0L-60-40Q-58-54-42-54H42Q58-54 60-40L52 0z", GOLD, 2)
            + solid("M-45 0L-52-38Q-50-46-40-46H40Q50-46 52-38L45 0z", "#8E1F3A", -4, lamp(0, 0, 60, "#FFD86A"), 1.8)
            + at(0, 2, heap(102, 17)))


BOARD = around_origin(312, 230, group(panel(308, 148, "teal"), x=-154, y=-34),
                      *(at(x, -y, _socket()) for x, y in SOCKETS))
GOLD_HEAP = around_origin(250, 70, heap(236, 24))
BANNER = cel(230, 50, ribbon(230, 50, "VICTORY!", size=25, fill="lemon"))
BODY = around_origin(124, 104, _chest_body())
SHUT_LID = around_origin(124, 88, _shut_lid())
OPEN_LID = around_origin(128, 116, _open_lid())
RARE_STAMP = word("RARE!", 29, "pink", "#fff")
GEM = around_origin(24, 24, finish.brilliant(0, 0, 10, finish.TEAL))
FIREWORK = around_origin(90, 90, props.firework("#FFFFFF"))
CAPTAIN = {mood: around_origin(92, 124, at(0, 0, zoruma.pose(mood), scale=.36))
           for mood in ("nervous", "shocked", "dizzy")}
PRIZE = slot("zrm_f_battle_result_info_210x210.png", 210, 210)
TOOLS = [slot(f"zrm_f_battle_result_info_150x150_{number}.png", 150, 150) for number in range(2, 6)]


def _chest(opens, end, **motion):
    """Shut until `opens`."""
    lid = {"at": (0, 44)}
    shut = [layer(SHUT_LID, during=(0, opens), **lid)] if opens else []
    spring = tween(opens, opens + .4, (1, .2), (1, 1), "elasticOut") if opens else 1
    return layer(layer(OPEN_LID, during=(opens, end), scale=spring, **lid), shut, BODY, at=CHEST_AT, **motion)


def _captain(mood, **motion):
    """He has lost his treasure, and watches from behind the board."""
    return layer(layer(picture=mood, **motion), at=(112, 62), rotation=8)


def _light(rare, **properties):
    beams = [rays(330, period=LOOP / 2)]
    if rare:
        hues = keys(*((LOOP * index / (len(RAINBOW) - 1), hue) for index, hue in enumerate(RAINBOW)))
        beams.append(layer(layer(rays(460, "#ffffff", LOOP / 4), scale=(-1, 1)), tint=hues, repeat=LOOP))
    return layer(beams, glow(210), at=PRIZE_AT, **properties)


def _fireworks(**properties):
    bloom = {"scale": tween(0, .7, .1, 1.1, "cubicOut"), "opacity": fade(0, .9, .25), "y": tween(0, .9, 0, -8, "in")}
    places = ((-112, 160), (116, 176), (-96, 98), (92, 132), (-128, 206))
    return layer([layer(layer(FIREWORK, repeat=LOOP, delay=LOOP * index / len(places), **bloom), at=place, tint=hue)
                  for index, (place, hue) in enumerate(zip(places, RAINBOW))], **properties)


def _rare_stamp(**motion):
    return layer(layer(RARE_STAMP, **motion), at=(-88, 84), rotation=-12)


def _scene(seconds, behind, chest, *in_front):
    return seconds, behind, layer(GOLD_HEAP, at=(0, 33)), BOARD, chest, layer(BANNER, at=(0, 211)), *in_front


def _opening(seconds, opens, rare, **rattle):
    """The chest rattles until `opens`, and the section ends on the first frame of its loop."""
    after = {"during": (opens, seconds)}
    into_loop = {"delay": seconds - 2 * LOOP}
    moods = keys((0, CAPTAIN["nervous"]), (opens, CAPTAIN["shocked"]), (seconds, CAPTAIN["dizzy"]))
    start = keys((opens, 0), (opens + .15, 24, "out"), (opens + .55, 0, "bounceOut"))
    behind = [layer(_light(rare, **into_loop), opacity=fade(opens))]
    rise = tween(opens, opens + .45, (0, 80), PRIZE_AT, "backOut")
    front = [layer(shockwave(opens, 300), smoke_burst(opens, 80), fountain(COIN, opens, 150, 130, 14, .9), at=(0, 84)),
             layer(PRIZE, at=rise, scale=pop(opens, .5, .45), **after),
             sparkle_burst(opens + .2, 120, 14, at=PRIZE_AT)]
    for index, (tool, place) in enumerate(zip(TOOLS, SOCKETS)):
        front.append(layer(tool, at=place, scale=pop(opens + .3 + .11 * index, .38)))
    if rare:
        behind += [glow(300, at=(0, 80), opacity=tween(.2, opens, 0, 1, "in"), during=(0, opens)),
                   rays(300, period=.25, at=(0, 80), scale=tween(.6, opens, 0, 1, "in"), during=(0, opens)),
                   layer(_fireworks(**into_loop), opacity=fade(opens + .3))]
        front += [fountain(GEM, opens + .2, 140, 150, 10, 1.3, seed=3, at=(0, 84)),
                  _rare_stamp(scale=slam(opens + .9), during=(opens + .9, seconds)),
                  sparkle_burst(opens + 1.08, 70, at=(-88, 84))]
    front += [layer(_glitter(rare, **into_loop), opacity=fade(opens + .3)),
              flash(opens, .5) if rare else flash(opens, .25, peak=.45)]
    return _scene(seconds, [behind, _captain(moods, y=start)], _chest(opens, seconds, **rattle), front)


def _glitter(rare, **properties):
    return layer(twinkles(190, 120, 9, LOOP / 2, at=PRIZE_AT), confetti(320, 480, 44 if rare else 18, LOOP),
                 **properties)


def _loop(rare):
    behind = [_light(rare), [_fireworks()] if rare else [],
              _captain(CAPTAIN["dizzy"], rotation=keys((0, 0), (.5, 6, "sineOut"), (1.5, -6, "sineInOut"),
                                                       (LOOP, 0, "sineIn")))]
    return _scene(LOOP, behind, _chest(0, LOOP),
                  layer(swaying(layer(PRIZE, scale=.5), LOOP, y=(0, 7)), at=PRIZE_AT),
                  [layer(swaying(tool, LOOP / 2, scale=(.38, .4)), at=place) for tool, place in zip(TOOLS, SOCKETS)],
                  [swaying(_rare_stamp(), LOOP / 2, y=(0, 3))] if rare else [], _glitter(rare))


def _crouch(opens):
    """Scale: the chest gathers itself, shoots up and settles."""
    return keys((opens - .14, 1), (opens, (1.18, .76), "out"), (opens + .08, (.88, 1.18), "out"),
                (opens + .55, 1, "elasticOut"))


def _hop(start, height):
    return keys((start, 0), (start + .14, height, "out"), (start + .28, 0, "in"))


film("zrm_f_battle_result_info", (320, 360), {
    "normal": _opening(1.3, .34, False, rotation=shake(0, .22, 7, 4), scale=_crouch(.34)),
    "normal_roop": _loop(False),
    # Two false starts and a long shudder: the wait is how the player knows.
    "rare": _opening(4, 2, True, rotation=shake(0, .3, 7, 4) + shake(.6, .3, 10, 4) + shake(1.25, .7, 9, 18),
                     y=_hop(0, 10) + _hop(.6, 24), scale=squash(.28, .12, .3) + squash(.88, .22, .35) + _crouch(2)),
    "rare_loop": _loop(True),
})
