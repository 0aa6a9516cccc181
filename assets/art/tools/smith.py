"""The smith: the list, the confirmation, the hammering and its four outcomes."""

from art.cast import zoruma
from art.cast.pen import INK, at, box, flat, glow as halo, inked, line, oval, solid, sparkle
from art.kit.motions import (PUFF, burst, confetti, fade, film, flash, glow, pop, rays, shake, shockwave, slam,
                             smoke_burst, sparkle_burst, squash, sway, twinkles, word)
from art.kit.templates import (arrow, button_picture, icon, inset, lettering, planks, plate, rect, ribbon_picture)
from studio import group, picture
from studio.animation import cel, keys, layer, slot, tween

from .widgets import ROW_HEIGHT, ROW_WIDTH

_WINDOW = (320, 480)
_IRON = "#7C8A98"


def _anvil():
    """170 wide, on a stump. The origin is the middle of its face."""
    stump = solid("M-44 58H44L50 100Q0 110-50 100z", "#B5733A", 5,
                  line("M-26 66l-3 34M-4 70v30M22 66l4 34", "#7A4420", 1.6)
                  + inked("M-60 80Q0 90 60 80v8Q0 98-60 88z", "#56606B", 1.6))
    body = "M-50 0H62V16Q30 20 26 36Q28 48 46 52V62H-46V52Q-28 48-26 36Q-28 24-50 22Q-78 18-90 4z"
    return stump + solid(body, _IRON, 5, flat(box(-90, 0, 160, 7), "#D5DEE5") + line("M-50 0V22", INK, 1.4, .5), 3)


def _hammer():
    """Lying flat, held at the origin, with its head 100 to the left."""
    grip = line("M-26-6l4 12M-18-6l4 12M-10-6l4 12M-2-6l4 12", INK, 1.2, .5)
    bands = (flat(box(-124, -20, 50, 6) + box(-124, 14, 50, 6), "#FFC93C")
             + line("M-124-20h50M-124-14h50M-124 14h50M-124 20h50", width=1.2))
    return (solid(box(-100, -6, 112, 12, 5), "#C58443", 2, flat(box(-32, -6, 38, 12), "#E0453A") + grip)
            + solid(box(-120, -30, 40, 60, 7), "#A9B6C2", 4, bands, 3))


def _badge(size):
    """The smiths' sign."""
    scene = (halo(0, 0, 30, "#FFF0A0", 1) + at(3, 0, _anvil(), scale=.28)
             + icon("smith-hammer.svg", 7, -12, 24, rotate=-100))
    return at(size / 2, size / 2, solid(oval(0, 0, 26.5), "#FFC93C", 1, width=2)
              + solid(oval(0, 0, 23), "#F0702A", 1, scene + sparkle(-12, -8, 5), 1.4), scale=size / 56)


ribbon_picture("zrm_r_strengthen_title", ("素材を選ぶ", "Pick a Material"), 210, material="purple")
ribbon_picture("zrm_r_smith_title", ("鍛冶屋を選ぶ", "Pick a Smith"), 210, material="purple")
button_picture("zrm_r_tool_btn_select", ("素材を選ぶ", "Pick Material"), 140, 32, "green")
button_picture("zrm_r_tool_btn_smith", ("鍛冶屋へ", "To the Smith"), 140, 32, "red", icon="smith-hammer.svg")

# The list. Its plate leaves room above and below for the return button to clear it.
picture("zrm_r_smith_list", 296, 80, group(plate(296, 70, "navy", 10), x=0, y=5),
        group(inset(118, 20, 6, "var(--navy-dark)"), x=84, y=43.4),
        group(inset(60, 44, 6, "var(--navy-dark)"), x=228, y=18))
picture("zrm_r_smith_icon_001", 56, 56, _badge(56))
picture("zrm_r_smith_list_rate", 46, 16, lettering(("成功率", "Chance"), 23, 7, 11.5, fit=42, fill="green"))

# The confirmation.
for _name, _words, _material in (("base", ("ベース", "Base"), "blue"), ("material", ("素材", "Material"), "purple")):
    picture(f"zrm_r_smith_conf_{_name}", 84, 18, plate(84, 18, _material), lettering(_words, 42, 8.6, 11, fit=68))
