/*
 * Checks that the delayed cheer sounds about a second after it is asked for, and just once, by
 * noting the files that the audio engine reports.
 */
#include "engine/audio/AudioEngine.h"
#include "tests/support/EngineTest.h"
#include "tools/gacha/ZRMGachaAnimLayer.h"

#include <filesystem>

namespace {

class GachaAnimLayerTest : public EngineTest {
protected:
    GachaAnimLayerTest() {
        engine::AudioEngine::shared().setObserver(
            [this](const std::string& file) { m_heard.push_back(std::filesystem::path(file).stem()); });
    }
    // The observer captures this fixture and must not outlive it.
    ~GachaAnimLayerTest() override { engine::AudioEngine::shared().setObserver({}); }

    std::vector<std::string> m_heard;
};

TEST_F(GachaAnimLayerTest, TheCrowdCheersOnceASecondLater) {
    ZRMGachaToolData* draw = ZRMGachaToolData::create();
    draw->setToolID(1);
    draw->setTypeRare(ZRMGachaToolDataRareType::Rare);
    ZRMGachaAnimLayer* layer = ZRMGachaAnimLayer::create(draw);
    ASSERT_TRUE(layer);
    scene()->addChild(layer, 1);
    step();

    layer->playSoundCheearWithDelay();
    // The waits of 0.9 and then 0.2 seconds bracket the one-second mark; the last one would catch
    // a repeat.
    wait(0.9f);
    EXPECT_TRUE(m_heard.empty());
    wait(0.2f);
    EXPECT_EQ(m_heard, std::vector<std::string>{"zrm_s_battle_cheer"});
    wait(2);
    EXPECT_EQ(m_heard.size(), 1u);
}

} // namespace
