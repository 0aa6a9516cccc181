/*
 * Checks how the music channels fade. The fixture puts a recorder in place of the Java method that
 * sets the volume, so each fade can be compared as the list of percents sent per channel.
 */
#include "tavlo/BGMEngine.h"

#include "desktop/activity/JavaHost.h"
#include "tavlo/TavloActivity.h"
#include "tests/support/EngineTest.h"

namespace {

using Tavlo::sharedBGMEngine;
using Percents = std::vector<long>;

class MusicChannel : public EngineTest {
protected:
    MusicChannel() {
        java.define(Tavlo::ActivityClass, "volumeBGM",
                    [this](int channel, float volume) { sent[channel].push_back(std::lround(volume * 100)); });
    }

    desktop::JavaHost java;
    std::map<int, Percents> sent;
};

TEST_F(MusicChannel, EachFadesByItselfInTenthsOfASecond) {
    sharedBGMEngine(0)->volume(0, 1);
    sharedBGMEngine(3)->volume(0.5f, 0.25f);
    // 0.55 falls between two steps, so exactly five tenths have gone by.
    wait(0.55f);
    EXPECT_EQ(sent[0], (Percents{90, 80, 70, 60, 50}));
    wait(2);
    EXPECT_EQ(sent[0], (Percents{90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
    // A quarter of a second holds two whole steps, so the way from 100 to 50 is taken in strides
    // of 25.
    EXPECT_EQ(sent[3], (Percents{75, 50}));
}

TEST_F(MusicChannel, ANewFadeReplacesTheOldButAPlainSettingOnlyShiftsIt) {
    sharedBGMEngine(0)->volume(0, 1);
    wait(0.15f);
    sharedBGMEngine(0)->volume(0.5f, 0.2f);
    sharedBGMEngine(0)->volume(0.6f, 0);
    wait(2);
    // One step of the old fade gives 90. The new one plans two steps of -20 towards 50; the plain
    // setting sends 60 at once and the two steps still follow, to 40 and 20.
    EXPECT_EQ(sent[0], (Percents{90, 60, 40, 20}));
}

TEST_F(MusicChannel, AFadeShorterThanOneStepJumpsToItsTarget) {
    for (const float duration : {0.05f, -1.f}) {
        sharedBGMEngine(1)->volume(0, 1);
        sharedBGMEngine(1)->volume(0.3f, duration);
        wait(1);
        EXPECT_EQ(std::exchange(sent[1], {}), Percents{30});
    }
}

TEST_F(MusicChannel, ThereAreOnlyFour) {
    EXPECT_EQ(sharedBGMEngine(-1), nullptr);
    EXPECT_EQ(sharedBGMEngine(4), nullptr);
}

} // namespace
