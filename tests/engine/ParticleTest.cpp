/*
 * Runs particle systems from small plist files that the fixture writes and checks how many
 * particles live, where they fly, and which files are refused. Each test names only the values it
 * cares about, and add fills in the rest. Time passes only through step and wait, so counts and
 * positions can be worked out beforehand.
 */
#include "engine/animation/ParticleSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace engine;

namespace {

class ParticleTest : public EngineTest {
protected:
    using Values = std::map<std::string, std::string>;

    ParticleTest() { Image({8, 8}, {255, 255, 255, 255}).savePng(writable().path() + "dot.png"); }

    /// Ten particles that live for a second, unless the values say otherwise.
    ParticleSystem* add(Values values) {
        // merge leaves keys that are already there alone, so the caller's values win over these
        // defaults.
        values.merge(Values{{"textureFileName", "dot.png"}, {"maxParticles", "10"}, {"lifespan", "1"}});
        std::string xml = "<plist><dict>";
        for (const auto& [key, value] : values) xml += fmt::format("<key>{}</key><string>{}</string>", key, value);
        ParticleSystem* system = ParticleSystem::create(writable().write("puff.plist", xml + "</dict></plist>"));
        // A refused file makes this null; the test of damaged files relies on adding null doing
        // nothing and reporting nothing.
        scene()->addChild(system);
        return system;
    }
};

TEST_F(ParticleTest, EmitsAtItsRateWithinItsLimitsAndThenFinishes) {
    const ParticleSystem* timed = add({{"duration", "0.55"}});
    const ParticleSystem* burst = add({{"duration", "0"}});
    const ParticleSystem* endless = add({{"emissionRate", "1000"}});
    step();
    EXPECT_EQ(burst->particleCount(), 10u);
    wait(0.8);
    // Ten particles with a one-second life come at ten a second, so 0.55 seconds yield five, and
    // none has died by now. The endless system would make far more than ten but stays at its
    // maximum.
    EXPECT_EQ(timed->particleCount(), 5u);
    wait(0.8);
    EXPECT_TRUE(timed->isFinished());
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(endless->particleCount(), 10u);
}

TEST_F(ParticleTest, ParticlesFlyFallAndChangeColour) {
    add({{"duration", "0"},
         {"maxParticles", "1"},
         {"speed", "200"},
         {"gravityX", "400"},
         {"startColor", "#ff0000"},
         {"endColor", "#0000ff"},
         {"endOpacity", "1"}})
        ->setPosition({100, 100});
    step();
    // In half a second a speed of 200 carries the particle up 100, and the sideways pull of 400
    // moves it 400 × 0.5² / 2 = 50, hence the look at {150, 200}.
    wait(0.5);

    Screen screen;
    const Pixel halfway = screen.at({150, 200});
    EXPECT_NEAR(halfway.r, 128, 2);
    EXPECT_NEAR(halfway.b, 128, 2);
    EXPECT_EQ(screen.at({100, 100}).r, 0);
}

TEST_F(ParticleTest, LeavesTheGamesDiceAlone) {
    srand48(1);
    const long first = lrand48();
    // The same seed must give the same first number again, unless the particles draw from this
    // generator.
    srand48(1);
    add({{"speedVariance", "50"}});
    wait(1);
    EXPECT_EQ(lrand48(), first);
}

TEST_F(ParticleTest, ADamagedFileIsRefusedWithItsReason) {
    // Each value spoils one setting of an otherwise good file, and the single message must name
    // its key. An unknown key is refused too.
    const Values faults = {{"maxParticles", "99999"}, {"lifespan", "0"}, {"speed", "fast"}, {"angle", "nan"},
                           {"startColor", "red"},     {"drag", "-1"},    {"misspelt", "1"}, {"textureFileName", ""}};
    for (const auto& [key, value] : faults) {
        EXPECT_EQ(add({{key, value}}), nullptr);
        EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr(key)));
    }
    for (const char* xml : {"", "<plist><dict><key>x", "<plist><dict><key>x</key></dict></plist>", "<plist/>"}) {
        EXPECT_EQ(ParticleSystem::create(writable().write("bad.plist", xml)), nullptr);
        EXPECT_EQ(takeProblems().size(), 1u) << xml;
    }
}

} // namespace
