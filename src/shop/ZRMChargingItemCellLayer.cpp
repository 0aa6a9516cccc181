/*
 * Builds a shop row from a pack and passes a tap on its button to the delegate. setChargingItem
 * clears the row and lays it out anew, in one of two ways depending on the language. Each layout
 * adds the background first, since its picture gives the row the size by which the button is
 * placed.
 */
#include "shop/ZRMChargingItemCellLayer.h"

bool ZRMChargingItemCellLayer::init(ZRMChargingItemObject* pack, ZRMChargingItemCellLayerDelegate* listener) {
    m_delegate = listener;
    setChargingItem(pack);
    // Without a pack init fails, and create gives null.
    return pack != nullptr;
}

void ZRMChargingItemCellLayer::setChargingItem(ZRMChargingItemObject* pack) {
    // The same pack again leaves the row as it is, so changes inside that pack are not drawn.
    if (pack == m_pack) return;
    m_pack = pack;
    removeAllChildren();
    if (!pack) return;

    const std::int64_t count = std::ssize(pack->getMagicKnifeArr());
    const std::int64_t price = pack->getPrice()->getValue();
    if (TVLLocalizedString::isLanguageJapanese()) {
        layOutJapanese(count, price);
    } else {
        layOutEnglish(count, price);
    }
    // The button needs width() and centre(), which are right only after a layout has set the size.
    add(localizedButton("zrm_r_menu_mkshop_buy"), BuyButton, {width() - 15, centre().y}, Anchor::Right);
}

void ZRMChargingItemCellLayer::layOutJapanese(std::int64_t count, std::int64_t price) {
    addBackground("zrm_r_menu_mkshop_back_empty.png");
    add(fileSprite("zrm_r_menu_mkshop_back_word_mk.png"), Name, {72, 35}, Anchor::BottomLeft);
    // The unit follows the number, however long it is: a number 40 wide that starts at 72 puts the
    // unit at 112.
    const Rect number = add(digitLabel(Digits::Shop, count), Count, {72, 10}, Anchor::BottomLeft)->frame();
    add(fileSprite("zrm_r_menu_mkshop_back_unit_hon.png"), CountUnit, {number.right(), number.y}, Anchor::BottomLeft);
    const Rect yen =
        add(fileSprite("zrm_r_menu_mkshop_back_unit_yen.png"), Currency, {204, 10}, Anchor::BottomRight)->frame();
    // The price ends where the yen sign begins, so it grows to the left.
    add(digitLabel(Digits::Shop, price), Price, {yen.x, yen.y}, Anchor::BottomRight);
}

void ZRMChargingItemCellLayer::layOutEnglish(std::int64_t count, std::int64_t price) {
    // The words and the currency sign are part of the background.
    addBackground(count == 1 ? "zrm_r_menu_mkshop_back_singular_en.png" : "zrm_r_menu_mkshop_back_plural_en.png");
    // For a single knife no number is drawn, as the singular background is used.
    if (count > 1) add(digitLabel(Digits::Shop, count), Count, {70, 34}, Anchor::BottomLeft);
    add(digitLabel(Digits::Shop, price), Price, {177, 10}, Anchor::BottomRight);
}

void ZRMChargingItemCellLayer::addBackground(const std::string& file) {
    setSize(add(fileSprite(file), Background, {}, Anchor::BottomLeft)->size());
}

void ZRMChargingItemCellLayer::changeColor(Color color) {
    for (Node* part : children()) {
        if (part->tag() != BuyButton) part->setColor(color);
    }
}

void ZRMChargingItemCellLayer::onTap(int /*tag*/) {
    if (m_delegate && m_pack) m_delegate->chargingItemCellReceiveButtonPressed(m_pack);
}
