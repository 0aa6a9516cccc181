#include "battle_ui/hud/ZRMBattleMeterLayer.h"

#include "app/ui/Widgets.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "battle/rules/Chance.h"
#include "battle/rules/Frames.h"

namespace {

constexpr float BandSeconds = 0.2f;
/// The band homes in from this many times its size.
constexpr float BandZoom = 10;

/// 1 for the top row, and 0 for the last.
float heightOfPiratesRow() {
    const ZRMBattleManager* battle = ZRMBattleManagerHelper::getManager();
    const ZRMBattleHoleData* pirate = battle->getHoleHit();
    const int lastRow = battle->getHoleNum() / rules::HolesPerRow - 1;
    if (!pirate || lastRow < 1) return 1;
    const int row = pirate->holeIndex / rules::HolesPerRow;
    return 1 - static_cast<float>(row) / static_cast<float>(lastRow);
}

} // namespace

bool ZRMBattleMeterLayer::init() {
    Sprite* back = fileSprite("zrm_r_battle_scroll_back.png");
    setSize(back->size());
    addTo(this, back, Back, size().centre());
    addTo(this, fileSprite("zrm_r_battle_scroll_meter.png"), Knob);
    setMeter(0);
    return true;
}

void ZRMBattleMeterLayer::setMeter(float ratio) {
    Node* knob = childByTag(Knob);
    const Vec2 half = knob->size().centre();
    const float share = ratio > 0 ? std::min(ratio, 1.f) : 0; // a barrel that cannot scroll gives no number at all
    knob->setPosition({width() / 2 + half.x - 1, (height() - 5 - half.y) * share + half.y / 2});
}

void ZRMBattleMeterLayer::setArea(float percent) {
    if (percent >= rules::WholeBarrel) {
        m_hintArea = percent;
        if (Node* band = childByTag(Band)) band->run(act::sequence({act::fadeOut(BandSeconds), act::removeSelf()}));
        return;
    }
    if (percent <= 0 || percent >= m_hintArea) return;
    m_hintArea = percent;
    removeChildByTag(Band);

    const float bandHeight = percent / rules::WholeBarrel * usableHeight();
    const float y = isOnlineBattle() ? onlineBandCentre(bandHeight) : randomBandCentre(bandHeight);
    Sprite* band = addTo(this, fileSprite("zrm_r_battle_scroll_skill.png"), Band, {width() / 2, y});
    const float stretch = bandHeight / band->height();
    band->setScaleX(BandZoom);
    band->setScaleY(BandZoom * stretch);
    band->setOpacity(0);
    band->run(act::sequence({act::spawn({act::fadeIn(BandSeconds), act::scaleTo(BandSeconds, 1, stretch)}),
                             act::callWithNode(setAnimArea)}));
}

void ZRMBattleMeterLayer::setAnimArea(Node* band) {
    band->run(act::repeatForever(act::fadeOut(2)));
}

float ZRMBattleMeterLayer::onlineBandCentre(float bandHeight) const {
    const auto lowerEdge = static_cast<float>(ZRMBattleOnlineManager::sharedManager()->getHitAreaPos());
    return lowerEdge / frames::HitAreaScale * usableHeight() + bandHeight / 2;
}

float ZRMBattleMeterLayer::randomBandCentre(float bandHeight) const {
    const float half = bandHeight / 2;
    const float lowest = heightOfPiratesRow() * usableHeight() - half;
    const int span = static_cast<int>(lowest + bandHeight) - static_cast<int>(lowest);
    const int offset = span > 0 ? rules::Chance().below(span) : 0;
    return std::clamp(lowest + static_cast<float>(offset), half, usableHeight() - half);
}
