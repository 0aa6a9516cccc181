"""The tool box with its sale, and the battle preparation: backdrops, titles, plates and buttons."""

from art.cast import barrel, zoruma
from art.cast.pen import GOLD, INK, RED, at, box, flat, glow, inked, line, oval, pair, scatter, solid, tube, wash
from art.kit.templates import button_picture, icon, inset, lettering, planks, plate, rect, ribbon_picture
from art.world import nature, props
from studio import group, picture

_WIDTH, _HEIGHT = 320, 760
_ROPE = "#E8CF9A"


def _beam(x, y, width, height, colour="#6B3F1D"):
    return solid(box(x, y, width, height, 2), colour, 2.5, width=2)


def _porthole():
    view = (wash(box(-20, -20, 40, 40), "#7FD0F0", "#DDF5F8") + at(-6, -4, nature.cloud(), scale=.2)
            + flat("M-20 5q5-4 10 0t10 0t10 0t10 0V20H-20z", "#2BB5C4"))
    return solid(oval(0, 0, 24), GOLD, 2) + solid(oval(0, 0, 17), "#7FD0F0", 0, view, 2)


def _hanging_lamp():
    cage = (inked("M-7 6H7L9 28H-9z", "#FFE9A0", 1.6) + flat(oval(0, 19, 3, 5), "#FF9A2E")
            + line("M-3 6L-4 28M3 6L4 28", width=.8))
    return (glow(0, 18, 62, "#FFD070", .6) + line("M0-30V0", width=1.6) + cage
            + inked("M-9 7L0-1L9 7zM-10 28H10V31H-10z", "#5A4A50", 1.5))


def _floor(top):
    """Deck boards that run away from the eye."""
    seams = "".join(f"M{160 + step * 34} {top}L{160 + step * 66} {_HEIGHT}" for step in range(-5, 6))
    return (wash(box(0, top, _WIDTH, _HEIGHT - top), "#C08648", "#E0AA66") + line(seams, "#7A4420", 1.3, .7)
            + wash(box(0, top, _WIDTH, 24), (0, INK, .35), (1, INK, 0)) + line(f"M0 {top}H{_WIDTH}", width=2))


def _shadow(x, y, reach):
    return flat(oval(x, y, reach, reach * .2), INK, .25)


def _hold():
    """Below deck, where the tools are kept. Only a tall window sees the cargo."""
    floor = 560
    swords = "".join(at(x, floor - 34, barrel.sword(colour), scale=.55, turn=180 + turn)
                     for x, turn, colour in zip((252, 266, 280), (-14, 0, 15), barrel.SWORD_COLOURS))
    return (planks(_WIDTH, floor, material="wood", board=31) + rect(0, 0, _WIDTH, floor, 0, "#2A1408", opacity=.42)
            + glow(160, 280, 250, "#FFC070", .3) + _floor(floor)
            + _both_sides(_beam(-166, 0, 13, floor + 2), at(-131, 60, _hanging_lamp(), scale=.9))
            + _beam(-4, 36, _WIDTH + 8, 18) + at(160, 526, _porthole())
            + _shadow(58, floor + 30, 56) + scatter(props.crate(), (32, floor + 26, 1.35), (78, floor + 30, 1.2),
                                                    (50, floor - 16, 1.05))
            + _shadow(266, floor + 32, 38) + swords + at(266, floor + 30, props.keg(), scale=1.4)
            + _shadow(164, floor + 62, 60) + at(164, floor + 58, props.hoard(), scale=1.15))


def _both_sides(*pieces):
    return at(_WIDTH / 2, 0, pair(*pieces))


def _shrouds(foot):
    ropes = "".join(f"M{-176 + 9 * step} 20L{-186 + 24 * step} {foot}" for step in range(1, 4))
    rungs = "".join(f"M-170 {y}H{-149 + 35 * (y - 20) / (foot - 20):.1f}" for y in range(60, foot, 30))
    return tube(rungs, _ROPE, 1.2, .8) + tube(ropes, _ROPE, 2, 1)


def _deck():
    """On deck before the battle. Only a tall window sees the captain."""
    horizon, rail, floor = 300, 440, 490
    balusters = "".join(solid(f"M{x - 4} {rail}q-6 22 1 32v20h6v-20q7-10 1-32z", "#B5733A", 1.5, width=1.6)
                        for x in range(10, _WIDTH, 30))
    return (wash(box(0, 0, _WIDTH, horizon), "#3FA9E5", "#D6F3F7")
            + scatter(nature.cloud(), (50, 110, .8), (270, 160, -.9), (140, 250, .6))
            + scatter(nature.gull(), (236, 104, .9), (70, 190, .7))
            + wash(box(0, horizon, _WIDTH, floor - horizon), "#3CC4D0", "#17789A")
            + nature.sprinkle(nature.ripple(), 22, (0, horizon + 10, _WIDTH, rail - horizon))
            + at(226, horizon + 12, props.ship(), scale=.5) + _both_sides(_shrouds(rail))
            + balusters + _beam(-4, rail - 6, _WIDTH + 8, 12, "#C58443") + _floor(floor)
            + _shadow(48, 560, 40) + at(48, 558, props.keg(), scale=1.5)
            + _shadow(276, 552, 40) + scatter(props.crate(), (278, 550, 1.45), (272, 503, 1))
            + _shadow(160, 612, 52) + at(160, 546, zoruma.pose("idle"), scale=.56))


picture("zrm_r_tool_background", _WIDTH, _HEIGHT, _hold())
picture("zrm_r_ready_background", _WIDTH, _HEIGHT, _deck())

ribbon_picture("zrm_r_tool_title", ("道具箱", "Tool Box"), 210)
ribbon_picture("zrm_r_sale_title", ("売る道具を選ぶ", "Sell Tools"), 210, material="orange")
ribbon_picture("zrm_r_ready_title", ("バトルの準備", "Ready for Battle"), 210)

# The ready slots.
for _name, _words, _material in (("equip", ("装備する道具", "Gear"), "blue"), ("tool", ("消費アイテム", "One-Time Item"), "green")):
    picture(f"zrm_r_ready_{_name}", 130, 16, plate(130, 16, _material), lettering(_words, 65, 7.6, 10.5, fit=112))
picture("zrm_r_tool_sword", 54, 26, at(24, 13, barrel.sword(RED), scale=.54, turn=90))

# The sale. The game writes its figures into the dark fields.
button_picture("zrm_r_tool_btn_othersale", ("まとめて売る", "Add More"), 96, 30, "gold", size=13)
button_picture("zrm_r_tool_btn_deselect", ("選択解除", "Clear"), 88, 30, "red", size=13)
picture("zrm_r_tool_detail_kp_back", 150, 46, plate(150, 46, "wood"),
        group(inset(136, 18, 5, "var(--darkwood-dark)"), x=7, y=23), icon("coin.svg", 20, 32, 20),
        lettering(("売却価格", "You Receive"), 75, 12.5, 12, fit=120), lettering("KP", 131, 31.6, 10, fill="gold"))
picture("zrm_r_tool_sale_back", 316, 48, rect(.8, 4, 314.4, 40, 11, "url(#wood)", stroke=INK, stroke_width=1.6),
        group(plate(132, 48), x=92), line("M99 23H217", "#B5733A", 1),
        lettering(("選択", "Picked"), 100, 12.5, 10.5, fit=44, fill="gold", anchor="start"),
        lettering(("合計", "Total"), 100, 33.8, 10.5, fit=34, fill="gold", anchor="start"),
        lettering("KP", 209, 33.8, 10, fill="gold"))
