/*
 * Checks two things the program relies on from its start. The pacer turns the times of drawn
 * frames into a number of game steps, whatever the monitor's rate; the data directory lets in one
 * game at a time.
 */
#include "desktop/DataDirectory.h"
#include "desktop/FramePacer.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, GivesSixtyStepsASecondOnAnyMonitor) {
    // At 24 Hz a frame has to yield two or three steps, at 144 Hz often none; ten seconds make
    // about 600 either way.
    for (const int hertz : {24, 60, 144}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(1'000'000'000ns / 60, start);
        int steps = 0;
        for (int frame = 0; frame < hertz * 10; ++frame)
            steps += pacer.takeSteps(start + frame * 1'000'000'000ns / hertz);
        EXPECT_NEAR(steps, 600, 2) << hertz;
    }
}

TEST(FramePacer, KeepsTheClockOnTheWallWhenEveryFrameIsSlow) {
    for (const auto frameTime : {50ms, 120ms, 400ms}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(1'000'000'000ns / 60, start);
        int steps = 0;
        for (auto now = start; now < start + 10s; now += frameTime) steps += pacer.takeSteps(now);
        // At 400 ms the last frame falls at 9.6 s, which makes about 576 steps, hence the wide
        // margin.
        EXPECT_NEAR(steps, 600, 30) << frameTime.count() << " ms";
    }
}

TEST(FramePacer, DoesNotRushAfterAPause) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(10ms, start);
    // An hour holds 360,000 steps of 10 ms. One is given and the rest forgotten, as the next call
    // shows.
    EXPECT_EQ(pacer.takeSteps(start + 1h), 1);
    EXPECT_EQ(pacer.takeSteps(start + 1h + 10ms), 1);
}

TEST(DataDirectory, IsRefusedToASecondGameUntilTheFirstEnds) {
    const TemporaryDirectory home;
    const std::string path = home.path() + "deep/down";
    std::string error;
    auto first = DataDirectory::open(path, error);
    ASSERT_TRUE(first);
    EXPECT_FALSE(DataDirectory::open(path, error));
    EXPECT_THAT(error, testing::HasSubstr("already running"));
    // Letting go of the directory is what frees it; its folders stay.
    first.reset();
    EXPECT_TRUE(DataDirectory::open(path, error));
}

} // namespace
