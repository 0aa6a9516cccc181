// Every call that the game makes, at every place that makes it, against every way in which the server can fail.

#include "app/ZRMAlertLayer.h"
#include "data/ZRMPresentManager.h"
#include "engine/core/MainThread.h"
#include "shop/PendingPurchase.h"
#include "tests/journeys/faults/Errand.h"
#include "tests/journeys/faults/ErrandJourney.h"

#include <fmt/format.h>

#include <deque>

namespace {

using namespace api;
using enum Errand::Allowance;
using server::Fault;
using server::PlayerState;
using Player = ErrandJourney;
using Entry = ZRMOtherMenuLayer::Entry;

// These functions are the counters of a deal: each reads one belonging from the server's state, so
// that the values before and after an errand can be subtracted.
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
std::int64_t presents(const PlayerState& player) {
    return std::ssize(player.presents);
}
// Adds up the copies, not the kinds, so that winning a treasure already owned still counts as one
// more. Three of one and one of another give 4.
std::int64_t treasures(const PlayerState& player) {
    std::int64_t total = 0;
    for (const auto& [id, count] : player.treasures) total += count;
    return total;
}

// The text is captured by value in these helpers, because the step is kept in the errand and runs
// long after the helper has returned.
Errand::Step tapping(std::string name) {
    return [name](Player& player) { player.tap(name); };
}

Errand::Step entering(std::string text) {
    return [text](Player& player) { player.enter(text); };
}

Errand::Step choosing(Entry entry) {
    return [entry](Player& player) { player.choose(entry); };
}

// Binds a stage to a way of getting there that needs one. Member functions without an argument
// need no such help, since std::function calls them on the player it is given.
Errand::Step on(int stage, void (Player::*step)(int)) {
    return [=](Player& player) { (player.*step)(stage); };
}

// clang-format off
std::vector<Errand> errands() {
    // The order of the calls matters, and so do repeats: in login, login the second entry stands
    // for the second login of the errand. The first change of a deal must not have the amount 0,
    // because the check divides by it.
    const int Normal = Player::FirstStage, Boss = Player::KrakenStage, Event = Player::EventStage;
    return {
        // name, how to get there, what triggers it,
        //  the calls that follow,
        //  the deal
        {"Start", &Player::beforeLaunch, &Player::launchWithPushKey,
            {getMaintenance, login, getStatus, registPushKey, getNotice, getEventNotice, getEventInfo,
             chkCampaignEnable, getPresent, getTreasure, getZorumaTreasure}},
        {"StartLoadingStages", &Player::beforeLaunch, &Player::launch,
            {getArea, getAreaOnline, getStage, getStageOnline, getStageToolRatio, getAreaBoss, getStageBoss,
             getStageBossToolRatio, getAreaEvent, getStageEvent, getStageEventToolRatio}},
        {"StartLoadingTheRest", &Player::beforeLaunch, &Player::launch,
            {getTool, getToolLevel, getZorumaTool, getSmith, getEnemy, getEnemyTool, getRecommendURL, getChargingItem,
             getAgreement, getSettlement, getSpecifiedCommercialTransactions}},
        {"FirstStart", &Player::onANewDevice, &Player::launch,
            {regist, login}},
        {"StartWithTheBackupKey", &Player::withADamagedKey, &Player::launch,
            {login, login}},
        {"StartWithAPurchase", &Player::withAPurchaseUnreported, &Player::launch,
            {getStatus, {onChargingSelection, Lags}, {getStatus, Lags}},
            {{knives, +1}}},

        {"StaminaPoint", &Player::beforeAStaminaPoint, &Player::awaitTheStaminaPoll,
            {{onStaminaRemain, Lags}}},
        {"Refill", &Player::atRefillPrompt, tapping("zrm_r_ready_charge_use_bottun_1"),
            {onStaminaRecoverFull, getStatus},
            {{knives, -1}, {stamina, Player::FullStamina}}},
        {"BoxExtension", &Player::atBoxPrompt, tapping("zrm_r_tools_charge_use_bottun"),
            {onToolExtend, getStatus},
            {{knives, -1}, {boxSize, +5}}},

        {"Win", on(Normal, &Player::atStage), &Player::fightAndWin,
            {onBattleStart, onBattleEnd, getStatus},
            {{stamina, -2}, {treasures, +1}}},
        {"BossWin", on(Boss, &Player::atStage), &Player::fightAndWin,
            {onBattleBossStart, onBattleBossEnd},
            {{stamina, -5}, {tools, +1}}},
        {"EventWin", on(Event, &Player::atStage), &Player::fightAndWin,
            {onBattleEventStart, onBattleEventEnd},
            {{stamina, -3}, {treasures, +1}}},
        {"Continue", on(Normal, &Player::inBattle), &Player::lose,
            {onBattleContinue, onBattleContinue, getStatus},
            {{knives, -1}, {treasures, +1}}},
        {"BossContinue", on(Boss, &Player::inBattle), &Player::lose,
            {onBattleBossContinue, onBattleBossContinue},
            {{knives, -1}, {tools, +1}}},
        {"EventContinue", on(Event, &Player::inBattle), &Player::lose,
            {onBattleEventContinue, onBattleEventContinue},
            {{knives, -1}, {treasures, +1}}},
        {"GiveUp", on(Normal, &Player::atContinueOffer), tapping("zrm_r_battle_continue_btn_no"),
            {onBattleEnd}},
        {"Online", &Player::atHub, &Player::joinOnlineBattle,
            {onBattleOnlinePlayerRegist, getStatus, getZorumaTool}},

        {"Slots", &Player::withASlotChanged, &Player::leaveTab,
            {onReadyEnd}},
        {"Sale", &Player::atSale, tapping("zrm_r_tool_btn_ok"),
            {onSaleTool},
            {{tools, -1}, {kp, +150}}},
        {"Smith", &Player::atSmith, tapping("zrm_r_tool_btn_ok"),
            {onSmith},
            {{kp, -100}, {tools, -1}}},
        {"Gacha", &Player::atGacha, tapping("zrm_r_gacha_btn_stab"),
            {onGacha, {getStatus, LagsInMaintenance}, {getZorumaTool, LagsInMaintenance}},
            {{knives, -5}, {tools, +1}}},

        {"Purchase", &Player::inShop, &Player::buyFirstPack,
            {chkChargingItemSelection, {onChargingSelection, Lags}, getStatus},
            {{knives, +1}}},
        {"PurchaseOverABattle", &Player::inShopOverABattle, &Player::buyFirstPack,
            {getStatus}},

        {"Present", &Player::inPresentBox, tapping("zrm_r_menu_operate_present_revice"),
            {onPresentReceive, {getStatus, LagsInMaintenance}, {getZorumaTool, LagsInMaintenance}},
            {{presents, -1}, {tools, +1}}},
        {"AllPresents", &Player::inPresentBox, tapping("zrm_r_menu_operate_present_revice_all"),
            {onPresentAllReceive},
            {{presents, -1}, {tools, +1}}},
        {"CampaignCode", &Player::atCampaignDialog, entering("YOHOHO"),
            {{onCampaignCodeInput, Lags}, {getStatus, LagsInMaintenance}, {getPresent, LagsInMaintenance}},
            {{presents, +1}}},
        {"Rename", &Player::atRenameDialog, entering("Mary"),
            {onZorumaNickNameChange}},
        {"PushPermission", &Player::atPushPrompt, tapping("zrm_r_btn_on_off"),
            {registPushKey}},
        {"Inquiry", &Player::inOtherMenu, choosing(Entry::Inquiry),
            {getContactInfo}},
        {"KnifeBreakdown", &Player::inOtherMenu, choosing(Entry::KnifeDetail),
            {getKnifeDetail}},
        {"OperatorInquiry", &Player::inOperatorMenu, tapping("zrm_r_menu_operate_inquiry"),
            {getContactInfo}},
        {"OperatorKnifeBreakdown", &Player::inOperatorMenu, tapping("zrm_r_menu_operate_pc"),
            {getKnifeDetail}},
    };
}
// clang-format on

struct NamedFault {
    Fault fault;
    const char* name;
};

/// The two after which the server has done its work come last, so that the others are seen to leave no trace.
const std::deque<NamedFault> Faults{{Fault::Maintenance, "maintenance"},
                                    {Fault::NoConnection, "no connection"},
                                    {Fault::ServerError, "HTTP 500"},
                                    {Fault::Garbage, "garbage"},
                                    {Fault::Refused, "NG"},
                                    {Fault::UnknownStatus, "unknown status"},
                                    {Fault::WrongShape, "wrong shape"},
                                    {Fault::LostAnswer, "lost answer"}};

// Runs one errand with one of its calls failing. setOut brings the player to the place and picks
// the call, arm plans a fault, and runErrand pulls the trigger and plays on to the hub. On the
// way, getBackToHub hands each resting alert to answer, which books the fault that struck and
// plans the next before pressing the button. A single run can so use up several faults, and
// expectNothingLost then judges them together.
class ServerFault : public ErrandJourney, public testing::WithParamInterface<Errand> {
protected:
    /// Each retry of the call meets the next fault. The errand is begun anew only when an alert has not sent it again.
    void meetEveryFault(std::size_t call) {
        m_ahead = Faults;
        // Each round must meet at least one fault, so the queue shrinks until it is empty. The
        // second condition is needed because a failed ASSERT in a helper leaves only that helper.
        while (!m_ahead.empty() && !HasFatalFailure()) {
            const PlayerState before = setOut(call);
            m_met.clear();
            // Must follow setOut, which works out how many calls of the same operation come
            // earlier.
            arm(m_earlierCalls);
            runErrand();
            // Also ends the loop: with no fault met, the queue would stay as it is and the same
            // round would come again.
            ASSERT_FALSE(m_met.empty()) << "the errand does not make this call";
            std::string story = "after";
            // Gives a trace such as: after [maintenance] [no connection].
            for (const NamedFault& each : m_met) story += fmt::format(" [{}]", each.name);
            SCOPED_TRACE(story);
            expectNothingLost(before);
        }
    }

