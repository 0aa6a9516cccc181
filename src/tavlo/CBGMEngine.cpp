/*
 * Sends each music request to the activity with the channel number, and turns a fade into a series
 * of volume requests. The activity is not asked for its volume: m_volume keeps the last value
 * sent, and each step or new fade starts from it.
 */
#include "tavlo/CBGMEngine.h"

#include "engine/core/Singleton.h"
#include "engine/scene/Scheduler.h"
#include "tavlo/TavloActivity.h"

#include <algorithm>
#include <array>

namespace Tavlo {
namespace {

using engine::Scheduler;

constexpr int ChannelCount = 4;
constexpr float TickSeconds = 0.1f;
// Keeps the tick count within the range of int, since converting a larger float would be
// undefined.
constexpr float MostTicks = 1e9f;

struct SharedEngines : engine::Object {
    SharedEngines() {
        for (int channel = 0; channel < ChannelCount; ++channel) players[channel] = engine::make<CBGMEngine>(channel);
    }

    std::array<engine::Ref<CBGMEngine>, ChannelCount> players;
};

} // namespace

BGMEngine* sharedBGMEngine(int channel) {
    if (channel < 0 || channel >= ChannelCount) return nullptr;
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
    if (const float ticks = duration / TickSeconds; ticks >= 1) {
        // Part ticks are cut off: a fade from 1 to 0 over 0.55 seconds takes 5 ticks of -0.2.
        m_ticksLeft = static_cast<int>(std::min(ticks, MostTicks));
        m_stepPerTick = (volume - m_volume) / static_cast<float>(m_ticksLeft);
        Scheduler::schedule(this, &CBGMEngine::tick, engine::Timing::every(TickSeconds));
        return;
    }
    // With a duration of 0 a running fade keeps its step and count, not its goal: with 5 ticks of
    // -0.1 left, setting 1 makes it end at 0.5.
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
