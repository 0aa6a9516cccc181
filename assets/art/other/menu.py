"""The harbour behind the other menu, the signboards of its entries, the campaign dialog and the credits."""

from art.cast import zoruma
from art.cast.pen import GOLD, INK, WHITE, at, box, clipped, flat, glow, inked, line, oval, scatter, solid, sparkle, wash
from art.kit import arrow, caption, icon, inset, lettering, panel, planks, plate, ribbon, ribbon_picture
from art.kit.templates import rect
from art.other import emblems
from art.world import nature, props
from studio import group, picture

WIDTH, HEIGHT = 320, 760
SIGN = (244, 46)


def harbour():
    """It hangs from the top of the window; a short one shows only the upper 480 points."""
    horizon, quay = 250, 610
    return "".join([
        wash(box(0, 0, WIDTH, horizon), "#3FA6E8", "#7FD0F5", "#E2F7F8"), glow(270, 150, 110, "#FFF8D0"),
        scatter(nature.cloud(), (30, 150, .7), (296, 196, -.6), (170, 222, .45)),
        scatter(nature.gull(), (22, 104), (300, 118, .8)),
        wash(box(0, horizon, WIDTH, HEIGHT), "#58D2DC", "#1E96CC", "#17678F"),
        scatter(nature.ripple(), *((20 + 97 * row % 290, horizon + 24 + 26 * row, .9) for row in range(13))),
        solid("M-20 286Q0 244 44 258Q70 268 84 288Q30 296-20 286z", "#F2D596", 4, width=2),
        at(20, 268, props.lighthouse(), scale=.75), at(294, 372, props.ship(), scale=.7),
        at(26, 500, props.ship(), scale=.6, flip=True),
        group(planks(WIDTH, HEIGHT - quay, board=26), y=quay), line(f"M0 {quay}H{WIDTH}"),
        at(20, quay + 20, props.keg()), at(300, quay + 22, props.crate()), at(0, 66, props.bunting(WIDTH, 14, 14))])


def sign(words, emblem, colour, legal=False, size=16):
    """A board with a badge at its left end. The small print gets parchment in place of wood."""
    width, height = SIGN[0] - 14, 38
    board = (plate(width, height, "parchment", 9, "wood") if legal
             else planks(width, height, 9, board=height) + rect(0, 0, width, height, 9, stroke=INK, stroke_width=2)
             + rect(2.2, 2.2, width - 4.4, height - 4.4, 7, stroke="var(--wood-light)", stroke_width=1.2))
    text = (caption(words, 133, 22, size - 3, fit=166, weight=900, fill=INK, leading=1.15) if legal
            else lettering(words, 133, 21.5, size, fit=164))
    badge = solid(oval(0, 0, 21), GOLD, 1.5, width=2) + inked(oval(0, 0, 17.6), colour, 1.2) + glow(0, 0, 17, "#FFF", .5)
    return (rect(13, 7, width, height + 1, 9, INK, opacity=.3) + group(board, x=12, y=3) + text
            + group(arrow(10, 15, "right"), x=224, y=14.5) + at(23, 22.5, badge, at(0, 0, emblem, scale=.8)))


for name, words, emblem, colour in (
        ("present", ("プレゼント", "Presents"), emblems.gift(), "#2BB5C4"),
        ("campaign", ("キャンペーンコード", "Campaign Code"), emblems.ticket(), "#E2483D"),
        ("inquiry", ("お問い合わせ", "Contact Us"), emblems.letter(), "#2D8FE0"),
        ("recommend", ("おすすめアプリ", "Recommended Apps"), emblems.phone(), "#55B947"),
        ("pc", ("魔法のナイフの内訳", "Your Magic Knives"), icon("magic-knife.svg", 0, 0, 42), "#5D2F9E"),
        ("glossory", ("用語集", "Glossary"), emblems.book(), "#2BB5C4"),
        ("credit", ("クレジット", "Credits"), emblems.rosette(), "#2D8FE0"),
        ("howto", ("遊び方", "How to Play"), emblems.chart(), "#55B947"),
        ("rename", ("名前の変更", "Change Name"), emblems.quill(), "#F58A2E"),
        ("push", ("プッシュ通知", "Notifications"), icon("bell.svg", 0, 0, 38), "#E2483D")):
    picture(f"zrm_r_menu_operate_{name}", *SIGN, sign(words, emblem, colour))

