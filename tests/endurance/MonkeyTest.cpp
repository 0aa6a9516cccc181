// For a long run: ZORUMA_SEED=100 ZORUMA_MONKEYS=40 ZORUMA_TOUCHES=5000 endurance_tests --gtest_filter='*Monkey*'

#include "tests/endurance/Monkey.h"
#include "tests/endurance/Setting.h"

#include <fmt/ranges.h>

namespace {

class MonkeyTest : public testing::WithParamInterface<int>, public Monkey {
protected:
    MonkeyTest() : Monkey(static_cast<unsigned>(GetParam())) {}

    void TearDown() override {
        // The game has to be gone before its objects are counted.
        quit();
        EXPECT_EQ(Object::liveCount(), m_objectsBefore);
        fmt::print("Seen: {}\n", fmt::join(screensSeen(), " "));
    }

private:
    // Set once the Monkey base is built, so whatever that creates belongs to the count that must
    // be reached again.
    std::size_t m_objectsBefore = Object::liveCount();
};

TEST_P(MonkeyTest, BreaksNothing) {
    arrive();
    play(setting("ZORUMA_TOUCHES", 700));
}

TEST_P(MonkeyTest, BreaksNothingInBattle) {
    constexpr int Stages[] = {8, FirstStage, KrakenStage, OnlineStage, EventStage, KrakenStage + 1, OnlineStage};
    // The seed picks the stage: 1 gives FirstStage, 3 and 6 give OnlineStage, and 7 starts over.
    arriveInBattle(Stages[GetParam() % std::ssize(Stages)]);
    play(setting("ZORUMA_TOUCHES", 200));
}

const int FirstSeed = setting("ZORUMA_SEED", 1);
// Range leaves out its end, so the defaults run seeds 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(FirstSeed, FirstSeed + setting("ZORUMA_MONKEYS", 5)),
                         testing::PrintToStringParamName());

} // namespace
