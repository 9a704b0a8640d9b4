#include "common/custom/CustomAudio.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/StoredSettings.h"

namespace {

CustomAudio* s_sharedCustomAudio = nullptr;

// The stored settings keep "off" switches: a stored true under "idset5"
// silences the music, under "idset6" the effects.
bool storedOff(int setting) {
    return engine::StoredSettings::getInstance().getBoolForKey("idset" + std::to_string(setting), false);
}

} // namespace

CustomAudio* CustomAudio::shareCustomAudio() {
    if (!s_sharedCustomAudio)
        s_sharedCustomAudio = new CustomAudio();
    return s_sharedCustomAudio;
}

CustomAudio::CustomAudio() : m_bIsPlay(!storedOff(5)), m_bIsPlayEffect(!storedOff(6)) {}

void CustomAudio::pauseBackgroundMusic() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
}

void CustomAudio::resumeBackgroundMusic() {
    if (!m_bIsPlay)
        return;
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
}

void CustomAudio::preloadBackgroundMusic(SceneID sceneId) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(getMusicWithSceneID(sceneId));
    if (files.isFileExist(path))
        engine::AudioEngine::getInstance()->preloadBackgroundMusic(path);
}

std::string CustomAudio::getMusicWithSceneID(int sceneId) {
    const char* file = "20218.mp3"; // every scene without a music of its own
    switch (sceneId) {
    case 20219:
    case 20221:
    case 20239:
        file = "20219.mp3";
        break;
    case 20220:
    case 20228:
    case 20252:
        file = "20220.mp3";
        break;
    case 20223:
        file = "20223.mp3";
        break;
    case 20225:
    case 20234:
    case 20235:
    case 20236:
    case 20242:
    case 20244:
    case 20246:
    case 20316:
    case 20317:
    case 20321:
    case 20323:
        file = "20323.mp3";
        break;
    default:
        break;
    }
    return std::string("radio/music/") + file;
}
