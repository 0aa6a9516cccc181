/*
 * Resolves sound names to paths and leaves the playing to a mixer that exists only while a device
 * is open. The play calls look for the file first and then fetch the mixer through mixer(), which
 * may open the device. Calls that stop, pause or ask look at m_mixer directly, so they never open
 * one. Effect ids, track paths and volumes are kept here and so outlast the mixer.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"

#include <algorithm>

namespace engine {

namespace {

/// Empty, and reported, when there is no such file.
std::string findSound(const std::string& file) {
    if (Files::exists(file)) return Files::fullPath(file);
    reportMissing("sound", file);
    return {};
}

} // namespace

AudioEngine& AudioEngine::shared() {
    struct Shared : Object {
        AudioEngine audio;
    };
    return Singleton<Shared>::get()->audio;
}

AudioEngine::AudioEngine() = default;

// Defined here because destroying m_mixer needs the complete Mixer, which the header only
// declares.
AudioEngine::~AudioEngine() = default;

AudioEngine::EffectId AudioEngine::playEffect(const std::string& file) {
    const std::string path = findSound(file);
    if (path.empty()) return 0;

    // The mixer takes the lowest id for the oldest effect, so ids must rise. They are counted
    // without a device too, and callers still get a non-zero id.
    const EffectId id = ++m_lastEffect;
    if (mixer()) m_mixer->playEffect(path, id);
    if (m_observer) m_observer(file);
    return id;
}

void AudioEngine::stopEffect(EffectId id) {
    if (m_mixer) m_mixer->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    if (m_mixer) m_mixer->stopAllEffects();
}

bool AudioEngine::isEffectPlaying(EffectId id) const {
    return m_mixer && m_mixer->isEffectPlaying(id);
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    // Comes before the lookup, so a missing file leaves silence and an empty musicFile().
    stopMusic();
    const std::string path = findSound(file);
    if (path.empty()) return;

    m_musicFile = file;
    if (mixer()) m_mixer->playMusic(path, loop);
    if (m_observer) m_observer(file);
}

void AudioEngine::stopMusic() {
    m_musicFile.clear();
    if (m_mixer) m_mixer->stopMusic();
}

void AudioEngine::loadTrack(int track, const std::string& file) {
    if (!isTrack(track)) return;
    stopTrack(track);
    // A missing file leaves the path empty, and playTrack then does nothing.
    m_tracks[track].path = findSound(file);
}

void AudioEngine::playTrack(int track) {
    if (!isTrack(track) || m_tracks[track].path.empty() || !mixer()) return;
    // A volume set before the device opened has not reached this mixer yet.
    m_mixer->setTrackVolume(track, m_tracks[track].volume);
    m_mixer->playTrack(track, m_tracks[track].path);
}

void AudioEngine::pauseTrack(int track) {
    if (isTrack(track) && m_mixer) m_mixer->pauseTrack(track);
}

void AudioEngine::stopTrack(int track) {
    if (isTrack(track) && m_mixer) m_mixer->stopTrack(track);
}

void AudioEngine::setTrackVolume(int track, float volume) {
    if (!isTrack(track)) return;
    // 1.5 becomes 1 and -0.2 becomes 0; NaN fails the comparison and also gives 0.
    m_tracks[track].volume = volume > 0 ? std::min(volume, 1.f) : 0;
    if (m_mixer) m_mixer->setTrackVolume(track, m_tracks[track].volume);
}

bool AudioEngine::isTrackPlaying(int track) const {
    return isTrack(track) && m_mixer && m_mixer->isTrackPlaying(track);
}

void AudioEngine::end() {
    m_mixer.reset();
    m_triedDevice = false;
    m_musicFile.clear();
}

void AudioEngine::setSilent(bool silent) {
    m_silent = silent;
    if (silent) end();
}

AudioEngine::Mixer* AudioEngine::mixer() {
    // The flag is set before opening, so a failed attempt is not repeated for every sound. Silence
    // is tested first and leaves the flag alone, so the device can still open later.
    if (!m_silent && !std::exchange(m_triedDevice, true)) m_mixer = Mixer::open();
    return m_mixer.get();
}

} // namespace engine
