"""The chapter that opens before the first battle."""

from art.cast import bosses, zoruma
from art.cast.pen import at, glow
from art.kit import lettering
from art.world import backdrops

from .book import Page, chapter
from .figures import (BOMB, BREAD, CAT, COMPASS, DAGGERS, HAMMOCK, KATANA, OCTOPUS, SHIELD, SMALL_BARREL, SMALL_SWORD,
                      banners, barrel_side, card, cell, finger, gauge, in_barrel, pointer, prize, scenery, shown, tag,
                      tool)

_YOU, _BLUE, _GREEN, _PURPLE = range(4)


def _flank(*swords, y):
    return scenery(backdrops.beach, 100, 0.1) + barrel_side(*swords, y=y)


def _turns():
    return (_flank((0, _BLUE), (3, _GREEN), (6, _PURPLE), y=56) + banners("enemy") + glow(147, 88, 30, "#FFF6B0", 0.7)
            + finger(147, 90) + tag(("タップで刺す", "Tap to stab"), 158, 146, 92, "red")
            + pointer(254, 122, 254, 84, colour="#9BE6FF") + pointer(254, 126, 254, 164, colour="#9BE6FF")
            + tag(("ドラッグ", "Drag"), 238, 188, 58, "blue"))


def _strength():
    return (_flank(*((hole, _YOU) for hole in range(5)), y=44) + shown("taru_bonus_line_over", 136, 84, 272)
            + shown("taru_bonus_line_title", 102, 32, 150) + shown("battle_bonus_str", 216, 32, 72)
            + card(136, 170, 256, 58) + gauge(130, 184, 31, 178)
            + tag(("刺す −3", "Stab −3"), 72, 158, 100, "red") + tag(("毎ターン +1", "Each turn +1"), 194, 158, 112, "green"))


def _loot():
    counter = (shown("battle_kp_back", 44, 178, 88) + lettering("60", 66, 167, 13) + lettering("1", 70, 188, 13))
    return (_flank((1, _YOU), (3, _BLUE), y=40) + prize("coin.svg", 100, 42, 40)
            + lettering("+20 KP", 48, 40, 16, fill="gold") + prize(tool(BOMB), 194, 42, 48)
            + lettering("GET!", 240, 40, 16, fill="gold") + counter + pointer(98, 178, 132, 178)
            + card(208, 170, 116, 56) + at(178, 176, zoruma.head("flying"), scale=0.26)
            + lettering(("勝った人の\nもの！", "Winner\ntakes all!"), 233, 170, 12, fill="gold", fit=56))


def _tools():
    shelf = (shown("battle_tool_back", 160, 0, 320)
             + "".join(cell(number, x, 0) for number, x in ((DAGGERS, 45), (CAT, 99), (COMPASS, 153), (SHIELD, 207),
                                                            (BREAD, 279))))
    return (_flank((1, _YOU), (2, _YOU), (3, _YOU), y=30)
            + tag(("1回でまとめて刺せる！", "Several stabs in one!"), 148, 24, 150, "red")
            + gauge(132, 141, 30, 192) + at(0, 179, shelf, shown("tool_use_frame", 45, 0, 54), scale=0.85)
            + pointer(34, 122, 72, 72, 0.3) + finger(50, 168, -150))


def _bosses():
    return (scenery(backdrops.storm, 60, 0) + in_barrel(96, 140, 0.6, pirate=bosses.kraken("attack"))
            + shown("battle_bossturn", 222, 52, 88) + lettering("12", 222, 61, 22, fill="lemon")
            + card(220, 150, 94, 92) + prize("magic-knife.svg", 208, 134, 40)
            + lettering("×1", 244, 140, 16, fill="ice") + shown("battle_continue_btn_yes", 220, 176, 82))


chapter(("バトル", "Battles"), "orange", {
    "battle_01": Page(("順番に刺そう", "Take Your Turn"), _turns(), [
        ("zrm_r_battle_turn_1.png", "上の旗は刺す順番。\n明るい旗の人の番だよ。",
         "The banners show the turn order. The bright one is playing now."),
        (SMALL_SWORD, "自分の番になったら、\n空いている穴を1つタップしよう。",
         "On your turn, tap any open hole. Take all the time you like."),
        (SMALL_BARREL, "樽は縦に長いぞ。\n上下にドラッグして穴を探そう。",
         "The barrel is tall: drag it up and down to see every hole.")]),
    "battle_02": Page(("STRに注意！", "Mind Your STR"), _strength(), [
        ("zrm_r_battle_gauge_title.png", "1回刺すとSTRが3減る。\n自分の番が来るたび1回復。",
         "A stab costs 3 STR. You get 1 back at the start of each turn."),
        (tool(HAMMOCK), "STRが足りないときは、\n穴をタップしてパスしよう。",
         "Too tired to stab? Tap a hole, and you can pass instead."),
        ("star.svg", "横一列の5つを自分で刺すと\nラインボーナスでSTR+5！",
         "Stab all five holes of a row yourself for a line bonus of 5 STR!")]),
    "battle_03": Page(("穴の中のごほうび", "Hidden Loot"), _loot(), [
        ("coin.svg", "はずれの穴にも、\nKPや道具が隠れているよ。", "Even a miss can pay: some holes hide KP or a tool."),
        (tool(BOMB), "だれが見つけても、\n左上のカウンターにたまっていく。",
         "Whoever finds them, they pile up in the counter at the top left."),
        ("zrm_r_battle_treasure.png", "ゾルマを飛ばせば全部もらえる。\n負けたら何ももらえないぞ！",
         "Make Zoruma fly to take the lot. Lose, and you get nothing!")]),
    "battle_04": Page(("道具を使おう", "Use Your Tools"), _tools(), [
        (tool(DAGGERS), "刺す前に、下の道具をタップ。\n使えるのは1ターンに1つ。",
         "Before you stab, tap a tool at the bottom. You may use one a turn."),
        ("zrm_r_battle_gauge_title.png", "道具を使うとSTRが減る。\n刺すための3は残しておこう。",
         "Tools cost STR too, so keep 3 for the stab itself."),
        (tool(BREAD), "右はしは消費アイテム。\n1回使うとなくなるよ。",
         "The item on the far right works once, and then it is gone.")]),
    "battle_05": Page(("ボスとコンティニュー", "Bosses and Continues"), _bosses(), [
        (tool(OCTOPUS), "ボスは樽を刺さないけれど、\nカウントが0になると攻撃してくる！",
         "A boss never stabs, but attacks when its count runs out. Be quick!"),
        (tool(KATANA), "その前に当たりを見つければ、\n特別な道具がもらえるぞ。",
         "Find the hit before then to win a special tool."),
        ("magic-knife.svg", "バトルに負けても、魔法のナイフ\n1本でSTR満タンから続けられる。",
         "Lost a battle? One magic knife lets you go on, with full STR.")]),
})
