#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Tavlo {

/// One channel of the library's music player, which plays through the activity instead of the engine's audio.
class BGMEngine : public engine::Object {
public:
    virtual void load(const std::string& file) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;

    /// From 0 to 1, as last sent to the activity.
    virtual float volume() const = 0;
    /// Fades to the volume in steps of a tenth of a second; a fade shorter than one step jumps there. A duration of
    /// exactly 0 only sets the volume, and a running fade goes on from it.
    virtual void volume(float volume, float duration) = 0;
};

/// The player of channel 0 to 3; null for any other number.
BGMEngine* sharedBGMEngine(int channel);

} // namespace Tavlo
