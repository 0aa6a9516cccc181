"""What the player sees when stamina is too low for a battle."""

from art.cast import zoruma
from art.cast.pen import at
from art.kit import button, caption, icon, lettering, panel, ribbon
from art.kit.motions import SPARKLE, sway
from art.kit.templates import INK, rect, sunburst
from studio import group, picture
from studio.animation import animation, cel, drawing, keys, layer, section, slot

PANEL = (272, 250)
PERIOD = 1.2


def empty_gauge():
    return (rect(0, -9, 84, 18, 9, "var(--darkwood-dark)", stroke=INK, stroke_width=2)
            + rect(6, -6, 15, 12, 4, "url(#red)") + icon("stamina.svg", 0, -1, 36))


def scene():
    light = at(86, 102, sunburst(74, 14, "#FFB21C"))
    return (light + at(86, 112, zoruma.head("dizzy"), scale=.56, turn=-9) + at(164, 112, empty_gauge())
            + lettering(("へとへと…", "Worn out..."), 200, 78, 16, fit=92, fill="ice"))


picture("zrm_r_ready_charge_back", *PANEL, group(panel(PANEL[0], PANEL[1] - 14, top=16, bottom=42), y=14), scene(),
        group(ribbon(244, 42, ("スタミナが足りません", "Not enough stamina")), x=14),
        caption(("魔法のナイフを1本使うと\nスタミナが全回復します。", "One magic knife refills\nall of your stamina."),
                PANEL[0] / 2, 181, 14))
for name, words in (("use", ("使う", "Use")), ("buy", ("買う", "Buy"))):
    picture(f"zrm_r_ready_charge_words_{name}", 56, 26, lettering(words, 28, 12.5, 18, fit=48))


def choice(material, badge):
    """A button that breathes, with a knife that rocks. The game supplies the words, in the player's language."""
    face = cel(196, 68, group(button(98, 34, None, material), scale=2))
    wink = keys((0, 0), (.2, 1, "out"), (.55, 0, "in"))
    return section(PERIOD, layer(
        face, layer(slot("words.png", 112, 52), at=(30, 3)),
        layer(drawing("magic-knife.svg", 68), at=(-58, 8), rotation=sway(PERIOD, -12, 10)),
        layer(drawing(badge, 32), at=(-36, -10), y=sway(PERIOD, 0, 5)),
        layer(SPARKLE, at=(-38, 32), scale=wink),
        at=(102, 38), scale=sway(PERIOD, .98, 1.03)))


animation("zrm_f_ready_charge", (204, 76), {"use": choice("green", "stamina.svg"), "buy": choice("orange", "coin.svg")})