for name, words, emblem in (
        ("usepolicy", ("利用規約", "Terms of Use"), emblems.scroll()),
        ("aos", ("資金決済法に基づく表示", "Payment Services Act"), emblems.purse()),
        ("sct", ("特定商取引法に基づく表示", "Commercial Transactions Act"), emblems.scales()),
        ("apppolicy_simple", "送信情報の概要 / Data Notice", emblems.padlock()),
        ("apppolicy_absolute", "個人情報の方針 / Privacy Policy", emblems.padlock())):
    picture(f"zrm_r_menu_operate_{name}", *SIGN, sign(words, emblem, "#44709F", legal=True))


def campaign_sheet():
    """Reaches over the whole panel, whose middle is at (130, 290), and keeps clear of the edit box and the button."""
    gifts = ((28, "#2D8FE0", .8, -10), (58, "#55B947", .6, 8), (202, "#9858DC", .6, -8), (232, "#E2483D", .8, 10))
    return (group(ribbon(240, 44, ("キャンペーンコード", "Campaign Code"), size=17), x=10, y=164)
            + at(40, 234, emblems.ticket(), scale=1.1) + at(220, 234, emblems.ticket(), scale=1.1, flip=True)
            + lettering(("ひみつのコード", "Secret Code"), 130, 232, 17, fit=128, fill="gold")
            + caption(("コードを入力して、プレゼントをもらおう！", "Type a code to get a present!"), 130, 311, 11, fit=236)
            + "".join(at(x, 400, emblems.gift(colour), scale=scale, turn=turn) for x, colour, scale, turn in gifts)
            + at(130, 420, props.hoard(), scale=.5) + sparkle(86, 388, 5, GOLD) + sparkle(176, 384, 6, GOLD))


def credit_board():
    """Its middle is at y 152. The logos lie on that line, the version at 232 and the player's ID at 292."""
    roles = ((77, ("配信", "Publisher")), (227, ("開発", "Developer")))
    return (line("M92 262V286M212 262V286", INK, 3) + group(plate(170, 23, "parchment", 8, "wood"), x=67, y=280.5)
            + group(panel(304, 248), y=22) + group(ribbon(190, 40, ("クレジット", "Credits"), "blue"), x=57, y=12)
            + lettering(("ゾルマの宝樽", "Zoruma's Treasure Barrel"), 152, 70, 17, fit=250, fill="gold")
            + "".join(caption(role, x, 98, 11) for x, role in roles) + group(inset(130, 26, 13, "#FFFDF4"), x=87, y=219)
            + at(46, 236, zoruma.head("laughing"), scale=.27, turn=-8) + at(258, 236, zoruma.chest(), scale=.55))


def logo(words, colour, mark):
    card = box(2, 2, 112, 84, 12)
    return (solid(card, WHITE, 2, flat(box(0, 0, 116, 60), colour) + glow(58, 34, 44, "#FFF", .5), 2)
            + clipped(box(2, 2, 112, 58), at(58, 32, mark)) + caption(words, 58, 72, 15, fit=96, fill=colour, weight=900))


picture("zrm_r_other", WIDTH, HEIGHT, harbour())
ribbon_picture("zrm_r_other_title", ("その他", "More"), 170, 32)
ribbon_picture("zrm_r_operate_title", "SUPPORT", 170, 36, "blue")
picture("zrm_r_menu_other_campaign", 260, 480, group(campaign_sheet(), y=45))
picture("zrm_r_other_crdt_ver_back", 304, 304, credit_board())
picture("zrm_r_other_credit_orrin", 116, 88, logo("ORRIN", "#1B58AC", at(0, 30, props.lighthouse(), scale=.44)))
picture("zrm_r_other_credit_wd", 116, 88, logo("WENDRA", "#27823A", icon("ship-wheel.svg", 0, 0, 50)))
