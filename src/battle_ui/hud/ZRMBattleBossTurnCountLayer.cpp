#include "battle_ui/hud/ZRMBattleBossTurnCountLayer.h"

#include "app/ui/Widgets.h"

bool ZRMBattleBossTurnCountLayer::init(int turns) {
    m_bossTurnCount = turns;
    const Size window = windowSize();
    addTo(this, localizedSprite("zrm_r_battle_bossturn"), Title, {window.width - 6, window.height - 85}, Anchor::Right);
    return true;
}

void ZRMBattleBossTurnCountLayer::setTurn(int turns) {
    m_bossTurnCount = turns;
    updateTurn();
}

int ZRMBattleBossTurnCountLayer::incrementTurn() {
    setTurn(m_bossTurnCount + 1);
    return m_bossTurnCount;
}

int ZRMBattleBossTurnCountLayer::decrementTurn() {
    setTurn(m_bossTurnCount - 1);
    return m_bossTurnCount;
}

void ZRMBattleBossTurnCountLayer::updateTurn() {
    if (auto* count = child<AtlasLabel>(Count)) count->setText(std::to_string(m_bossTurnCount));
}
