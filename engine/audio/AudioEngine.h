#pragma once
// Background music and sound effects. One engine per process; everything runs
// on the GL thread. The sound itself is made by a replaceable back end.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend;

class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Teardown: stops everything and frees the loaded data. The engine stays
    // usable; a later call starts the back end from nothing.
    static void end();
    // Tests: forget the instance, so the next one starts with a fresh recorder.
    static void reset();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // The data stays loaded for the next play.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    unsigned int playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    // Replaces the back end (null restores the recording default).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return m_backend.get(); }
    // The recording back end when it is the one installed, else null.
    RecordingAudioBackend* recorder() const;

private:
    AudioEngine();
    std::unique_ptr<AudioBackend> m_backend;
};

} // namespace engine
