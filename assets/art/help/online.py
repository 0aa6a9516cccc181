"""The chapter that opens before the first online battle."""

from art.cast import barrel, bosses, crew
from art.cast.pen import GOLD, INK, RED, WHITE, at, flat, line, oval, solid, sparkle
from art.kit import caption, icon, lettering
from art.world import backdrops

from .book import Page, chapter
from .figures import (BOMB, HAMMOCK, SHIELD, SMALL_SWORD, bang, banners, barrel_side, card, in_barrel, medallion, prize,
                      scenery, shown, spotlight, tag, tool)

_TROPHY = "zrm_r_battle_online_trophy.png"
_HAIR = ("#7A4420", "#E8B33C", "#2E2A33", "#C8502A")
_SAILORS = [crew.sailor(colour, hair) for colour, hair in zip(barrel.SWORD_COLOURS, _HAIR)]


def _arena():
    seats = ((42, 56), (230, 56), (42, 156), (230, 156))
    players = (medallion(x, y, 30, sailor, colour)
               for (x, y), sailor, colour in zip(seats, _SAILORS, barrel.SWORD_COLOURS))
    return (scenery(backdrops.arena, haze=0.5) + in_barrel(136, 124, 0.5, "nervous", swords=4) + "".join(players)
            + shown("online_you", 74, 28, 38) + "".join(lettering("VS", x, 106, 20, fill="gold") for x in (42, 230)))


def _room():
    names = (("あなた", "You"), ("ジャック", "Jack"), ("メアリー", "Mary"), "· · ·")
    rows = (shown("online_wait_name_back", 136, y, 204) + caption(name, 86, y, 14, anchor="start", weight=900)
            + (medallion(58, y, 17, sailor, colour) + caption(f"RATE {rate}", 222, y + 8, 10, anchor="end", weight=900)
               if isinstance(name, tuple) else "")
            for y, name, sailor, colour, rate in zip(range(60, 206, 40), names, _SAILORS, barrel.SWORD_COLOURS,
                                                     (6, 7, 5, 0)))
    return (spotlight("#3FA9C0", "#174A6E") + shown("online_wait_title", 136, 26, 140) + "".join(rows)
            + shown("online_you", 26, 48, 36))


def _stopwatch():
    return (solid("M-7-52h14v14h-14z", GOLD, 1.5) + solid(oval(0, 0, 42), GOLD, 3)
            + solid(oval(0, 0, 34), WHITE, 2, width=1.8)
            + flat("M0 0V-33A33 33 0 0 1 33 0z", RED, 0.75) + line("M0-33v6M33 0h-6M0 33v-6M-33 0h6", INK, 2))


def _clock():
    return (scenery(backdrops.arena) + barrel_side((0, 1), (4, 2), (5, 3), (9, 0), y=56) + banners("rival")
            + bang(136, 132, 68, "#FFF3B8") + at(136, 134, _stopwatch()) + lettering("15", 136, 132, 32, fill="lemon")
            + lettering(("秒", "seconds"), 136, 158, 12))


def _rate():
    def change(y, direction, text):
        return (card(204, y, 120, 40) + shown(f"online_result_rate_{direction}", 164, y, 24)
                + caption(text, 182, y, 12, 76, anchor="start", weight=900))

    return (spotlight("#C58BF5", "#5D2F9E", 72, 90) + prize(_TROPHY, 72, 84, 104)
            + sparkle(24, 40, 8) + sparkle(124, 50, 6)
            + icon("coin.svg", 36, 160, 36) + icon(tool(BOMB), 74, 164, 44) + icon("coin.svg", 110, 160, 30)
            + change(40, "up", ("勝つとアップ", "Win: Rate up")) + change(86, "down", ("負けるとダウン", "Lose: Rate down"))
            + in_barrel(216, 190, 0.4, pirate=bosses.witch("idle"))
            + tag(("レート2〜", "Rate 2+"), 160, 190, 62, "red", 10))


chapter(("オンライン対戦", "Online Battles"), "purple", {
    "online_01": Page(("オンライン対戦", "Online Battles"), _arena(), [
        ("zrm_r_map_area_icon_060_online.png", "闘技場では、最大4人の船長が\n1つの樽で勝負するぞ。",
         "In the arena, up to four captains fight over one barrel."),
        (tool(SHIELD), "ルールはいつもと同じ。\n準備した道具も使えるよ。", "The rules are the same, and so are the tools you have packed."),
        ("stamina.svg", "スタミナは使わないから、\n何度でも挑戦できる！", "It costs no stamina, so play as often as you like!")]),
    "online_02": Page(("対戦相手を待とう", "The Waiting Room"), _room(), [
        ("bell.svg", "ステージを選ぶと待合室へ。\n相手がそろうと自動で始まるよ。",
         "The battle starts by itself once your rivals have gathered."),
        ("ship-wheel.svg", "だれも来ないときは、\nコンピューターの船長が相手だ。",
         "If nobody comes, computer captains take the empty seats."),
        ("zrm_r_common_btn_close.svg", "始まる前なら、\n閉じるボタンでやめられる。",
         "Until it starts, you can leave with the close button.")]),
    "online_03": Page(("持ち時間は15秒", "Beat the Clock"), _clock(), [
        (SMALL_SWORD, "1ターンは15秒。\n道具を使うのも、この時間内で。", "A turn lasts 15 seconds, tools included. Watch the timer!"),
        (tool(HAMMOCK), "時間切れになると、\n次の人の番になってしまうぞ。", "When time runs out, the turn goes to the next player."),
        ("magic-knife.svg", "コンティニューはできない。\n一発勝負だ！", "There are no continues here: you get one chance.")]),
    "online_04": Page(("レートを上げよう", "Raise Your Rate"), _rate(), [
        (_TROPHY, "勝てば、見つかったKPと道具を\n全部もらえてレートもアップ！", "The winner takes all the KP and tools found, and gains Rate."),
        ("zrm_r_online_result_rate_down.png", "負けたり途中でぬけたりすると、\nレートが少し下がる。",
         "Losing, or leaving halfway, costs you a little Rate."),
        ("star.svg", "レートが上がると、\nもっと強いボスに挑戦できるぞ。", "Some bosses only face captains with a high enough Rate.")]),
})
