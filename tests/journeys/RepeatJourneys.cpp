#include "tests/support/BattleJourney.h"

namespace {

/// One player's session from the launch into a battle, as a journey of its own, so that a test can hold several.
class Session : public BattleJourney {
public:
    using BattleJourney::FirstStage;
    using BattleJourney::OnlineStage;

    explicit Session(unsigned seed) : BattleJourney(seed) {}

    /// All that is to be seen, twice a second, while the opponents stab and the player takes the first plain hole.
    std::vector<std::string> film(int stageId) {
        startAtHub();
        stageId == OnlineStage ? openStage(stageId) : challengeStage(stageId);
        until("ZRMBattleScene");

        std::vector<std::string> frames;
        while (frames.size() < 50) {
            const ZRMBattleHoleData* hole = openHole(ZRMHoleType::Plain);
            if (hole && isMyTurn()) stabHole(hole->holeIndex);
            wait(0.5f);
            frames.push_back(describeTree());
        }
        return frames;
    }

private:
    void TestBody() override {}
};

class SteppedRun : public testing::TestWithParam<int> {};

TEST_P(SteppedRun, RepeatsExactlyForItsSeedAndForNoOther) {
    const auto filmWithSeed = [](unsigned seed) { return Session(seed).film(GetParam()); };
    const std::vector<std::string> first = filmWithSeed(7);
    const std::vector<std::string> again = filmWithSeed(7);
    for (std::size_t frame = 0; frame < first.size(); ++frame) ASSERT_EQ(again[frame], first[frame]) << frame;
    EXPECT_TRUE(filmWithSeed(8) != first);
}

INSTANTIATE_TEST_SUITE_P(Stages, SteppedRun, testing::Values(Session::FirstStage, Session::OnlineStage));

} // namespace
