#pragma once
// What actually makes sound. The engine forwards every call here; the default
// back end (RecordingAudioBackend) only records, since these machines have no
// sound device.
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    // Replaces whatever music is playing.
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    // Keeps the music's data loaded.
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Returns a non-zero id for the effect.
    virtual unsigned int playEffect(const std::string& file, bool loop) = 0;
    // Ids that are not playing (0 among them) are ignored.
    virtual void stopEffect(unsigned int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    // Stops everything and frees all loaded data.
    virtual void end() = 0;
};

} // namespace engine