picture("zrm_r_smith_conf_headline", 220, 40, group(plate(206, 28, "navy"), x=14, y=12), _badge(40))
picture("zrm_r_smith_conf_balloon", 256, 34, rect(1, 1, 254, 29, 9, "url(#paper)", stroke=INK, stroke_width=1.8))
picture("zrm_r_smith_conf_rate", 90, 40, plate(90, 40, "darkwood", trim="wood"),
        lettering(("成功率", "Chance"), 45, 13, 11.5, fit=70, fill="green"), lettering("%", 61, 30.6, 10.5))
picture("zrm_r_smith_conf_kp", 140, 40, plate(140, 40, "darkwood", trim="wood"), icon("coin.svg", 24, 20, 26),
        lettering(("費用", "Price"), 81, 13, 11.5, fit=70, fill="gold"), lettering("KP", 123, 28.6, 10, fill="gold"))

# The marks on the outcome's rows.
picture("zrm_r_smith_success_arrow", 40, 24, arrow(40, 24, "down", "gold"))
picture("zrm_r_smith_down_arrow", 40, 24, arrow(40, 24, "down", "blue"))
# The crack runs through the cell at the left of the row.
_CRACK = "M34 4L24 15L38 22L22 34L32 40L26 48M38 22l14-4M22 34L9 31"
picture("zrm_r_smith_broken_ic", ROW_WIDTH, ROW_HEIGHT, line(_CRACK, "#FF8468", 6.5), line(_CRACK, INK, 3.5))


def _dusk(opacity):
    """Hides the list of smiths, which would show through the popup's overlay."""
    return layer(fill=(400, 800), tint="#1c0f0a", opacity=opacity)


_BLOWS = (1.1, 1.6)
_LANDING = .7
_ANVIL_FACE = -34


def _tool(name, side):
    """A tool shows itself on its side, leaps onto the anvil and is flattened by each blow."""
    flattened = squash(_BLOWS[0], .5, size=.7) + squash(_BLOWS[1], .6, size=.7)
    return layer(layer(slot(name, 91, 92), pivot=(.5, .1), scale=pop(0, .9) + keys((_LANDING, .7)) + flattened),
                 x=keys((.35, side * 85), (_LANDING, side * 9, "sineInOut"), (_BLOWS[0], side * 9),
                        (_BLOWS[0] + .05, 0)),
                 y=keys((.35, 30), (.5, 70, "out"), (_LANDING, _ANVIL_FACE, "in")))


def _composition():
    first, second = _BLOWS
    anvil = layer(cel(190, 116, at(95, 4, _anvil())), pivot=(.5, 0), y=_ANVIL_FACE - 112,
                  scale=pop(0) + squash(first, .1) + squash(second, .16))
    swing = keys((.6, 30), (first - .12, 78, "out"), (first, 0, "in"), (second - .12, 95, "out"), (second, -4, "in"),
                 (second + .3, 50, "out"))
    hammer = layer(cel(140, 66, at(124, 33, _hammer())), pivot=(124 / 140, .5), at=(100, _ANVIL_FACE + 56),
                   rotation=swing, opacity=fade(.6))
    ember = cel(14, 14, inked(oval(7, 7, 4.5), "#FFB02E", 0), flat(oval(7, 7, 2.4), "#FFFBC8"))
    sparks = [layer(shockwave(blow, size), sparkle_burst(blow, size * .7, 12, seed=size),
                    burst(ember, blow, size * .8, 18, seed=size + 1), y=_ANVIL_FACE + 20)
              for blow, size in ((first, 170), (second, 240))]
    heat = glow(220, "#ff9a3c", y=_ANVIL_FACE + 20, opacity=keys((0, 0), (_LANDING, .4), (first, .5), (second, 1)))
    return (2.15, _dusk(fade(0, edge=.25, peak=.92)), heat, rays(340, y=_ANVIL_FACE + 20, opacity=fade(second)),
            layer(anvil, _tool("zrm_f_smith_composition_91x92_2.png", 1),
                  _tool("zrm_f_smith_composition_91x92.png", -1), hammer,
                  y=shake(first, .25, 4) + shake(second, .35, 7)),
            sparks, flash(first, .2, .35), flash(second, .25, .55),
            layer(fill=(2000, 2000), opacity=tween(1.9, 2.15, 0, 1, "in")))


