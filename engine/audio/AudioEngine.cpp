/*
 * Keeps one lazily built engine for the process and passes each music and effect call straight to
 * the back end it owns. The back end pointer is never null: the constructor installs a recorder
 * and a null replacement yields a new one, so the forwarding methods call through it unchecked.
 * Nothing is locked, so calls must stay on one thread.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& instanceSlot() {
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}
} // namespace

AudioEngine::AudioEngine() : m_backend(std::make_unique<RecordingAudioBackend>()) {}

AudioEngine* AudioEngine::getInstance() {
    auto& slot = instanceSlot();
    // Built on first use. Plain new, since std::make_unique cannot reach the private constructor.
    if (!slot)
        slot.reset(new AudioEngine());
    return slot.get();
}

// Does nothing when no engine exists, rather than building one just to shut it down.
void AudioEngine::end() {
    if (auto& slot = instanceSlot())
        slot->m_backend->end();
}

// Destroys the engine and its back end, so pointers from getInstance(), backend() or recorder()
// dangle afterwards.
void AudioEngine::reset() {
    instanceSlot().reset();
}

// The old back end is destroyed here; its volumes, music and effect ids do not carry over.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* AudioEngine::recorder() const {
    return dynamic_cast<RecordingAudioBackend*>(m_backend.get());
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    m_backend->preloadBackgroundMusic(file);
}
void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    m_backend->playBackgroundMusic(file, loop);
}
void AudioEngine::stopBackgroundMusic() {
    m_backend->stopBackgroundMusic();
}
void AudioEngine::pauseBackgroundMusic() {
    m_backend->pauseBackgroundMusic();
}
void AudioEngine::resumeBackgroundMusic() {
    m_backend->resumeBackgroundMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() const {
    return m_backend->isBackgroundMusicPlaying();
}
void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_backend->setBackgroundMusicVolume(volume);
}
float AudioEngine::getBackgroundMusicVolume() const {
    return m_backend->getBackgroundMusicVolume();
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop) {
    return m_backend->playEffect(file, loop);
}
void AudioEngine::stopEffect(unsigned int id) {
    m_backend->stopEffect(id);
}
void AudioEngine::pauseAllEffects() {
    m_backend->pauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
    m_backend->resumeAllEffects();
}
void AudioEngine::preloadEffect(const std::string& file) {
    m_backend->preloadEffect(file);
}
void AudioEngine::unloadEffect(const std::string& file) {
    m_backend->unloadEffect(file);
}
void AudioEngine::setEffectsVolume(float volume) {
    m_backend->setEffectsVolume(volume);
}
float AudioEngine::getEffectsVolume() const {
    return m_backend->getEffectsVolume();
}

} // namespace engine
