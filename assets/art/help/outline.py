"""The first chapter: what the game is about, and what lies round the battles."""

import math

from art.cast import barrel, zoruma
from art.cast.pen import at, sparkle, wash
from art.hub.status_bar import only
from art.kit import arrow, caption, icon, lettering
from art.world import backdrops, nature, props
from studio import group

from .book import Page, chapter
from .figures import (ANCHOR, DAGGERS, SMALL_BARREL, SMALL_SWORD, WHOLE_VIEW, bang, card, cell, finger, in_barrel,
                      pointer, prize, says, scenery, shown, six_cards, spotlight, tab, tab_tile, tag, tool,
                      treasure)

_CHEST = "zrm_r_battle_treasure.png"
_RARE_FIND = 11


def _welcome():
    return (scenery(backdrops.beach, 100, 0.1) + at(208, 196, props.hoard(), scale=1.05)
            + in_barrel(84, 120, 0.58, "laughing")
            + sparkle(246, 118, 8) + sparkle(180, 128, 6)
            + says(("お宝がほしけりゃ\nオレ様を飛ばしてみな！", "Want my treasure?\nMake me fly, matey!"),
                   200, 50, 132, 44, 0.16))


def _goal():
    flight = at(206, 74, zoruma.pose("flying"), scale=0.36, turn=14)
    smoke = "".join(icon("puff.svg", x, y, size) for x, y, size in ((178, 138, 30), (224, 138, 30), (201, 132, 36)))
    return (scenery(backdrops.beach, 100, 0.45) + in_barrel(66, 130, 0.44, "nervous", swords=3)
            + bang(202, 128, 40) + in_barrel(202, 142, 0.38, swords=4, pirate="") + flight + smoke
            + pointer(112, 98, 148, 84, 0.2) + lettering(("当たり！", "HIT!"), 136, 42, 22, fill="gold", rim="#fff"))


def _map():
    sea = wash(WHOLE_VIEW, "#4FCBDD", "#1F8FC0") + nature.sprinkle(nature.ripple(), 16, (0, 0, 272, 206))
    signs = (shown("map_sign_treasure_" + ("on" if each < 4 else "off"), 172 + 12 * each, 122, 15) for each in range(6))
    return (sea + shown("map_area_icon_001", 62, 68, 112) + finger(84, 66) + pointer(124, 56, 160, 52, 0.2)
            + shown("map_stage_icon", 202, 52, 92) + shown("map_stage_name_0001", 208, 100, 108) + "".join(signs)
            + shown("map_sign_treasure_l_off", 247, 121, 18) + pointer(226, 140, 194, 170, 0.3)
            + shown("main_btn_battle", 104, 172, 146))


def _collection():
    ring = [(88 + 62 * math.sin(angle), 106 - 66 * math.cos(angle))
            for angle in (math.pi / 3 * step for step in range(6))]
    finds = (card(x, y, 44, 44) + icon(treasure(_RARE_FIND + 1 + step), x, y, 40) for step, (x, y) in enumerate(ring))
    return (spotlight("#3F6DA3", "#1B2F52", 88) + "".join(finds) + prize(treasure(_RARE_FIND), 88, 102, 66)
            + tag(("レア", "Rare"), 88, 134, 44, "purple", 9) + prize("sparkle.svg", 226, 130, 50)
            + in_barrel(226, 112, 0.42, finish=barrel.RARE) + tag(("金の樽はレア！", "Gold = rare!"), 226, 188, 84, "red", 10))


