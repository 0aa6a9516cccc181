/*
 * Stacks a row for each seat, all of them empty at first, and refills them when updateMember is
 * called. updateMember finds the rows again by tag, so it relies on init having added every one of
 * them.
 */
#include "map/popups/ZRMMapStageOnlineDetailLayer.h"

#include "app/ui/Animations.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "map/popups/ZRMOnlineWaitPlayerLayer.h"

bool ZRMMapStageOnlineDetailLayer::init(ZRMStageData* stage) {
    if (!stage) return false;
    initWithStage(stage, {.headingKey = "zrm_r_online_wait_title", .nameEnd = -15, .headingStart = -10});

    const Vec2 middle = panelCentre();
    for (int seat = 0; seat < rules::MostPlayers; ++seat) {
        auto* row = ZRMOnlineWaitPlayerLayer::create(nullptr);
        // Seats run downwards with a gap of 5. For rows 40 high, seats 0, 1 and 2 have their lower
        // edges at 55, 10 and -35 from the middle.
        const float y = middle.y + 15 + row->height() - (row->height() + 5) * seat;
        // Four seats take the tags 104 to 107, just short of Waiting at 108; a fifth would share
        // its tag.
        addToPanel(row, FirstRow + seat, {middle.x, y}, Anchor::Bottom);
    }
    if (AnimationNode* waiting = loadAnimation("flash/zrm_f_online_waiting.sam", Waiting)) {
        addToPanel(waiting, Waiting, {middle.x - shownSize(waiting).width / 2 + 10, 15})->play("waiting", true);
    }
    return true;
}

void ZRMMapStageOnlineDetailLayer::updateMember() {
    const Array<ZRMBattlePlayer>& players = ZRMBattleManagerHelper::getManager()->getPlayers();
    for (int seat = 0; seat < rules::MostPlayers; ++seat) {
        // Every seat is written on each call, taken or not, so that no row keeps a player who has
        // gone.
        panel()->child<ZRMOnlineWaitPlayerLayer>(FirstRow + seat)->setPlayer(objectAt(players, seat));
    }
}

// The tag is ignored because Close is the only event there is.
void ZRMMapStageOnlineDetailLayer::onTap(int /*tag*/) {
    if (m_delegate) m_delegate->onEventMapStageOnlineDetail(this, ZRMMapStageOnlineDetailEventType::Close);
}
