"""The two chapters about tools: packing them for a battle, and the tool box."""

from art.cast.pen import at, sparkle
from art.kit import caption, icon, lettering, planks

from .book import VIEW, Page, chapter
from .figures import (ANCHOR, BOMB, BREAD, CAT, COMPASS, DAGGERS, FEATHER, HAMMOCK, LUCKY_CAT, MAGNET, PINCERS, SHIELD,
                      TOOLS, TRIDENT, card, cell, finger, pointer, prize, shown, six_cards, spotlight, tab_tile, tag,
                      tool, words)


def _row(number, y):
    """A slot of the battle preparation, empty without a tool."""
    content = ""
    if number:
        content = (shown("tool_common_back_s_close", 132, 0, 32) + shown("tool_close", 132, 0, 39)
                   + cell(number, -94, 0, 48)
                   + lettering(words(TOOLS[number]["name"]), -60, 0, 17, 170, anchor="start"))
    return at(126, y, shown("tool_common_back_s", 0, 0, 240), content, scale=0.58)


def _slots():
    rows = zip((DAGGERS, CAT, None, None, BREAD), (42, 72, 102, 132, 183))
    return (spotlight("#8FDCF5", "#2BB5C4") + shown("ready_equip", 126, 19, 112) + shown("ready_tool", 126, 159, 112)
            + "".join(_row(number, y) for number, y in rows) + finger(150, 100)
            + lettering("×4", 28, 87, 22, fill="ice") + lettering("×1", 28, 183, 22, fill="green")
            + tag(("はずす", "Remove"), 240, 72, 56, "red", 10) + tag(("選ぶ", "Choose"), 232, 112, 56, "blue", 10))


def _kinds():
    def kind(x, badge, first, second, verdict, note):
        return (card(x, 108, 124, 180) + shown(f"tool_category_{badge}", x, 36, 60) + cell(first, x - 28, 82)
                + cell(second, x + 28, 82) + lettering(verdict, x, 132, 16, fill="gold", fit=112)
                + caption(note, x, 168, 11, fit=114))

    return (spotlight("#7FD4F2", "#2D8FE0")
            + kind(70, "equip", DAGGERS, ANCHOR, ("何度でも", "Yours to keep"),
                   ("使うたびにSTRが必要\n鍛冶屋で強化できる", "Costs STR each time.\nCan be improved."))
            + kind(202, "use", BREAD, PINCERS, ("1回だけ", "One use"),
                   ("ここぞという時に！\n使うとなくなる", "Save it for a pinch:\nit is used up.")))


def _skills():
    skills = ((COMPASS, ("まとめて刺す", "Multi-stab")), (CAT, ("当たりを探す", "Find the hit")),
              (LUCKY_CAT, ("KPを増やす", "More KP")), (BOMB, ("STRを減らす", "Drain rivals")),
              (SHIELD, ("攻撃を防ぐ", "Guard")), (HAMMOCK, ("休んで回復", "Rest up")))
    return spotlight("#A6E56E", "#27823A") + six_cards(
        shown(f"tool_{number:04}", 0, -10, 64) + caption(name, 0, 32, 11, fit=74, weight=900)
        for number, name in skills)