    /// The player who gives up forfeits whatever hung on the call, but must not be trapped.
    void meetEndlessRefusal(std::size_t call) {
        SCOPED_TRACE("refused again and again");
        setOut(call);
        // Planned before the lasting failure, so that only the chosen call and its repeats are
        // refused.
        letEarlierCallsPass(m_earlierCalls);
        server().failAlways(m_call->operation, Fault::Refused);
        // Two alerts are answered with a retry, the third by giving up.
        m_retriesLeft = 2;
        runErrand();
        // Back to empty, so that answer plans faults again for the next call.
        m_retriesLeft.reset();
        settlePurchase();
    }

    /// Until a call has gone through, the title scene has nowhere else to go.
    bool m_isAtStartUp = false;

private:
    PlayerState setOut(std::size_t call) {
        const auto& calls = GetParam().calls;
        m_call = &calls[call];
        // Counts the same operation among the calls before the chosen one. For login, login this
        // gives 0 for the first entry and 1 for the second.
        m_earlierCalls = static_cast<int>(
            std::ranges::count(std::span(calls).first(call), m_call->operation, &Errand::Call::operation));
        GetParam().getThere(*this);
        // Read before the trigger: the errands that begin with a launch leave the game stopped at
        // this point.
        m_isAtStartUp = !isRunning();
        // Counting starts at the trigger, so calls made on the way there do not shift the moment
        // at which the fault is due.
        server().forgetCalls();
        // Taken after getThere has arranged the belongings, as this is what the deal is measured
        // against.
        return account();
    }

