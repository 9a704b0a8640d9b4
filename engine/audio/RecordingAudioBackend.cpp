/*
 * Logs each operation, then updates the music and effect state as a device would, so tests can
 * check both the calls made and their outcome. Music is two flags, and plays only when started is
 * set and paused is clear. Playing effects sit in a map by id, apart from the set of loaded files,
 * so stopping one leaves its data loaded.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

namespace {
// Limits a volume to 0..1: 1.5 becomes 1 and -0.2 becomes 0. With the arguments in this order NaN
// also ends up as 0.
float clampVolume(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}
} // namespace

void RecordingAudioBackend::record(const char* name, const std::string& file, unsigned int id, bool loop,
                                   float volume) {
    m_calls.push_back(AudioCall{name, file, id, loop, volume});
}

void RecordingAudioBackend::preloadBackgroundMusic(const std::string& file) {
    record("preloadBackgroundMusic", file);
    m_preloadedMusic.insert(file);
}

void RecordingAudioBackend::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic", file, 0, loop);
    m_preloadedMusic.insert(file);
    m_musicFile = file;
    m_musicLoop = loop;
    m_musicStarted = true;
    m_musicPaused = false;
}

void RecordingAudioBackend::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    m_musicStarted = false;
    m_musicPaused = false;
}

void RecordingAudioBackend::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Pausing with no music started must not leave the paused flag set.
    if (m_musicStarted)
        m_musicPaused = true;
}

void RecordingAudioBackend::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    m_musicPaused = false;
}

bool RecordingAudioBackend::isBackgroundMusicPlaying() const {
    return m_musicStarted && !m_musicPaused;
}

void RecordingAudioBackend::setBackgroundMusicVolume(float volume) {
    // The log keeps the volume as asked for, the state the clamped one: 1.5 is logged as 1.5 but
    // stored as 1.
    record("setBackgroundMusicVolume", std::string(), 0, false, volume);
    m_musicVolume = clampVolume(volume);
}

unsigned int RecordingAudioBackend::playEffect(const std::string& file, bool loop) {
    unsigned int id = m_nextEffectId++;
    if (m_nextEffectId == 0)
        m_nextEffectId = 1; // 0 means "no effect" to callers
    record("playEffect", file, id, loop);
    m_preloadedEffects.insert(file);
    m_effects[id] = PlayingEffect{file, loop, false};
    return id;
}

// An unknown id is still logged, but the erase then changes nothing.
void RecordingAudioBackend::stopEffect(unsigned int id) {
    record("stopEffect", std::string(), id);
    m_effects.erase(id);
}

void RecordingAudioBackend::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& e : m_effects)
        e.second.paused = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& e : m_effects)
        e.second.paused = false;
}

void RecordingAudioBackend::preloadEffect(const std::string& file) {
    record("preloadEffect", file);
    m_preloadedEffects.insert(file);
}

// With effects 1 and 3 playing this file and 2 another, only 2 remains.
void RecordingAudioBackend::unloadEffect(const std::string& file) {
    record("unloadEffect", file);
    m_preloadedEffects.erase(file);
    // A sound cannot go on once its data is freed.
    for (auto it = m_effects.begin(); it != m_effects.end();)
        it = it->second.file == file ? m_effects.erase(it) : std::next(it);
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record("setEffectsVolume", std::string(), 0, false, volume);
    m_effectsVolume = clampVolume(volume);
}

// The log, both volumes and the id counter survive, so numbering goes on from where it was.
void RecordingAudioBackend::end() {
    record("end");
    m_musicFile.clear();
    m_musicLoop = false;
    m_musicStarted = false;
    m_musicPaused = false;
    m_preloadedMusic.clear();
    m_effects.clear();
    m_preloadedEffects.clear();
}

} // namespace engine
