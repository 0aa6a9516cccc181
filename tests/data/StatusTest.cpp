/*
 * Checks how the player's figures are read from a server answer, changed and reported to
 * listeners, and how level, strength and rank are worked out. The tests share one
 * ZRMStatusManager, several feeding it the same JSON answer. Most of the ZRMStatusUtils calls take
 * plain numbers, but getNextExp and getStr read the shared status, so level and experience must be
 * set before them.
 */
#include "data/ZRMDataRetainer.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMStatusUtils.h"
#include "data/ZRMToolManager.h"
#include "tests/support/EngineTest.h"

namespace {

// Logs its calls as text so that a test can compare their number and order; onRefresh lets a test
// act in the middle of a round of notifications.
struct Listener : ZRMStatusManagerDelegate {
    void refresh() override {
        heard += "refresh ";
        if (onRefresh) onRefresh();
    }
    void changeKP(int delta) override { heard += std::to_string(delta) + ' '; }

    std::string heard;
    std::function<void()> onRefresh;
};

class Status : public EngineTest {
protected:
    static ZRMStatusManager& status() { return *ZRMStatusManager::sharedManager(); }

    const Json answer =
        Json::parse(R"({"zoruma": {"id": 7, "nickname": "Anne", "kp": 5000000000, "rate": 25, "level": 3,
        "shortexp": 11, "staminamax": 20, "stamina": 12, "remain": 95, "knife": 4, "toolmax": 2, "relogin": 2,
        "exp": 6000000000, "icode": "AB12", "pushkey": "push"}})");
};

TEST_F(Status, LoadsEveryFigureWithAllItsBits) {
    status().loadStatus(answer);
    const auto& s = status();
    EXPECT_EQ(std::tuple(s.getID(), s.getName(), s.getInviteCode()), std::tuple(7, "Anne", "AB12"));
    EXPECT_EQ(std::tuple(s.getKP(), s.getexp()), std::tuple(5'000'000'000, 6'000'000'000u));
    EXPECT_EQ(std::tuple(s.getRate(), s.getlevel(), s.getshortExp()), std::tuple(25, 3, 11));
    EXPECT_EQ(std::tuple(s.getstaminaMax(), s.getstamina(), s.gettimeRemain()), std::tuple(20, 12, 95));
    EXPECT_EQ(std::tuple(s.getMagicKnifeCount(), s.gettoolmax()), std::tuple(4, 2));
    EXPECT_TRUE(ZRMDataRetainer::getInstance()->getreLogin());
    EXPECT_EQ(ZRMDataRetainer::getInstance()->getPushKey(), "push");
}

TEST_F(Status, AnAnswerWithoutAStatusChangesNothingAndAGarbledOneHarmsNothing) {
    status().loadStatus(answer);
    status().loadStatus(Json::parse(R"({"status": "OK"})"));
    status().reloadStatus(Json::parse(R"({"zoruma": []})"));
    EXPECT_EQ(status().getName(), "Anne");

    // Wrong types and absurd sizes end in usable values: a numeric nickname becomes empty, -3
    // knives become 0, and kp stands at INT64_MAX even after one more point is added, so the sum
    // must not wrap.
    status().loadStatus(
        Json::parse(R"({"zoruma": {"nickname": 5, "kp": 1e30, "level": 1e30, "exp": -1, "knife": -3}})"));
    status().addKP(1);
    EXPECT_EQ(status().getName(), "");
    EXPECT_EQ(status().getKP(), INT64_MAX);
    EXPECT_EQ(status().getMagicKnifeCount(), 0);
    EXPECT_GT(ZRMStatusUtils::getNextExp(), 0);
    EXPECT_GT(ZRMStatusUtils::getStr(), 0);
}

TEST_F(Status, AReloadForgetsTheLoginBonusButNotTheListenersWhichAPurgeDoes) {
    Listener listener;
    status().registDelegate(&listener);
    status().setloginBonusKp(ZRMLoginBonusKP::create(3'000'000'000));
    status().loadStatus(answer);
    EXPECT_STREQ(status().getloginBonusKp()->getCString(), "3000000000");

    // The reload puts kp back to 5000000000, so taking 300 leaves 4999999700. The listener hears
    // of that change but of neither load.
    status().reloadStatus(answer);
    status().addKP(-300);
    EXPECT_EQ(status().getloginBonusKp()->getValue(), 0);
    EXPECT_EQ(status().getKP(), 4'999'999'700);

    ZRMStatusManager::purge();
    status().refresh();
    EXPECT_EQ(listener.heard, "-300 ");
}

TEST_F(Status, AListenerCancelledByAnotherHearsNoMore) {
    Listener first, second;
    // Each listener is registered twice and called once per registration. Cancelling second during
    // the first call must also drop its entries still waiting in the running round.
    for (Listener* listener : {&first, &second, &first, &second}) status().registDelegate(listener);
    first.onRefresh = [&] { status().cancelDelegate(&second); };
    status().refresh();
    EXPECT_EQ(first.heard, "refresh refresh ");
    EXPECT_EQ(second.heard, "");
}

TEST_F(Status, AFullToolBoxMayFightButAnOverfullOneMayNot) {
    ZRMToolManager::sharedManager()->loadSelfData(Json::parse(R"({"list": [{"id": 1}, {"id": 2}]})"));
    status().settoolmax(2);
    EXPECT_TRUE(ZRMStatusManager::ableToGoBattle());
    status().settoolmax(1);
    EXPECT_FALSE(ZRMStatusManager::ableToGoBattle());
}

TEST_F(Status, LevelsBeginAtTheirExperienceAndGiveTheirStrength) {
    const struct {
        int level, exp, str;
    } levels[] = {{1, 0, 40}, {2, 100, 42}, {3, 250, 44}, {4, 450, 46}, {10, 2700, 58}};
    for (const auto& [level, exp, str] : levels) {
        EXPECT_EQ(ZRMStatusUtils::getExpWithLevel(level), exp);
        EXPECT_EQ(ZRMStatusUtils::getLevelWithExp(exp), level);
        // One point less gives the level below: 99 is level 1, and -1 is level 0.
        EXPECT_EQ(ZRMStatusUtils::getLevelWithExp(exp - 1), level - 1);
        EXPECT_EQ(ZRMStatusUtils::getStrWithLevel(level), str);
    }
    status().setlevel(1);
    status().setexp(30);
    EXPECT_EQ(ZRMStatusUtils::getNextExp(), 70);
}

TEST_F(Status, TheRankRisesEveryTenPointsOfRate) {
    // The rank is the rate divided by ten, cut towards zero, plus one: -9 gives 0 + 1 = 1 and -15
    // gives -1 + 1 = 0. Rounding down instead would put -9 at rank 0.
    for (const auto& [rate, rank] : {std::pair{-15, 0}, {-9, 1}, {9, 1}, {10, 2}, {25, 3}}) {
        EXPECT_EQ(ZRMStatusUtils::getDispRateWithRate(rate), rank) << rate;
    }
}

TEST_F(Status, OnlyARiseOfTheStaminaMaximumIsRecorded) {
    EXPECT_EQ(ZRMStaminaUpData::create(5, 5), nullptr);
    EXPECT_EQ(ZRMStaminaUpData::create(6, 5), nullptr);
    const auto* rise = ZRMStaminaUpData::create(5, 6);
    EXPECT_EQ(std::pair(rise->getFrom(), rise->getTo()), std::pair(5, 6));
}

} // namespace