    void runErrand() {
        GetParam().trigger(*this);
        getBackToHub();
        // Books a fault that struck without an alert, or whose alert was the last one.
        disarm();
    }

    int callCount() { return server().callCount(m_call->operation); }

    void letEarlierCallsPass(int count) {
        for (int call = 0; call < count; ++call) server().passOnce(m_call->operation);
    }

    void arm(int callsToPass) {
        if (m_ahead.empty()) return;
        letEarlierCallsPass(callsToPass);
        server().failOnce(m_call->operation, m_ahead.front().fault);
        // The count at which the fault will have struck. At the start of an errand with one
        // earlier call this is 0 + 1 + 1 = 2; for a retry after one call it is 1 + 0 + 1 = 2.
        m_strikesAt = callCount() + callsToPass + 1;
    }

    /// Books the fault that was armed, if it has struck.
    void disarm() {
        MainThread::waitForWork();
        // Also withdraws a fault that never struck. It stays at the front of the queue and is
        // planned again later.
        server().stopFailing();
        // The exchange makes a second call in a row harmless: the same fault is not booked twice.
        if (const auto call = std::exchange(m_strikesAt, std::nullopt); call && callCount() >= *call) {
            m_met.push_back(m_ahead.front());
            m_ahead.pop_front();
        }
    }

    void answer(ZRMAlertLayer* alert) override {
        if (callCount() <= m_earlierCalls) return pressFirstButton(alert); // it is about something else
        // Set only during the endless refusal. The count may go below zero, so every later alert
        // is met by giving up too.
        if (m_retriesLeft) return (*m_retriesLeft)-- > 0 ? pressFirstButton(alert) : giveUp();

        // Books the fault behind this alert before the next one takes its place.
        disarm();
        // Has to be read before the button is pressed. From the title scene the whole start runs
        // again, so the earlier calls of the same operation must be let through once more.
        const bool startsOver = sees("ZRMTopScene");
        arm(startsOver ? m_earlierCalls : 0);
        pressFirstButton(alert);
        if (!startsOver) disarm(); // the call has been sent again at once, or will not be
    }

