/*
 * Turns sound names into paths and passes them to the audio engine. Music goes through the
 * remembered name and loop flag, which `start()` reads.
 */
#include "app/ZRMSoundUtils.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Singleton.h"

ZRMSoundUtils* ZRMSoundUtils::getInstance() {
    return Singleton<ZRMSoundUtils>::get();
}

void ZRMSoundUtils::purge() {
    Singleton<ZRMSoundUtils>::purge();
}

ZRMSoundUtils::EffectId ZRMSoundUtils::playEffect(const std::string& name) {
    return AudioEngine::shared().playEffect(makePath(name));
}

void ZRMSoundUtils::stopEffect(EffectId id) {
    AudioEngine::shared().stopEffect(id);
}

void ZRMSoundUtils::stopAllEffect() {
    AudioEngine::shared().stopAllEffects();
}

void ZRMSoundUtils::playBGM(const std::string& name, bool loop) {
    // Both values must be stored before `start()`, which takes no arguments.
    setNowPlayingBGMFilename(name);
    setBGMLoop(loop);
    start();
}

void ZRMSoundUtils::stopBGM() {
    AudioEngine::shared().stopMusic();
    setNowPlayingBGMFilename({});
    setBGMLoop(false);
}

void ZRMSoundUtils::end() {
    // The remembered music is kept, so `start()` can bring it back.
    AudioEngine::shared().end();
}

void ZRMSoundUtils::start() {
    if (!m_music.empty()) AudioEngine::shared().playMusic(makePath(m_music), m_musicLoops);
}
