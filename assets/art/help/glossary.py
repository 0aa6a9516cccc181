"""The glossary: the game's words on one sheet."""

from art.cast.pen import box, flat
from art.kit import caption, icon, panel, ribbon
from studio import group, picture

from .figures import BREAD, DAGGERS, tool

_SIZE = (304, 420)
_FIRST_ROW, _PITCH = 65, 40
_WORDS = (
    ("zrm_r_battle_gauge_title.png", "STR", "バトル中の力。刺したり道具を使うと減る。",
     "Your strength in battle. Stabs and tools use it up."),
    ("stamina.svg", ("スタミナ", "Stamina"), "ステージに入ると減る。3分で1回復。",
     "Spent to enter a stage. Regains 1 every 3 minutes."),
    ("coin.svg", "KP", "バトルや売却で手に入るお金。強化に使う。", "Money from battles and sales. It pays the smiths."),
    ("magic-knife.svg", ("魔法のナイフ", "Magic Knife"), "ガチャ、回復、コンティニュー、箱の拡張に。",
     "Buys gacha draws, refills, continues and box space."),
    ("zrm_r_battle_treasure.png", ("お宝", "Treasure"), "勝利のごほうび。レアなら次のステージへ。",
     "A win's prize. A rare one opens the next stage."),
    ("zrm_r_online_result_rate_up.png", ("経験値・Lv", "EXP, Lv"), "お宝でたまる。Lvが上がるとSTRが増える。",
     "Treasures give EXP. Each new level adds STR."),
    (tool(DAGGERS), ("装備", "Gear"), "何度でも使える道具。4つ持っていける。", "A tool that lasts. Take four into battle."),
    (tool(BREAD), ("消費アイテム", "Item"), "1回でなくなる道具。1つ持っていける。", "A tool that works once. Take one into battle."),
    ("zrm_r_battle_online_trophy.png", ("レート", "Rate"), "オンライン対戦の強さ。勝つと上がる。",
     "Your standing in online battles. Wins raise it."),
)


def _entry(row, drawing, word, japanese, english):
    y = _FIRST_ROW + _PITCH * row
    band = flat(box(13, y - _PITCH / 2, _SIZE[0] - 26, _PITCH, 6), "#D9B472", 0.3) if row % 2 == 0 else ""
    return (band + icon(drawing, 34, y, 32)
            + caption(word, 56, y - 8, 13, fill="var(--red-dark)", anchor="start", weight=900)
            + caption((japanese, english), 56, y + 9, 11, fit=232, anchor="start"))


picture("zrm_r_other_words", *_SIZE, group(panel(_SIZE[0], _SIZE[1] - 16), y=16),
        group(ribbon(190, 42, ("用語集", "Glossary")), x=57, y=1),
        *(_entry(row, *each) for row, each in enumerate(_WORDS)))