def _status():
    values = (("Anne", 110, 12.5), ("800", 296, 12.5), ("2", 78, 34.5), ("42", 226, 34.5), ("1", 307, 34.5),
              ("28", 76, 56), ("6", 306, 56))
    bar = (shown("menu_status_back_f2p", 160, 35, 320) + shown("status_exp05", 24, 34.5, 42)
           + "".join(lettering(text, x, y, 11, fill="lemon") for text, x, y in values)
           + "".join(only(language, lettering("80", exp, 34.5, 11), lettering("2:59", clock, 56, 11, fill="lemon"))
                     for language, exp, clock in (("ja", 156, 188), ("en", 134, 159))))

    def explained(x, drawing, title, note):
        return (card(x, 148, 122, 96) + drawing + lettering(title, x, 163, 14, fill="gold", fit=110)
                + caption(note, x, 183, 11, fit=112))

    growth = (icon(treasure(_RARE_FIND), 168, 128, 44) + pointer(194, 128, 206, 128)
              + lettering("Lv", 234, 128, 22, fill="lemon") + shown("online_result_rate_up", 253, 116, 15))
    return (spotlight("#7FD4F2", "#2D8FE0") + at(0, 12, bar, scale=0.85)
            + explained(70, icon("stamina.svg", 58, 128, 44) + lettering("+1", 96, 130, 20, fill="green"),
                        ("スタミナ", "Stamina"), ("3分ごとに回復", "every 3 minutes"))
            + explained(202, growth, ("レベルアップ", "Level Up"), ("STRの上限 +2", "+2 max STR"))
            + pointer(40, 72, 46, 94, -0.1))


def _money():
    kp = (card(136, 56, 256, 80) + prize("coin.svg", 46, 48, 40) + lettering("KP", 46, 82, 15, fill="gold")
          + pointer(84, 54, 104, 54) + shown("smith_icon_001", 150, 48, 46)
          + caption(("鍛冶屋", "Smith"), 150, 81, 10)
          + cell(DAGGERS, 218, 48, 44, 2) + shown("online_result_rate_up", 243, 34, 18)
          + caption(("道具を強化", "Better tools"), 220, 81, 10, fit=70))
    uses = ((112, icon(tab("gacha"), 112, 142, 40), ("ガチャ", "Gacha")),
            (154, icon("stamina.svg", 154, 142, 34), ("回復", "Refill")),
            (196, at(196, 146, zoruma.head("dizzy"), scale=0.21), ("つづける", "Continue")),
            (240, icon(tab("tool"), 240, 142, 40), ("箱を拡張", "Box +5")))
    knives = (card(136, 150, 256, 92) + prize("magic-knife.svg", 46, 140, 46)
              + lettering(("魔法のナイフ", "Magic Knife"), 49, 178, 12, fill="ice", fit=70)
              + "".join(drawing + caption(name, x, 172, 9.5, fit=40)
                        + lettering("×5" if x == 112 else "×1", x, 186, 10, fill="ice") for x, drawing, name in uses))
    return spotlight("#C58BF5", "#5D2F9E") + kp + knives


def _tabs():
    tabs = (("map", ("ステージを\n選ぶ", "Pick a\nstage")), ("ready", ("道具を\n持っていく", "Pack tools\nfor battle")),
            ("tool", ("売る・\n強化する", "Sell and\nimprove")), ("gacha", ("レアな道具を\n引く", "Draw rare\ntools")),
            ("treasure", ("集めたお宝を\n見る", "Admire\nyour finds")),
            ("other", ("プレゼントや\nあそびかた", "Presents\nand help")))
    return spotlight("#6FDCD0", "#17789A") + six_cards(
        icon(tab(name), 0, -15, 52) + caption(text, 0, 27, 10.5, fit=74, leading=1.2) for name, text in tabs)