    void giveUp() {
        // Ends the lasting refusal, so that the server answers normally on the way out.
        disarm();
        const std::string toTitle = ZRMAlertLayer::getButtonName(ZRMAlertButtonTypeTitle);
        if (sees(toTitle)) return tap(toTitle);
        if (!hub()) throw DriveError("The alert offers nothing but a retry that keeps failing");
        openTab(ZRMMenuTypeTreasure);
    }

    /// A purchase that the server has not confirmed waits for the next start.
    void settlePurchase() {
        // Nothing pending, nothing to do. Otherwise the game is started again, and that start must
        // report the purchase and clear it.
        if (!PendingPurchase::load().exists()) return;
        launch();
        untilHub();
        wait(0.5f);
        EXPECT_FALSE(PendingPurchase::load().exists());
        expectClientAndServerAgree();
    }

    int timesMet(std::initializer_list<Fault> kinds) const {
        const auto isOfKind = [&](const NamedFault& each) { return std::ranges::count(kinds, each.fault) > 0; };
        return static_cast<int>(std::ranges::count_if(m_met, isOfKind));
    }

    void expectNothingLost(const PlayerState& before) {
        // One more call than the earlier ones and the faults together means that one was answered
        // properly: with no earlier call and 3 faults, a fourth call gives 1. Read before
        // settlePurchase, whose new start sends calls of its own.
        const int gotThrough = callCount() > m_earlierCalls + std::ssize(m_met) ? 1 : 0;
        const Errand::Allowance allowance = m_call->allowance;
        // Maintenance excuses a lag only if it was among the faults met in this run.
        const bool mayLag = allowance == Lags || (allowance == LagsInMaintenance && timesMet({Fault::Maintenance}));
        settlePurchase();
        if (!mayLag) {
            expectClientAndServerAgree();
            // The number of presents that the game shows is compared on its own, against the
            // server's.
            EXPECT_EQ(ZRMPresentManager::sharedManager()->getPresentCount(), presents(account()));
        }

        const std::vector<Errand::Change>& deal = GetParam().deal;
        if (deal.empty()) return;
        // Read after the purchase has been settled, since its knives may arrive only with the next
        // start.
        const PlayerState after = account();
        const auto changeOf = [&](const Errand::Change& each) { return each.count(after) - each.count(before); };
        // How often the deal was made, going by its first change. For the gacha, 5 knives fewer
        // give -5 / -5 = 1, and unchanged knives give 0. The division drops a remainder, but the
        // last check catches it: -7 also gives 1, yet differs from -5.
        const std::int64_t deals = changeOf(deal.front()) / deal.front().amount;
        // After a proper answer the deal must have been made. Without one it may still have been,
        // as when only the answer was lost.
        EXPECT_GE(deals, gotThrough);
        // Retries must not charge or deliver twice.
        EXPECT_LE(deals, 1);
        for (const Errand::Change& each : deal) EXPECT_EQ(changeOf(each), deals * each.amount);
    }

    // Points into the test's parameter, which outlives the test body.
    const Errand::Call* m_call = nullptr;
    int m_earlierCalls = 0; ///< of the same operation, within the errand
    // The front is the next to be planned, and leaves only once it has struck.
    std::deque<NamedFault> m_ahead;
    std::vector<NamedFault> m_met; ///< since the errand was begun
    // Empty while no fault is planned.
    std::optional<int> m_strikesAt;
    std::optional<int> m_retriesLeft;
};

TEST_P(ServerFault, LeavesAWorkingHubAndLosesNothing) {
    // Fails when the server knows a fault that the list above lacks, so that a new one cannot go
    // untested.
    ASSERT_EQ(Faults.size(), server::AllFaults.size());
    for (std::size_t call = 0; call < GetParam().calls.size(); ++call) {
        SCOPED_TRACE(fmt::format("call {}, {}", call + 1, GetParam().calls[call].operation));
        try {
            meetEveryFault(call);
            // The flag was set by the last setOut, so this must come after meetEveryFault.
            if (!m_isAtStartUp) meetEndlessRefusal(call);
        } catch (const DriveError& error) {
            FAIL() << error.what(); // here, where the trace still names the call
        }
    }
}

// The errand's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ServerFault, testing::ValuesIn(errands()), [](const auto& each) { return each.param.name; });

} // namespace