def _sale():
    stock = (DAGGERS, FEATHER, BOMB, CAT, FEATHER, MAGNET, BREAD, TRIDENT, PINCERS)
    places = [(34 + 48 * (index % 3), 70 + 50 * (index // 3)) for index in range(len(stock))]
    marks = (shown(f"tool_select_{order}", *places[index], 44) for order, index in ((1, 1), (2, 4), (3, 5)))
    coins = (icon("coin.svg", x, y, 26) for x, y in ((202, 152), (242, 152), (222, 158)))
    return (planks(*VIEW, board=30) + shown("tool_btn_sale", 56, 28, 86) + tag("9/30", 222, 28, 56)
            + "".join(cell(number, *place, 44) for number, place in zip(stock, places)) + "".join(marks)
            + pointer(164, 92, 206, 96, 0.35) + prize("coin.svg", 222, 134, 44) + "".join(coins)
            + lettering("+160 KP", 218, 186, 17, fill="gold") + finger(94, 24, -80))


def _smith():
    def labelled(label, x):
        return cell(DAGGERS, x, 66) + shown(f"smith_conf_{label}", x, 28, 66)

    risks = ((52, ("成功", "Success"), "lemon", "Lv +1"),
             (136, ("失敗すると…", "If it fails..."), "ice", "Lv −1"),
             (220, ("運が悪いと…", "...or even"), "pink", ("こわれる", "Broken")))
    outcomes = (card(x, 170, 78, 52) + caption(lead, x, 158, 10.5, fit=70) + lettering(result, x, 179, 15, 68, colour)
                for x, lead, colour, result in risks)
    return (spotlight("#FFB35C", "#9C3A16", 222, 66) + labelled("base", 40) + lettering("+", 80, 66, 24, fill="gold")
            + labelled("material", 120) + pointer(152, 66, 176, 66) + prize("sparkle.svg", 224, 64, 52)
            + cell(DAGGERS, 224, 64, 64, 2) + sparkle(258, 32, 8) + sparkle(190, 96, 6)
            + shown("smith_icon_001", 40, 118, 40) + shown("tool_btn_strengthen", 112, 118, 88) + "".join(outcomes))


chapter(("バトルの準備", "Getting Ready"), "blue", {
    "ready_01": Page(("道具を持っていこう", "Pack Your Tools"), _slots(), [
        (tab_tile("ready"), "バトルに持っていけるのは、\n装備4つと消費アイテム1つ。",
         "You can take four pieces of gear and one item into battle."),
        (tool(CAT), "スロットをタップして、\n入れる道具を選ぼう。", "Tap a slot, then choose the tool to put in it."),
        (shown("tool_close", 0, 0, 50), "×ではずせるよ。\n画面を移ると自動で保存される。",
         "The cross empties a slot. Your choice is saved when you leave.")]),
    "ready_02": Page(("装備と消費アイテム", "Gear and Items"), _kinds(), [
        (tool(DAGGERS), "青い道具は装備。\nSTRがあれば何度でも使える。", "Blue tools are gear. Use them as often as your STR allows."),
        (tool(BREAD), "緑の道具は消費アイテム。\n使ったら、次を入れておこう。",
         "Green tools are items. Pack a new one after you have used it."),
        ("star.svg", "星が多いほどレアな道具。\nガチャやボスで手に入れよう。",
         "More stars mean a rarer tool. Try the gacha and the bosses!")]),
    "ready_03": Page(("作戦を立てよう", "Make a Plan"), _skills(), [
        (tool(CAT), "見張りネコは、当たりのある範囲を\n右のメーターに教えてくれる。",
         "The Lookout Cat marks on the meter roughly where the hit is."),
        (tool(TRIDENT), "そこをヤリや剣でまとめて刺せば、\n勝利はすぐそこ！",
         "Then stab many holes there at once with a spear or a blade!"),
        ("zrm_r_battle_gauge_title.png", "強い道具ほどSTRを使う。\n回復の道具も忘れずに。",
         "Strong tools are tiring, so bring something that restores STR.")]),
})

chapter(("道具箱", "The Tool Box"), "green", {
    "tool_01": Page(("道具を売ろう", "Sell Spare Tools"), _sale(), [
        (tool(MAGNET), "道具をタップすると、\nくわしい説明が見られるよ。", "Tap any tool in the box to read what it does."),
        ("coin.svg", "いらない道具は8個までまとめて\nKPに。装備中の道具は売れない。",
         "Sell up to eight at a time for KP. Equipped tools cannot be sold."),
        (tab_tile("tool"), "箱があふれるとバトルに出られない。\n売るか、魔法のナイフで広げよう。",
         "An overfull box keeps you ashore: sell, or extend it for a magic knife.")]),
    "tool_02": Page(("鍛冶屋で強化", "Visit the Smith"), _smith(), [
        (tool(DAGGERS), "同じレベルの同じ装備が2つあれば\n「強化」でレベルを上げられる。",
         "Two of the same gear, of the same level, can become a better one."),
        ("coin.svg", "KPを払って鍛冶屋にたのもう。\n素材にした道具はなくなるよ。",
         "Tap Improve and pay a smith in KP. The material is used up."),
        ("zrm_r_smith_icon_001.png", "安い鍛冶屋は失敗することも。\n名人なら必ず成功！",
         "Cheap smiths can fail. The master is dear, but never does.")]),
})
