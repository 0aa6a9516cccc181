// Building a battle from the stage and the server's answer. The order of the draws decides what a seed gives.

#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattlePlayer_CPU_BOSS.h"
#include "battle/rules/Barrel.h"
#include "data/ZRMEnemyManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMStatusUtils.h"
#include "data/ZRMTreasureManager.h"

namespace {

// A rare stage, or one whose bounds are equal, takes the maximum without using up a draw.
// Otherwise bounds of 1 and 3 give 1 + below(3), so 1, 2 or 3. Negative or reversed bounds are
// straightened first, and the cap leaves one seat for the local player.
int drawOpponentCount(const ZRMStageData& stage, bool rare, const rules::Chance& chance) {
    const int least = std::max(stage.enemymin, 0);
    const int most = std::max(stage.enemymax, least);
    const int count = rare || least == most ? most : least + chance.below(1LL + most - least);
    return std::min(count, rules::MostPlayers - 1);
}

/// In steps of a millisecond.
float drawWait(const ZRMStageData& stage, const rules::Chance& chance) {
    constexpr float WidestSpan = 3600;
    // A maximum below the minimum gives a span of 0, so the wait is just `movemin`. The upper
    // limit keeps the product below within an int: 3600 seconds make 3,600,001 steps.
    const float span = std::clamp(stage.movemax - stage.movemin, 0.0f, WidestSpan);
    // The extra step makes the upper end reachable: from 1.5 to 2.0 seconds there are 501
    // outcomes, 0 to 500 milliseconds on top of 1.5.
    return stage.movemin + static_cast<float>(chance.below(static_cast<int>(span * 1000 + 1))) / 1000;
}

} // namespace

ZRMAPIResultType ZRMBattleManager::prepareBattleNormal(const Json& root) {
    m_treasure = ZRMTreasureManager::sharedManager()->getTreasureData(root["treasureid"].asInt());
    if (!setUp(root, isRare()) || !addOpponents()) return ZRMAPIResultType::Refused;
    // Shuffling has to wait until everybody is in the list, and the numbering has to follow it,
    // because `turnOrder` must match the final places.
    rules::Chance().shuffle(m_players);
    numberTurnOrder();
    return ZRMAPIResultType::OK;
}

// Nobody is shuffled here, so the local player, whom `setUp` adds first, has turn order 0 and
// opens the battle.
ZRMAPIResultType ZRMBattleManager::prepareBattleBoss(const Json& root) {
    if (!setUp(root, true)) return ZRMAPIResultType::Refused;
    addPlayer(ZRMBattlePlayer_CPU_BOSS::create(ZRMPLAYER_LOCAL + 1, ZRMEnemyData::create()));
    numberTurnOrder();
    return ZRMAPIResultType::OK;
}

rules::BarrelRecipe ZRMBattleManager::barrelRecipe(bool rich) const {
    std::vector<rules::Drop> drops;
    for (const ZRMStageToolRatioData* row : m_stage->toolRatios)
        drops.push_back({row->tool, row->level, row->ratio, row->rare});
    return {m_stage->holemin, m_stage->holemax, m_stage->kpratio, m_stage->kpval, m_stage->toolratio, drops, rich};
}

/// What every battle has: the key, the barrel and the local player.
bool ZRMBattleManager::setUp(const Json& root, bool rich) {
    m_battleKey = root["battlekey"].asString();
    if (m_battleKey.empty() || !m_stage) return false;

    const rules::Chance chance;
    const rules::BarrelRecipe recipe = barrelRecipe(rich);
    // The holes must exist before `fillBarrel`, which only works on those already in the barrel.
    addHoles(rules::drawHoleCount(recipe, chance));
    if (m_holes.empty()) return false;
    rules::fillBarrel(holes(), recipe, chance);
    addKP(recipe.startingKP());

    auto* self = ZRMBattlePlayer_Self::create(ZRMPLAYER_LOCAL, ZRMStatusManager::sharedManager()->getName());
    self->str = self->strMax = ZRMStatusUtils::getStr();
    self->equipReadyTools();
    addPlayer(self);
    return true;
}

bool ZRMBattleManager::addOpponents() {
    const rules::Chance chance;
    const ZRMEnemyManager* enemies = ZRMEnemyManager::sharedManager();
    const int count = drawOpponentCount(*m_stage, isRare(), chance);
    for (int i = 0; i < count; ++i) {
        const bool guardsTreasure = i == 0 && isRare();
        ZRMEnemyData* enemy = guardsTreasure ? enemies->getEnemy(m_stage->id, true) : nullptr;
        // Without a special enemy for the stage an ordinary one takes its place, still with the
        // guard's fixed wait and no draw for it.
        if (!enemy) enemy = enemies->getEnemy(m_stage->id, false);
        if (!enemy) return false;

        // The local player is already in the list, so the first opponent gets number 2.
        auto* opponent = ZRMBattlePlayer_CPU::create(getPlayerCount() + 1, enemy);
        opponent->setNextWait(guardsTreasure ? m_stage->movemin : drawWait(*m_stage, chance));
        addPlayer(opponent);
    }
    return count > 0;
}

void ZRMBattleManager::addHoles(int count) {
    for (int added = 0; added < count; ++added) {
        m_holes.push_back(ZRMBattleHoleData::create());
        m_holes.back()->holeIndex = getHoleNum() - 1;
    }
}

void ZRMBattleManager::addPlayer(ZRMBattlePlayer* player) {
    player->setDelegate(this);
    m_players.push_back(player);
}

// `changeTurn` uses `turnOrder` as an index into `m_players`, so this must run again after any
// change of their order.
void ZRMBattleManager::numberTurnOrder() {
    int order = 0;
    for (ZRMBattlePlayer* player : m_players) player->turnOrder = order++;
}
