"""The popups of the stages: the sheet that says what a battle is for, and its buttons."""

from art.cast import barrel, zoruma
from art.cast.pen import at
from art.kit import button, caption, icon, inset, lettering, plate
from art.kit.templates import INK, rect, sparkle
from art.world.chart import treasure_sign
from studio import element, group, picture

SHEET = (256, 176)
FIELD_LEFT, FIELD_RIGHT = 126, 246
# Figures are white and names are black.
FOR_FIGURES, FOR_NAMES = "var(--darkwood)", "#F0DFB4"


def story_card(height, words, material):
    """A slip of paper for two lines of text, with a tab on its upper edge."""
    return (rect(4, 9, SHEET[0] - 8, height - 7, 6, INK, opacity=.16)
            + rect(4, 7, SHEET[0] - 8, height - 7, 6, "url(#paper)", stroke=INK, stroke_width=1.4)
            + group(plate(64, 14, material, 7), lettering(words, 32, 6.8, 8.5, fit=52), x=12))


def field(y, height=22, fill=FOR_FIGURES, left=FIELD_LEFT, right=FIELD_RIGHT):
    """Where the game writes a value, centred on y."""
    return group(inset(right - left, height, 6, fill), x=left, y=y - height / 2)


def label(y, symbol, words):
    return at(21, y, symbol) + caption(words, 36, y - .5, 12, fit=84, anchor="start", weight=900)


def rule(y):
    return element("path", d=f"M12 {y}H{FIELD_RIGHT}", stroke="var(--wood)", stroke_width=1.3, stroke_dasharray="0 4")


CHEST = at(0, 0, zoruma.chest(), scale=.3)
COIN = icon("coin.svg", 0, 0, 19)
STAMINA = icon("stamina.svg", 0, 0, 21)
KP_WORDS = ("獲得KP", "KP to win")
STAMINA_WORDS = ("消費スタミナ", "Stamina cost")


def treasure_fields(y):
    """The normal treasures on the left and the rare one on the right, marked with their signs from the map."""
    gem, crown = (at(-9, -8.5, treasure_sign(rare, True)) for rare in (False, True))
    return (field(y, 24, right=186) + field(y, 24, left=190)
            + at(138, y, gem, scale=1.3) + at(239, y - 1, crown, scale=1.1, turn=12))


picture("zrm_r_ready_story", *SHEET, story_card(50, ("ストーリー", "STORY"), "teal"),
        label(62, CHEST, ("お宝シリーズ", "Treasure set")), field(61.5, 18, FOR_NAMES),
        label(85, COIN, KP_WORDS), field(84), rule(99),
        label(115, STAMINA, STAMINA_WORDS), field(115, 24), rule(133),
        label(151, icon("star.svg", 0, 0, 21), ("見つけたお宝", "Found so far")), treasure_fields(151))
picture("zrm_r_ready_boss", *SHEET, story_card(71, ("ボス出現！", "BOSS!"), "purple"),
        label(90, CHEST, ("ごほうび", "Reward")), field(90, 22, FOR_NAMES),
        at(138, 92, barrel.sword("#B060E0"), scale=.2, turn=40),
        label(115, COIN, KP_WORDS), field(115, 24), label(143, STAMINA, STAMINA_WORDS), field(143, 24))
picture("zrm_r_ready_story_kp", 28, 23, lettering("KP", 14, 12, 17, fit=24, fill="gold"))

# In English the normal popup moves this heading 20 to the left, under the name plate.
picture("zrm_r_main_conf", 86, 30,
        element("g", lettering("に挑戦！", 31, 16, 16, fit=60), data_lang="ja"),
        element("g", lettering("Ready?", 49, 16, 16, fit=58), data_lang="en"))
picture("zrm_r_main_btn_stage_treasure", 60, 30, button(60, 30, None, "blue"), at(16, 14, zoruma.chest(), scale=.28),
        lettering(("お宝", "Loot"), 42, 13.5, 12, fit=25))


def crossed_swords():
    return "".join(at(0, 0, at(0, 12, barrel.sword(colour)), scale=.44, turn=turn)
                   for colour, turn in zip(barrel.SWORD_COLOURS, (-42, 42)))


picture("zrm_r_main_btn_battle", 164, 46, group(button(164, 42, None, "red", radius=16), y=4),
        at(29, 22, crossed_swords()), lettering("BATTLE!", 102, 23, 22, fit=98, fill="gold"), sparkle(152, 9, 15))
