"""The displays round the barrel: the STR gauge, the tool shelf, the scroll meter, the counters and the online clock."""

from art.cast.pen import GOLD, INK, RED, WHITE, at, box, flat, inked, line, oval, solid, wash
from art.kit import arrow, icon, inset, lettering, planks, plate, rect
from art.kit.motions import SPARKLE, fade, film, glow, shake, shockwave, word
from art.loot import gear
from studio import element, group, picture
from studio.animation import cel, keys, layer, tween

GAUGE = (295, 18)  # it runs off the right edge, under the digits
BAR = (289, 12)
SHELF = (320, 60)
SOCKETS = (20, 74, 128, 182, 254)
METER = (12, 220)
LONGEST_TURN = 30
HURRY = 5


def rivets(*places):
    return "".join(element("use", href="#rivet", x=x, y=y) for x, y in places)


picture("zrm_r_battle_gauge_title", 28, 18, plate(28, 18, "red", 5), lettering("STR", 14, 8.7, 9.5, fit=20))
picture("zrm_r_battle_gauge_back", *GAUGE, rect(1, 1, GAUGE[0] - 2, 16, 3, "#2A1A12"),
        rect(1, 3, GAUGE[0] - 2, 3, 0, "#150C08"))
picture("zrm_r_battle_gauge", *BAR, rect(0, 0, *BAR, 0, "url(#green)"),
        flat("".join(f"M{x} 12l7-12h6l-7 12z" for x in range(0, BAR[0], 14)), "#FFF", .14),
        rect(0, 1.2, BAR[0], 4, 0, "url(#gloss)"), rect(BAR[0] - 2, 0, 2, 12, 0, "#EFFFD0"))
picture("zrm_r_battle_gauge_frame", *GAUGE,
        line("".join(f"M{3 + BAR[0] * tenth / 10:g} 15v{-6 if tenth == 5 else -3}" for tenth in range(1, 10)), INK, 1,
             .5),
        rect(1.8, 1.8, GAUGE[0] + 4, 14.4, 3, stroke=INK, stroke_width=3.6),
        rect(1.8, 1.8, GAUGE[0] + 4, 14.4, 3, stroke="url(#gold)", stroke_width=1.4))

picture("zrm_r_battle_tool_back", *SHELF, group(planks(316, 58, 8, board=20), x=2, y=1),
        rect(3.6, 2.6, 312.8, 54.8, 6.5, stroke="var(--wood-light)", opacity=.8),
        rect(2, 1.1, 316, 57.8, 8, stroke=INK, stroke_width=2.2),
        rect(238, 1.1, 10, 57.8, 0, "url(#iron-round)", stroke=INK, stroke_width=1.4),
        *(group(inset(48, 48, 6, "#5C3519"), icon("compass-rose.svg", 24, 24, 32, material="wood", opacity=.35),
                x=x + 1, y=6) for x in SOCKETS),
        rivets(*((x, y) for x in (11, 243, 311) for y in (11, 49))))

picture("zrm_r_battle_scroll_back", *METER, rect(1, 1, 10, 218, 5, "#40230F", stroke=INK, stroke_width=2),
        rect(2.2, 2.2, 7.6, 215.6, 3.8, stroke="var(--wood-light)", stroke_width=.9),
        line("".join(f"M4.5 {y}h3" for y in range(20, 210, 18)), "#D89A56", 1, .7), rivets((6, 6), (6, 214)))
picture("zrm_r_battle_scroll_meter", 15, 16, arrow(15, 16, "left"))
# The game stretches it to the hinted stretch of the barrel, so only its sides carry lines; it pulses, so it is bold.
picture("zrm_r_battle_scroll_skill", 26, 20,
        wash(box(0, 0, 26, 20), (0, "#0FCF9A", .95), (.18, "#3CFFD0", .9), (.5, "#FFFFFF", 1), (.82, "#3CFFD0", .9),
             (1, "#0FCF9A", .95), across=True),
        line("M1.2 0V20M24.8 0V20", INK, 1.6, .8), line("M3.4 0V20M22.6 0V20", "#FFFFFF", 1, .7))

picture("zrm_r_battle_kp_back", 78, 42, group(plate(88, 40), x=-10, y=2), line("M2 22H72", "#D89A56", .7, .45),
        icon("coin.svg", 10, 13, 14), at(10, 31, gear.twin_daggers(), scale=.125))

# The overlay puts the number on this plate.
picture("zrm_r_battle_bossturn", 92, 62, group(plate(92, 47, "purple"), x=0, y=15),
        lettering(("ボスの攻撃まで", "Boss attacks in"), 46, 24, 10, fit=80))

PLUS = cel(12, 12, inked("M4.2 1h3.6v3.2h3.2v3.6h-3.2v3.2h-3.6v-3.2h-3.2v-3.6h3.2z", "#A6F56E", 1.2))
film("zrm_f_tools_effect_01", (56, 48), {"1": (
    .8, glow(70, "#7CFF8A", opacity=fade(0, .8, .25)), shockwave(0, 54, tint="#C8FFB0"),
    [layer(mark, x=x, y=tween(start, start + .55, -2, rise, "out"), opacity=fade(start, start + .55, .12), scale=size)
     for mark, x, rise, start, size in ((PLUS, -14, 22, 0, 1), (SPARKLE, 16, 18, .05, .5), (PLUS, 2, 32, .1, 1.2),
                                        (SPARKLE, -20, 14, .18, .4), (PLUS, 15, 24, .24, .9))])})


def watch(colour):
    ticks = "".join(at(0, 0, line("M0-13.5v2", INK, 1, .5), turn=30 * hour) for hour in range(12))
    return cel(46, 54, at(23, 30, inked(box(-3, -25, 6, 8), GOLD, 1.4), inked(box(-6, -28, 12, 5, 2), colour, 1.4),
                          solid(oval(0, 0, 20), colour, 2, width=2), inked(oval(0, 0, 15.5), WHITE, 1.4), ticks))


def second(number):
    """It hangs off the canvas's middle, so as to stand beside the counters and to leave the window whole."""
    hurry = number <= HURRY
    return (.5, layer(
        shockwave(0, 80, tint="#FF6A55") if hurry else [],
        layer(watch(RED if hurry else "#2D8FE0"), y=3),
        layer(word(str(number), 21 if number < 10 else 18, "red" if hurry else "lemon"), y=.5,
              scale=keys((0, 1.5 if hurry else 1.2), (.2, 1, "backOut"))),
        at=(14, 4), rotation=shake(0, .45, 14 if hurry else 4)))


film("zrm_f_battle_online_countdown", (80, 80),
     {f"count{number}": second(number) for number in range(LONGEST_TURN + 1)})
