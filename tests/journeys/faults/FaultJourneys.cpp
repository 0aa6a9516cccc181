// Every call that the game makes, at every place that makes it, against every way in which the server can fail.

#include "tests/journeys/faults/Errand.h"
#include "tests/journeys/faults/ErrandJourney.h"

#include <fmt/format.h>

namespace {

using namespace api;
using enum Errand::Allowance;
using server::Fault;
using server::PlayerState;
using Player = ErrandJourney;

std::int64_t knives(const PlayerState& player) {
    return player.knives;
}
std::int64_t kp(const PlayerState& player) {
    return player.kp;
}
std::int64_t stamina(const PlayerState& player) {
    return player.stamina;
}
std::int64_t boxSize(const PlayerState& player) {
    return player.toolMax;
}
std::int64_t tools(const PlayerState& player) {
    return std::ssize(player.tools);
}
std::int64_t treasures(const PlayerState& player) {
    std::int64_t total = 0;
    for (const auto& [id, count] : player.treasures) total += count;
    return total;
}

Errand::Step tapping(std::string name) {
    return [name](Player& player) { player.tap(name); };
}

Errand::Step on(int stage, void (Player::*step)(int)) {
    return [=](Player& player) { (player.*step)(stage); };
}

// clang-format off
std::vector<Errand> errands() {
    const int Normal = Player::FirstStage, Boss = Player::KrakenStage, Event = Player::EventStage;
    const Errand::Step giveUp = tapping("zrm_r_battle_continue_btn_no");
    return {
        // name, how to get there, what triggers it,
        //  the calls that follow,
        //  the deal
        {"Start", &Player::beforeLaunch, &Player::launchWithPushKey,
            {getMaintenance, login, getStatus, registPushKey, getNotice, getEventNotice, getEventInfo,
             chkCampaignEnable, getPresent, getTreasure, getZorumaTreasure, getArea, getAreaOnline, getStage,
             getStageOnline, getStageToolRatio, getAreaBoss, getStageBoss, getStageBossToolRatio, getAreaEvent,
             getStageEvent, getStageEventToolRatio, getTool, getToolLevel, getZorumaTool, getSmith, getEnemy,
             getEnemyTool, getRecommendURL, getChargingItem, getAgreement, getSettlement,
             getSpecifiedCommercialTransactions}},
        {"FirstStart", &Player::onANewDevice, &Player::launch,
            {regist, login}},
        {"StartWithTheBackupKey", &Player::withADamagedKey, &Player::launch,
            {login, login}},
        {"StartWithAPurchase", &Player::withAPurchaseUnreported, &Player::launch,
            {getStatus, {onChargingSelection, Lags}, {getStatus, Lags}},
            {{knives, +1}}},

        {"StaminaPoint", &Player::beforeAStaminaPoint, &Player::awaitTheStaminaPoll,
            {onStaminaRemain}},
        {"Refill", &Player::atRefillPrompt, tapping("zrm_r_ready_charge_use_bottun_1"),
            {{onStaminaRecoverFull, Lags}, {getStatus, Lags}},
            {{knives, -1}, {stamina, +30}}},
        {"BoxExtension", &Player::atBoxPrompt, tapping("zrm_r_tools_charge_use_bottun"),
            {{onToolExtend, Repeats}, getStatus},
            {{knives, -1}, {boxSize, +5}}},

        {"Win", on(Normal, &Player::atStage), &Player::fightAndWin,
            {onBattleStart, onBattleEnd, getStatus},
            {{stamina, -2}, {treasures, +1}}},
        {"BossWin", on(Boss, &Player::atStage), &Player::fightAndWin,
            {onBattleBossStart, onBattleBossEnd, getStatus},
            {{stamina, -5}, {tools, +1}}},
        {"EventWin", on(Event, &Player::atStage), &Player::fightAndWin,
            {onBattleEventStart, onBattleEventEnd, getStatus},
            {{stamina, -3}, {treasures, +1}}},
        {"Continue", on(Normal, &Player::inBattle), &Player::lose,
            {onBattleContinue, onBattleContinue, getStatus},
            {{knives, -1}, {treasures, +1}}},
        {"BossContinue", on(Boss, &Player::inBattle), &Player::lose,
            {onBattleBossContinue, onBattleBossContinue, getStatus},
            {{knives, -1}, {tools, +1}}},
        {"EventContinue", on(Event, &Player::inBattle), &Player::lose,
            {onBattleEventContinue, onBattleEventContinue, getStatus},
            {{knives, -1}, {treasures, +1}}},
        {"GiveUp", on(Normal, &Player::atContinueOffer), giveUp,
            {onBattleEnd}},
        {"BossGiveUp", on(Boss, &Player::atContinueOffer), giveUp,
            {onBattleBossEnd}},
        {"EventGiveUp", on(Event, &Player::atContinueOffer), giveUp,
            {onBattleEventEnd}},
        {"Online", &Player::atHub, &Player::joinOnlineBattle,
            {onBattleOnlinePlayerRegist, getStatus, getZorumaTool, getStatus}},

        {"Slots", &Player::withASlotChanged, &Player::leaveTab,
            {onReadyEnd}},
        {"Sale", &Player::atSale, tapping("zrm_r_tool_btn_ok"),
            {onSaleTool},
            {{tools, -1}, {kp, +100}}},
        {"Smith", &Player::atSmith, tapping("zrm_r_tool_btn_ok"),
            {onSmith},
            {{kp, -100}, {tools, -1}}},

        {"Purchase", &Player::inShop, &Player::buyFirstPack,
            {chkChargingItemSelection, {onChargingSelection, Lags}, getStatus},
            {{knives, +1}}},
        {"PurchaseOverABattle", &Player::inShopOverABattle, &Player::buyFirstPack,
            {chkChargingItemSelection, {onChargingSelection, Lags}, getStatus}},
    };
}
// clang-format on

/// One call of an errand.
struct Row {
    Errand errand;
    std::size_t index;

