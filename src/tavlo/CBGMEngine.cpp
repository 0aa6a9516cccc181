#include "tavlo/CBGMEngine.h"

#include "engine/core/Singleton.h"
#include "engine/scene/Scheduler.h"
#include "tavlo/TavloActivity.h"

#include <algorithm>
#include <array>

namespace Tavlo {
namespace {

using engine::Scheduler;

constexpr int channelCount = 4;
constexpr float tickSeconds = 0.1f;
constexpr float mostTicks = 1e9f;

struct SharedEngines : engine::Object {
    SharedEngines() {
        for (int channel = 0; channel < channelCount; ++channel) players[channel] = engine::make<CBGMEngine>(channel);
    }

    std::array<engine::Ref<CBGMEngine>, channelCount> players;
};

} // namespace

BGMEngine* sharedBGMEngine(int channel) {
    if (channel < 0 || channel >= channelCount) return nullptr;
    return engine::Singleton<SharedEngines>::get()->players[channel];
}

void CBGMEngine::load(const std::string& file) {
    callActivity("loadBGM", m_channel, file);
}

void CBGMEngine::play() {
    callActivity("playBGM", m_channel);
}

void CBGMEngine::stop() {
    callActivity("stopBGM", m_channel);
}

void CBGMEngine::pause() {
    callActivity("pauseBGM", m_channel);
}

void CBGMEngine::volume(float volume, float duration) {
    if (const float ticks = duration / tickSeconds; ticks >= 1) {
        m_ticksLeft = static_cast<int>(std::min(ticks, mostTicks));
        m_stepPerTick = (volume - m_volume) / static_cast<float>(m_ticksLeft);
        Scheduler::schedule(this, &CBGMEngine::tick, engine::Timing::every(tickSeconds));
        return;
    }
    if (duration != 0) Scheduler::unschedule(this, &CBGMEngine::tick);
    sendVolume(volume);
}

void CBGMEngine::tick() {
    sendVolume(m_volume + m_stepPerTick);
    if (--m_ticksLeft == 0) Scheduler::unschedule(this, &CBGMEngine::tick);
}

void CBGMEngine::sendVolume(float volume) {
    callActivity("volumeBGM", m_channel, volume);
    m_volume = volume;
}

} // namespace Tavlo
