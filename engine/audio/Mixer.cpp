/*
 * Plays everything through SDL_mixer, with channels 0 to 3 for tracks, 4 to 27 for effects, and
 * music on its own stream. Effects and tracks share decoded chunks, which are loaded once per path
 * and stay until the mixer is destroyed. An effect is known by the id stored for its channel, and
 * that id counts only while the channel is playing.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Diagnostics.h"

#include <SDL.h>

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int Forever = -1;

} // namespace

std::unique_ptr<AudioEngine::Mixer> AudioEngine::Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
        // Balances the successful init above, since no Mixer will exist whose destructor could do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

AudioEngine::Mixer::~Mixer() {
    // Music and chunks are freed while the mixer library is still open; the rest undoes open() in
    // reverse.
    m_music.reset();
    m_sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::Mixer::playEffect(const std::string& path, EffectId id) {
    Mix_Chunk* effect = sound(path);
    if (!effect) return;

    int chosen = TrackCount;
    for (int channel = TrackCount; channel < ChannelCount; ++channel) {
        // A finished effect leaves its id behind. Clearing it to 0 puts the channel below every
        // playing one, so a free channel wins the search.
        if (!Mix_Playing(channel)) m_effectOnChannel[channel] = 0;
        // With ids 7, 5 and 9 playing on the first three channels and higher ids on the others,
        // the one with 5 is chosen and its effect is cut off.
        if (m_effectOnChannel[channel] < m_effectOnChannel[chosen]) chosen = channel;
    }
    Mix_PlayChannel(chosen, effect, 0);
    m_effectOnChannel[chosen] = id;
}

void AudioEngine::Mixer::stopEffect(EffectId id) {
    if (const std::optional<int> channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void AudioEngine::Mixer::stopAllEffects() {
    for (int channel = TrackCount; channel < ChannelCount; ++channel) Mix_HaltChannel(channel);
}

void AudioEngine::Mixer::playMusic(const std::string& path, bool loop) {
    m_music.reset(Mix_LoadMUS(path.c_str()));
    if (!m_music) return reportDamaged(path, Mix_GetError());
    Mix_PlayMusic(m_music.get(), loop ? Forever : 0);
}

void AudioEngine::Mixer::playTrack(int track, const std::string& path) {
    // Mix_Playing is also true for a paused channel, so this resumes a paused track and leaves a
    // running one as it is.
    if (Mix_Playing(track)) return Mix_Resume(track);
    if (Mix_Chunk* music = sound(path)) Mix_PlayChannel(track, music, Forever);
}

void AudioEngine::Mixer::setTrackVolume(int track, float volume) {
    // The fraction is cut off: with a maximum of 128, 0.3 gives 38.
    Mix_Volume(track, static_cast<int>(volume * MIX_MAX_VOLUME));
}

Mix_Chunk* AudioEngine::Mixer::sound(const std::string& path) {
    // A damaged file keeps its null entry, so it is neither loaded nor reported again.
    const auto [entry, isNew] = m_sounds.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) reportDamaged(path, Mix_GetError());
    }
    return entry->second.get();
}

std::optional<int> AudioEngine::Mixer::channelOf(EffectId id) const {
    for (int channel = TrackCount; channel < ChannelCount; ++channel) {
        if (m_effectOnChannel[channel] == id && Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

} // namespace engine
