/*
 * Shows the price of a draw against the knives owned, asks the server for the draw and hands the
 * outcome on. A tap on the stab button sends the call, and its answer is turned into a draw that
 * is stored on the stage, even when it is null. Then the status and the tools are reloaded, and
 * the stored draw decides what follows. A readable one goes to the delegate as three events; an
 * unreadable one brings back the offer with an alert.
 */
#include "tools/gacha/ZRMGachaPrepareLayer.h"

#include "app/ZRMAlertLayer.h"
#include "data/ZRMStatusManager.h"

namespace {

using Event = ZRMGachaPrepareLayerEvent;

int knivesOwned() {
    return ZRMStatusManager::sharedManager()->getMagicKnifeCount();
}

/// The number between the texts of the keys that end in 1 and 2.
std::string sentence(const std::string& key, int number) {
    // For the key "message_need_knives" and the number 5 this joins the text of
    // "message_need_knives1", "5" and the text of "message_need_knives2".
    return localized(key + "1") + std::to_string(number) + localized(key + "2");
}

/// Null when the answer does not tell all of it.
ZRMGachaToolData* readDraw(const Json& answer) {
    const Json tool = answer["tool"], level = answer["level"], rarity = answer["rarelevel"];
    // One field that is not a number gives up the whole draw, and the player then gets the alert
    // instead of the show.
    if (!tool.isNumber() || !level.isNumber() || !rarity.isNumber()) return nullptr;
    ZRMGachaToolData* draw = ZRMGachaToolData::create();
    draw->setToolID(tool.asInt());
    draw->setLevel(level.asInt());
    // The underlying type of the enum is int, so the cast keeps whatever number the server sent,
    // even one without a name.
    draw->setTypeRare(static_cast<ZRMGachaToolDataRareType>(rarity.asInt()));
    return draw;
}

} // namespace

bool ZRMGachaPrepareLayer::init() {
    setPosition({0, 44});
    showOffer();
    return true;
}

bool ZRMGachaPrepareLayer::isEnableGacha() {
    return knivesOwned() >= Price;
}

void ZRMGachaPrepareLayer::showOffer() {
    // The offer is built again after an unreadable draw, so the old nodes have to go first, or
    // each tag would be there twice.
    removeAllChildren();
    TVLView* container = add(emptyView(size()), Container);
    const Rect panel = addTo(container, fileSprite("zrm_r_common_detail_back.png"), Panel, centre())->frame();
    addTo(container, fileSprite("zrm_r_gacha_gachabarrel.png"), Barrel, {centre().x, panel.top()});

    // Offsets count from the panel's left edge at the middle height of the stage, and place the
    // lower left corner of the text box.
    const auto addText = [&](Tag tag, const std::string& text, float fontSize, const TextStyle& style, Vec2 offset) {
        addTo(container, messageLabel(text, fontSize, style), tag, Vec2{panel.x, centre().y} + offset,
              Anchor::BottomLeft);
    };
    const TextStyle note{{panel.width - 30, 60}, TextAlign::Left, VerticalAlign::Top, Color::Black};
    const TextStyle figure{{panel.width - 40, 30}, TextAlign::Left, VerticalAlign::Bottom, Color::Black};
    const TextStyle verdict{figure.box, TextAlign::Centre, VerticalAlign::Bottom, layout::WarningColor};
    const bool canDraw = isEnableGacha();
    // Whole draws only: 13 knives at a price of 5 make 2 draws, with 3 knives left over.
    const std::string draws = canDraw ? sentence("message_more_prick", knivesOwned() / Price)
                                      : localized("message_do_not_have_enough_knives");
    addText(Note, localized("message_can_get_rare_item"), 12, note, {15, 60});
    addText(PriceText, sentence("message_need_knives", Price), 12, figure, {15, 35});
    addText(CountText, sentence("message_heve_knives", knivesOwned()), 12, figure, {15, 0});
    addText(DrawsText, draws, 13, verdict, {20, -50});

    TVLButtonView* button = localizedButton(canDraw ? "zrm_r_gacha_btn_stab" : "zrm_r_gacha_btn_buy");
    // The tag carries the decision to onTap, which does not count the knives again. Both buttons
    // share one place, as only one of them is ever added per offer.
    add(button, canDraw ? StabButton : BuyButton, {centre().x, panel.y + 33}, Anchor::Centre);
}

void ZRMGachaPrepareLayer::onTap(int tag) {
    if (tag == StabButton) onGacha();
    if (tag == BuyButton) report(Event::BuyPressed);
}

// Each stab names a new draw; a retry of it repeats the name, and the server answers with the tool that was paid for.
void ZRMGachaPrepareLayer::onGacha() {
    m_server.send(api::onGacha, {{"drawid", api::newCallName()}}, [this](const Json& answer) { onGachaComp(answer); });
}

void ZRMGachaPrepareLayer::onGachaComp(const Json& answer) {
    // Stored before the reload starts, because the callback gets no draw and reads it back from
    // the stage.
    setGachaToolData(readDraw(answer));
    m_server.reloadStatusAndTools([this] { getGachaToolData() ? startAnimation() : showUnreadableDraw(); });
}

void ZRMGachaPrepareLayer::startAnimation() {
    // The overlay is kept up for the listener to lower, so without a listener it must not be kept.
    if (!m_delegate) return;
    m_server.keepOverlay();
    // The listener hears the events in the order of this list. StartAnimation comes last, after
    // the news that the status has been reloaded.
    for (const Event event : {Event::DrawAccepted, Event::StatusReloaded, Event::StartAnimation}) report(event);
}

// The draw is paid for and its tool is in the box, so there is no retry: that would be a second draw.
void ZRMGachaPrepareLayer::showUnreadableDraw() {
    showOffer();
    report(Event::StatusReloaded);
    ZRMAlertLayer::create(localized("message_error"), localized("message_gacha_result_unreadable"))->ask(this, Alert);
}

void ZRMGachaPrepareLayer::report(Event event) {
    if (m_delegate) m_delegate->onEventGachaPrepareLayer(this, event);
}
