#pragma once
// The default audio back end: plays nothing, records every call and keeps the
// state a device would have, for tests to read. Sounds are not timed, so an
// effect played once stays listed until it is stopped.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
    std::string name; // the operation, e.g. "playEffect"
    std::string file; // empty when the call takes none
    unsigned int id = 0;
    bool loop = false;
    float volume = 0.0f;
    bool operator==(const AudioCall& o) const {
        return name == o.name && file == o.file && id == o.id && loop == o.loop && volume == o.volume;
    }
};

struct PlayingEffect {
    std::string file;
    bool loop = false;
    bool paused = false;
};

class RecordingAudioBackend : public AudioBackend {
public:
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return m_musicVolume; }

    unsigned int playEffect(const std::string& file, bool loop) override;
    void stopEffect(unsigned int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return m_effectsVolume; }

    void end() override;

    const std::vector<AudioCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // The music last played (kept after a stop, like its data).
    const std::string& musicFile() const { return m_musicFile; }
    bool musicLoop() const { return m_musicLoop; }
    bool musicStarted() const { return m_musicStarted; }
    bool musicPaused() const { return m_musicPaused; }
    const std::set<std::string>& preloadedMusic() const { return m_preloadedMusic; }
    // Effects started and not stopped, by id.
    const std::map<unsigned int, PlayingEffect>& effects() const { return m_effects; }
    const std::set<std::string>& preloadedEffects() const { return m_preloadedEffects; }

private:
    void record(const char* name, const std::string& file = std::string(), unsigned int id = 0,
                bool loop = false, float volume = 0.0f);

    std::vector<AudioCall> m_calls;
    std::string m_musicFile;
    bool m_musicLoop = false;
    bool m_musicStarted = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1.0f;
    std::set<std::string> m_preloadedMusic;
    std::map<unsigned int, PlayingEffect> m_effects;
    std::set<std::string> m_preloadedEffects;
    float m_effectsVolume = 1.0f;
    unsigned int m_nextEffectId = 1;
};

} // namespace engine
