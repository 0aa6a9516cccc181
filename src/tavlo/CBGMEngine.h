#pragma once

#include "tavlo/BGMEngine.h"

namespace Tavlo {

/// This platform's music channel: each request goes to the activity, and fades run on the engine's scheduler.
class CBGMEngine : public BGMEngine {
public:
    explicit CBGMEngine(int channel) : m_channel(channel) {}

    void load(const std::string& file) override;
    void play() override;
    void stop() override;
    void pause() override;
    float volume() const override { return m_volume; }
    void volume(float volume, float duration) override;

private:
    void sendVolume(float volume);
    void tick();

    int m_channel;
    float m_volume = 1;
    float m_stepPerTick = 0;
    int m_ticksLeft = 0;
};

} // namespace Tavlo
