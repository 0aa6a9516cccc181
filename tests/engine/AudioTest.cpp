/*
 * Plays silence as effects, numbered tracks and music, and asks the engine what is still playing.
 * Each test has an engine of its own. The sound lasts a minute, so one that is no longer playing
 * was stopped by a call or made way for another, and did not simply run out.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>

using namespace engine;

namespace {

/// A minute of silence as a WAV file: it outlasts any test.
std::string longSound() {
    constexpr std::uint32_t Rate = 11025;
    constexpr std::uint32_t Samples = 60 * Rate;
    // Copies the number as it lies in memory, which suits WAV on a little-endian machine.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Each outer word packs two 16-bit fields, the lower first: PCM and one channel, then one byte
    // per frame and 8 bits per sample. At one byte per sample, the byte rate equals the sample
    // rate.
    const std::string monoPcm = word(0x0001'0001) + word(Rate) + word(Rate) + word(0x0008'0001);
    // The 36 are the header bytes after the size field: 4 for "WAVE", 24 for the format and 8 for
    // the data's heading. Unsigned 8-bit sound is silent at 0x80, not at 0.
    return "RIFF" + word(36 + Samples) + "WAVEfmt " + word(16) + monoPcm + "data" + word(Samples) +
           std::string(Samples, '\x80');
}

class AudioTest : public EngineTest {
protected:
    AudioEngine audio;
    const std::string sound = writable().write("long.wav", longSound());
};

TEST_F(AudioTest, StopsOnlyTheEffectThatIsNamed) {
    const AudioEngine::EffectId first = audio.playEffect(sound);
    const AudioEngine::EffectId second = audio.playEffect(sound);
    // 0 names no effect, so this must stop nothing.
    audio.stopEffect(0);
    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));

    const AudioEngine::EffectId heir = audio.playEffect(sound);
    // An id that is used up must not reach an effect started later, even if that one took its
    // place.
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(heir));
}

TEST_F(AudioTest, TheOldestEffectMakesWayAndTracksAreLeftAlone) {
    audio.loadTrack(0, sound);
    audio.playTrack(0);
    std::vector<AudioEngine::EffectId> ids;
    // More effects than can sound at once; the first ones have to go.
    for (int count = 0; count < 40; ++count) ids.push_back(audio.playEffect(sound));
    EXPECT_FALSE(audio.isEffectPlaying(ids.front()));
    EXPECT_TRUE(audio.isEffectPlaying(ids[30]));
    EXPECT_TRUE(audio.isEffectPlaying(ids.back()));

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(ids.back()));
    EXPECT_TRUE(audio.isTrackPlaying(0));
}

TEST_F(AudioTest, TracksPauseAndResumeOneByOne) {
    for (const int track : {-1, 0, 3, 4}) {
        audio.loadTrack(track, sound);
        audio.playTrack(track);
    }
    audio.pauseTrack(3);
    EXPECT_TRUE(audio.isTrackPlaying(0));
    EXPECT_FALSE(audio.isTrackPlaying(3));
    EXPECT_FALSE(audio.isTrackPlaying(4));

    // Playing a paused track takes it up again.
    audio.playTrack(3);
    audio.stopTrack(0);
    EXPECT_FALSE(audio.isTrackPlaying(0));
    EXPECT_TRUE(audio.isTrackPlaying(3));
}

TEST_F(AudioTest, PlaysAgainAfterTheEnd) {
    audio.playMusic(sound, true);
    const AudioEngine::EffectId before = audio.playEffect(sound);
    // The next sound must start the engine up again, and ids from before must stay dead.
    audio.end();
    EXPECT_EQ(audio.musicFile(), "");

    audio.playMusic(sound, true);
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect(sound)));
    EXPECT_FALSE(audio.isEffectPlaying(before));
}

TEST_F(AudioTest, IsSilentWithoutADevice) {
    // No driver has this name, so the device cannot be opened. The variable is put back right
    // after, for the tests that follow in the same process.
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio.playMusic(sound, true);
    const AudioEngine::EffectId id = audio.playEffect(sound);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The caller still gets a usable id, and the music's name is remembered.
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_EQ(audio.musicFile(), sound);
}

TEST_F(AudioTest, EverySoundOfThePackageOpens) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::packagePath())) {
        if (entry.path().extension() == ".ogg") audio.playMusic(entry.path(), false);
    }
    EXPECT_NE(audio.musicFile(), "");
}

TEST_F(AudioTest, ReportsMissingAndDamagedFiles) {
    // Begins like a real Ogg file, so it can only be refused on a closer look.
    const std::string damaged = writable().write("damaged.ogg", "OggS and no more");
    for (const std::string& file : {damaged, std::string("nowhere.ogg")}) {
        EXPECT_FALSE(audio.isEffectPlaying(audio.playEffect(file)));
        audio.playMusic(file, false);
        // One report from the effect and one from the music.
        EXPECT_EQ(takeProblems().size(), 2u) << file;
    }
}

} // namespace
