#pragma once

#include "engine/audio/AudioEngine.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

namespace engine {

/// The open sound device with the sounds decoded for it. Its first channels are the tracks, the rest play effects.
class AudioEngine::Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// With every channel busy, the oldest effect makes way.
    void playEffect(const std::string& path, EffectId id);
    void stopEffect(EffectId id);
    void stopAllEffects();
    bool isEffectPlaying(EffectId id) const { return channelOf(id).has_value(); }

    void playMusic(const std::string& path, bool loop);
    void stopMusic() { m_music.reset(); }

    void playTrack(int track, const std::string& path);
    void pauseTrack(int track) { Mix_Pause(track); }
    void stopTrack(int track) { Mix_HaltChannel(track); }
    void setTrackVolume(int track, float volume);
    bool isTrackPlaying(int track) const { return Mix_Playing(track) && !Mix_Paused(track); }

private:
    static constexpr int ChannelCount = TrackCount + 24;

    struct Free {
        void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    Mixer() = default;

    /// Null for a damaged file.
    Mix_Chunk* sound(const std::string& path);
    /// Nothing when the effect is over.
    std::optional<int> channelOf(EffectId id) const;

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_sounds;
    std::unique_ptr<Mix_Music, Free> m_music;
    std::array<EffectId, ChannelCount> m_effectOnChannel{};
};

} // namespace engine