chapter(("はじめに", "Getting Started"), "red", {
    "index": Page(("あそびかた", "How to Play"), _welcome(), [
        (_CHEST, "海賊ゾルマが、お宝を抱えて\n樽の中に隠れているぞ！",
         "Zoruma the pirate is hiding in a barrel with all his loot!"),
        (group(arrow(16, 24, "right"), x=-6, y=-12), "矢印をタップするか、\n横にスワイプしてページをめくろう。",
         "Tap the arrows, or swipe sideways, to turn the pages."),
        (tab_tile("other"), "この本は「その他」から\nいつでも読み返せるよ。",
         "You can read this book again at any time under More.")]),
    "outline_01": Page(("ゾルマを飛ばせ！", "Send Him Flying!"), _goal(), [
        (SMALL_SWORD, "ライバルと順番に、\n樽の穴へナイフを刺していこう。",
         "You and your rivals take turns to stab the holes of the barrel."),
        ("star.svg", "当たりの穴はひとつだけ。\n刺すとゾルマが飛び出す！",
         "One hidden hole is the hit. Stab it, and out he flies!"),
        (_CHEST, "飛ばした人の勝ち。\nお宝をひとりじめだ！", "Whoever makes him fly wins, and keeps the treasure.")]),
    "outline_02": Page(("ステージを選ぼう", "Pick a Stage"), _map(), [
        (tab_tile("map"), "マップで島、ステージの順に選んで\nバトルを始めよう。",
         "On the map, tap an island, then a stage, then Battle."),
        ("zrm_r_map_sign_treasure_on.png", "名前の下の宝石と王冠は、\nそこで見つけたお宝のしるし。",
         "The gems and the crown show which treasures you have found there."),
        ("zrm_r_map_sign_treasure_l_on.png", "レアなお宝を手に入れると\n次のステージが開くよ。",
         "Win a stage's rare treasure to open the next stage.")]),
    "outline_03": Page(("お宝を集めよう", "Collect Treasures"), _collection(), [
        (treasure(_RARE_FIND + 4), "お宝は各ステージに7つ。\n勝つたびに1つ手に入る。",
         "Each stage has seven treasures. Every win brings you one."),
        (treasure(_RARE_FIND), "そのうち1つはレア。\n金の樽が出たらチャンス！",
         "One of them is rare. A golden barrel is your chance to win it!"),
        ("magic-knife.svg", "ステージやエリアのお宝がそろうと\n魔法のナイフがもらえるよ。",
         "Complete a stage's set, or an area's, to earn magic knives.")]),
    "outline_04": Page(("スタミナとレベル", "Stamina and Levels"), _status(), [
        ("stamina.svg", "バトルにはスタミナが必要。\n3分ごとに1ずつ回復する。",
         "Battles cost stamina. One point comes back every three minutes."),
        (_CHEST, "お宝を手に入れると\n経験値がたまってレベルアップ。",
         "Every treasure you win gives EXP towards your next level."),
        ("zrm_r_online_result_rate_up.png", "レベルが上がるとSTRが増えて、\nスタミナも満タンに！",
         "A new level raises your STR and fills up your stamina.")]),
    "outline_05": Page(("KPと魔法のナイフ", "KP and Magic Knives"), _money(), [
        ("coin.svg", "KPはバトルや道具の売却で手に入る。\n鍛冶屋への支払いに使おう。",
         "Earn KP in battles and by selling tools. It pays the smiths."),
        ("magic-knife.svg", "魔法のナイフはログインボーナスや\nショップで手に入るよ。",
         "Magic knives come as login bonuses, as rewards and from the shop."),
        (tool(ANCHOR), "5本ためてガチャを引くと、\nレアな道具が1つもらえる！",
         "Save up five for the gacha, and draw a rare tool!")]),
    "outline_06": Page(("さあ、出航だ！", "Set Sail!"), _tabs(), [
        ("ship-wheel.svg", "画面の下のタブで、\n6つのメニューを切りかえよう。",
         "The tabs at the foot of the screen lead to these six menus."),
        ("bell.svg", "プレゼントが届いているよ。\n「その他」で受け取ろう。",
         "Welcome presents are waiting for you under More."),
        (SMALL_BARREL, "最初の冒険は、エリア1の\n「ひだまり桟橋」から！",
         "Your first barrel stands on Sunny Pier, in Area 1. Good luck!")]),
})