film("zrm_f_smith_composition", _WINDOW, {"composition": _composition()})

_OPENING, _LOOP = 1, 2


def _outcome(name, words, colour, mood, tint, rows, backdrop, entrance):
    """A word above the tool rows, which reach from `rows[0]` up to `rows[1]`, and Zoruma's verdict below them."""
    bottom, top = rows
    board = cel(272, top - bottom + 24, group(planks(268, top - bottom + 20, 10), x=2, y=2),
                rect(2, 2, 268, top - bottom + 20, 10, stroke=INK, stroke_width=2.4))
    verdict = word(words, 36, colour, rim="#fff", fit=250)
    face = cel(88, 80, at(44, 46, zoruma.head(mood), scale=.42))

    def scene(word_motion, face_motion):
        return (_dusk(.92), glow(380, tint, opacity=.7), backdrop, layer(board, y=(bottom + top) / 2),
                layer(face, y=bottom - 42, **face_motion), layer(verdict, y=top + 36, **word_motion))

    arriving = scene({"scale": slam(.1), "opacity": fade(.1, edge=.08)}, {"scale": pop(.4)})
    afterglow = layer(fill=(2000, 2000), opacity=tween(0, .3, 1, 0, "out"))
    rocking = keys((0, 0), (.5, 6, "sineOut"), (1.5, -6, "sineInOut"), (_LOOP, 0, "sineIn"))
    idling = scene({"scale": sway(_LOOP / 2, 1, 1.06), "repeat": _LOOP / 2}, {"rotation": rocking})
    film(f"zrm_f_smith_{name}", _WINDOW,
         {f"{name}_1": (_OPENING, *arriving, entrance, afterglow), f"{name}_2": (_LOOP, *idling)})


def _drifting(piece, places, distance):
    """Pieces that appear at their places, move up by `distance` and fade, again every second."""
    return [layer(piece, x=x, y=tween(0, 1, y, y + distance), opacity=fade(0, 1, .3), repeat=1,
                  delay=index / len(places))
            for index, (x, y) in enumerate(places)]


_ONE_ROW, _TWO_ROWS = (-26, 26), (-67, 54)
_WISP = layer(PUFF, scale=.7, opacity=.7)
_FALLING = cel(22, 20, arrow(22, 20, "down", "blue"))
_SHARD = cel(22, 22, solid("M3 6L14 2L20 12L9 20z", "#CFDAE2", 2, width=1.6))

_outcome("success", "LEVEL UP!", "gold", "laughing", "#ffd060", _TWO_ROWS,
         [rays(480), confetti(320, 420, period=1, count=16), twinkles(300, 280, 10, period=1)],
         sparkle_burst(.28, 170, 16, at=(0, 90)))
_outcome("miss", "MISS...", "silver", "nervous", "#8fa0b0", _ONE_ROW,
         _drifting(_WISP, ((-120, 30), (110, 40), (-90, 50), (130, 20)), 50), smoke_burst(.28, 130, 12, at=(0, 60)))
_outcome("badmiss", "LEVEL DOWN", "ice", "dizzy", "#4060e0", _TWO_ROWS,
         _drifting(_FALLING, ((-146, 70), (146, 10), (-100, -80), (146, 80), (-146, -10), (100, -80)), -50),
         smoke_burst(.28, 140, 12, at=(0, 90), tint="#9fb4ff"))
_outcome("broken", "BROKEN!", "red", "shocked", "#e03020", _ONE_ROW,
         _drifting(layer(_SHARD, rotation=tween(0, 1, 0, 200)), ((-110, -30), (84, -30), (-70, -30), (120, -30)), -80),
         [shockwave(.28, 320), burst(_SHARD, .28, 190, 18, .7, 1.3)])