    const Errand::Call& call() const { return errand.calls[index]; }
    int earlierCallsOfItsOperation() const {
        return static_cast<int>(
            std::ranges::count(std::span(errand.calls).first(index), call().operation, &Errand::Call::operation));
    }
    std::string name() const {
        const std::string& operation = call().operation;
        return fmt::format("{}_{}_{}", errand.name, index + 1, operation.substr(0, operation.find('.')));
    }
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name();
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const Errand& errand : errands()) {
        for (std::size_t index = 0; index < errand.calls.size(); ++index) all.push_back({errand, index});
    }
    return all;
}

class ServerFault : public ErrandJourney, public testing::WithParamInterface<Row> {
protected:
    enum class Spell { Once, UntilThePlayerGivesUp };

    void runErrand(Fault fault, Spell spell) {
        const Row& row = GetParam();
        const auto& [operation, allowance] = row.call();
        row.errand.getThere(*this);
        const PlayerState before = server().player();

        server().forgetCalls();
        for (int call = 0; call < row.earlierCallsOfItsOperation(); ++call) server().passOnce(operation);
        spell == Spell::Once ? server().failOnce(operation, fault) : server().failAlways(operation, fault);
        row.errand.trigger(*this);
        getBackToHub();

        const int attempts = server().callCount(operation) - row.earlierCallsOfItsOperation();
        ASSERT_GE(attempts, 1) << "the errand does not make this call";
        const bool mayLag = allowance == Lags || (allowance == LagsInMaintenance && fault == Fault::Maintenance);
        if (mayLag || spell != Spell::Once) {
            startAtHub();
            wait(0.5f); // for the store to settle a purchase
        }
        expectClientAndServerAgree();

        // A player who walks away from a retry gives up whatever hung on it.
        if (spell != Spell::Once) return;
        const bool wasCarriedOut = fault == Fault::LostAnswer || fault == Fault::WrongShape;
        expectDeal(before, attempts > 1 || wasCarriedOut ? 1 : 0, allowance == Repeats && wasCarriedOut ? 2 : 1);
    }

private:
    /// The whole deal was done some number of times within these bounds.
    void expectDeal(const PlayerState& before, int leastTimes, int mostTimes) {
        const std::vector<Errand::Change>& deal = GetParam().errand.deal;
        if (deal.empty()) return;
        const PlayerState after = server().player();
        const auto changeOf = [&](const Errand::Change& each) { return each.count(after) - each.count(before); };

        const std::int64_t times = changeOf(deal.front()) / deal.front().amount;
        EXPECT_GE(times, leastTimes);
        EXPECT_LE(times, mostTimes);
        for (const Errand::Change& each : deal) EXPECT_EQ(changeOf(each), times * each.amount);
    }
};

TEST_P(ServerFault, LeavesAWorkingHubAndLosesNothing) {
    constexpr const char* Names[]{"no connection", "lost answer", "HTTP 500",    "garbage",
                                  "wrong shape",   "NG",          "maintenance", "unknown status"};
    static_assert(std::size(Names) == server::AllFaults.size());
    const auto play = [this](const std::string& name, Fault fault, Spell spell) {
        SCOPED_TRACE(name);
        try {
            runErrand(fault, spell);
        } catch (const DriveError& error) {
            ADD_FAILURE() << error.what();
            server().stopFailing();
        }
    };
    for (const Fault fault : server::AllFaults) play(Names[static_cast<int>(fault)], fault, Spell::Once);
    play("NG, again and again", Fault::Refused, Spell::UntilThePlayerGivesUp);
}

INSTANTIATE_TEST_SUITE_P(, ServerFault, testing::ValuesIn(rows()), [](const auto& each) { return each.param.name(); });

} // namespace
