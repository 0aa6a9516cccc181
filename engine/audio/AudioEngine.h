#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Plays sound effects and music from files, found through the search paths and loaded when first played. The sound
/// device opens on first use, and again after `end`; without one everything works, silently.
class AudioEngine {
public:
    /// Never 0 for an effect that was played.
    using EffectId = unsigned int;
    using Observer = std::function<void(const std::string& file)>;

    static constexpr int TrackCount = 4;

    static AudioEngine& shared();

    AudioEngine();
    ~AudioEngine();

    /// Gives 0 when the file is missing.
    EffectId playEffect(const std::string& file);
    /// Does nothing for 0 or an effect that is over.
    void stopEffect(EffectId id);
    void stopAllEffects();
    bool isEffectPlaying(EffectId id) const;

    /// Replaces the background music.
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    /// The file of the music last started; empty once it has been stopped.
    const std::string& musicFile() const { return m_musicFile; }

    /// Tracks, numbered from 0, are looping music players beside the background music, each with its own volume. Other
    /// numbers are ignored.
    void loadTrack(int track, const std::string& file);
    /// Continues a paused track, or starts a stopped one from its beginning.
    void playTrack(int track);
    void pauseTrack(int track);
    void stopTrack(int track);
    /// From 0 to 1.
    void setTrackVolume(int track, float volume);
    bool isTrackPlaying(int track) const;

    /// Stops everything and lets go of the device and the loaded sounds. Tracks keep their file and volume.
    void end();

    /// While silent, no device is opened and nothing is decoded; missing files are still reported.
    void setSilent(bool silent);
    /// Is told of every effect and music that starts, heard or not.
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    class Mixer;

    struct Track {
        std::string path;
        float volume = 1;
    };

    static bool isTrack(int track) { return track >= 0 && track < TrackCount; }
    /// The open device; null when there is none.
    Mixer* mixer();

    std::unique_ptr<Mixer> m_mixer;
    bool m_triedDevice = false;
    bool m_silent = false;
    EffectId m_lastEffect = 0;
    std::string m_musicFile;
    Track m_tracks[TrackCount];
    Observer m_observer;
};

} // namespace engine
