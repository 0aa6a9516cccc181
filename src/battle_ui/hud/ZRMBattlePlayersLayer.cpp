/*
 * Builds one panel per player and sends each later update to the right panel by number. A panel's
 * tag is FirstPanel plus its place in the manager's list, while the lookups add a player's
 * turnOrder to the same base, so the two numberings must agree. A single turn meter serves the
 * whole row and slides to the panel whose turn it is. Taps come back as tags, from which the layer
 * opens or closes the one detail view.
 */
#include "battle_ui/hud/ZRMBattlePlayersLayer.h"

#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/hud/Effects.h"
#include "battle_ui/hud/PlayerDetail.h"

namespace {

constexpr float TopMargin = 10;
/// How far the turn meter reaches up behind the panels.
constexpr float MeterOverlap = 5;
constexpr float TurnSeconds = 5;

} // namespace

bool ZRMBattlePlayersLayer::init() {
    const Size panelSize = pictureSize("zrm_r_battle_player_back_1.png");
    const float bottom = add(makeTurnMeter(), TurnMeter)->height() - MeterOverlap;
    setSize({windowSize().width, bottom + panelSize.height + TopMargin});

    // Half of an even share of the free width, so the row starts near the left edge and the rest
    // stays free at the right. With four places, a window of 320 and panels of 70, the gap is 40 /
    // 5 / 2 = 4 and the panels start at 4, 78, 152 and 226.
    const float gap = (width() - rules::MostPlayers * panelSize.width) / (rules::MostPlayers + 1) / 2;
    int order = 0;
    for (ZRMBattlePlayer* player : ZRMBattleManagerHelper::getManager()->getPlayers()) {
        PlayerPanel* panel = PlayerPanel::create(player, order);
        // The button inside the panel carries the panel's own tag, from which onTap works out the
        // index.
        addTo(panel, touchArea(panel->size()), FirstPanel + order);
        add(panel, FirstPanel + order, {gap + static_cast<float>(order) * (panel->width() + gap), bottom});
        ++order;
    }
    if (const PlayerPanel* first = panelAt(0)) moveTurnMeterTo(first);
    return true;
}

TVLView* ZRMBattlePlayersLayer::makeTurnMeter() {
    TVLView* meter = emptyView();
    const Node* back =
        addTo(meter, fileSprite("zrm_r_battle_player_turn_back2.png"), MeterBack, {0, 3}, Anchor::BottomLeft);
    addTo(meter, fileSprite("zrm_r_battle_player_turn_bar.png"), MeterBar, {16, 9}, Anchor::BottomLeft);
    addTo(meter, boldLabel("5", 12, {.align = TextAlign::Centre}), MeterSeconds, {8, 12});
    // The back stands 3 above the floor, so its top edge includes that offset. A back 20 high
    // makes the meter 23 high, and init then puts the panels at 18.
    meter->setSize({back->width(), back->frame().top()});
    meter->setVisible(false);
    return meter;
}

PlayerPanel* ZRMBattlePlayersLayer::panelAt(int index) const {
    return child<PlayerPanel>(FirstPanel + index);
}

void ZRMBattlePlayersLayer::moveTurnMeterTo(const PlayerPanel* panel) {
    childByTag(TurnMeter)->setX(panel->position().x + 2);
}

void ZRMBattlePlayersLayer::changePlayer(ZRMBattlePlayer* previous, ZRMBattlePlayer* next) {
    if (!previous || !next) return;
    // In this order a player who has two turns running, as after a continue, stays active.
    if (PlayerPanel* panel = panelAt(previous->turnOrder)) panel->setActive(false);
    if (PlayerPanel* panel = panelAt(next->turnOrder)) {
        panel->setActive(true);
        moveTurnMeterTo(panel);
    }
}

void ZRMBattlePlayersLayer::updateTurnMeter(float seconds) {
    const Node* meter = childByTag(TurnMeter);
    // The time spent must stay within 0 to 5, or the bar's scale turns negative. The label rounds
    // up: after 1.5 seconds 3.5 are left, the bar is at 0.7 and the label shows 4.
    const float left = TurnSeconds - seconds;
    meter->childByTag(MeterBar)->setScaleX(left / TurnSeconds);
    meter->child<Label>(MeterSeconds)->setText(std::to_string(static_cast<int>(left + 0.99f)));
}

void ZRMBattlePlayersLayer::updateDetail(ZRMBattlePlayer* player, int /*delta*/, ZRMCHANGESTRTYPE type) {
    if (!player) return;
    PlayerDetail* detail = child<PlayerDetail>(Detail);
    // The index outlives a closed detail, so it counts only while a detail is there.
    if (detail && player->turnOrder == m_detailPlayerIndex) detail->showChange(*player, type);

    PlayerPanel* panel = panelAt(player->turnOrder);
    if (panel && type == ZRMCHANGESTRTYPE::Attack) hud::shake(panel);
}

void ZRMBattlePlayersLayer::showDetail(int index) {
    const PlayerPanel* panel = panelAt(index);
    // An open detail must be closed before another can be shown.
    if (!panel || childByTag(Detail)) return;
    m_detailPlayerIndex = index;
    PlayerDetail* detail = add(PlayerDetail::create(panel, size()), Detail);
    addTo(detail, touchArea(size()), CloseDetail);
}

void ZRMBattlePlayersLayer::onTap(int tag) {
    if (tag == CloseDetail) {
        removeChildByTag(Detail);
    } else {
        showDetail(tag - FirstPanel);
    }
}
