/*
 * Plays music and sounds by turning scene, skill and battle numbers into file names for the
 * engine's audio engine. Scene music passes through getMusicWithSceneID and playMusicFile, skill
 * sounds through the range table and then playGameMusic. Two switches, read from the stored
 * settings when the singleton is built, gate scene music and game sounds; their setters change
 * only the members, not the stored settings. The opening battle's numbered sounds bypass the
 * switches and keep their effect ids, so that stopAnalogyMusic can end them.
 */
#include "common/custom/CustomAudio.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "common/utils/Utils.h"
#include "data/StaticVariable.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/StoredSettings.h"

namespace {

CustomAudio* s_sharedCustomAudio = nullptr;

// The only channel whose login result may silence the game.
constexpr int kVoiceChannel = 1038;
constexpr float kGameSoundVolume = 0.5f;

// The stored settings keep "off" switches: a stored true under "idset5"
// silences the music, under "idset6" the effects.
bool storedOff(int setting) {
    // Room for "idset", up to ten digits and the terminator: 5 + 10 + 1 = 16.
    char key[16];
    std::snprintf(key, sizeof key, "idset%d", setting);
    // A key that was never stored reads as false, so music and effects start switched on.
    return engine::StoredSettings::getInstance().getBoolForKey(key, false);
}

// Ties one scene to its music; scenes may share a file, as 20219, 20221 and 20239 do.
struct SceneMusic {
    int scene;
    const char* file;
};
// Scenes without a row play "20218.mp3".
const SceneMusic kSceneMusic[] = {
    {20219, "20219.mp3"}, {20221, "20219.mp3"}, {20239, "20219.mp3"}, {20220, "20220.mp3"},
    {20228, "20220.mp3"}, {20252, "20220.mp3"}, {20223, "20223.mp3"}, {20225, "20323.mp3"},
    {20234, "20323.mp3"}, {20235, "20323.mp3"}, {20236, "20323.mp3"}, {20242, "20323.mp3"},
    {20244, "20323.mp3"}, {20246, "20323.mp3"}, {20316, "20323.mp3"}, {20317, "20323.mp3"},
    {20321, "20323.mp3"}, {20323, "20323.mp3"},
};
constexpr const char* kDefaultSceneMusic = "20218.mp3";

// The id is either a GAME_MUSIC value (0 to 4) or a skill id, so the two kinds must not overlap.
struct GameSound {
    int id;
    const char* file;
};
const GameSound kGameSounds[] = {
    {0, "radio/sound/click.mp3"},
    {1, "radio/sound/fuhuo.mp3"},
    {2, "radio/sound/renwulingqu.mp3"},
    {3, "radio/sound/renwuwancheng.mp3"},
    {4, "radio/sound/shengji.mp3"},
    {51011, "radio/sound/jujian1.mp3"},
    {51012, "radio/sound/jujian2.mp3"},
    {51013, "radio/sound/jujian3.mp3"},
    {51021, "radio/sound/tianque1.mp3"},
    {51022, "radio/sound/tianque2.mp3"},
    {51023, "radio/sound/tianque3.mp3"},
    {51031, "radio/sound/miaoyin1.mp3"},
    {51032, "radio/sound/miaoyin2.mp3"},
    {51033, "radio/sound/miaoyin3.mp3"},
    {51041, "radio/sound/yanyue1.mp3"},
    {51042, "radio/sound/yanyue2.mp3"},
    {51043, "radio/sound/yanyue3.mp3"},
    {180111, "radio/sound/dao_1.mp3"},
    {180112, "radio/sound/dao_2.mp3"},
    {180113, "radio/sound/dao_3.mp3"},
    {180121, "radio/sound/zhong_1.mp3"},
    {180122, "radio/sound/zhong_2.mp3"},
    {180123, "radio/sound/zhong_3.mp3"},
    {180131, "radio/sound/shan_1.mp3"},
    {180132, "radio/sound/shan_2.mp3"},
    {180141, "radio/sound/jian_1.mp3"},
    {180142, "radio/sound/jian_2.mp3"},
    {180143, "radio/sound/jian_3.mp3"},
    {180151, "radio/sound/fan_1.mp3"},
    {180152, "radio/sound/analogy_13.mp3"}, // the opening battle's sound 13
    {180153, "radio/sound/fan_3.mp3"},
    {180161, "radio/sound/lun_1.mp3"},
    {180163, "radio/sound/lun_3.mp3"},
};

// The skill ids whose sounds may play; an id of a range without a file plays nothing.
struct SkillRange {
    // Both ends belong to the range.
    int first;
    int last;
};
// This filter keeps ids such as 0, the click, from playing as skill sounds. Ids 180133 and 180162
// pass it but have no row in kGameSounds.
const SkillRange kSkillRanges[] = {
    {51011, 51013},   {51021, 51023},   {51031, 51033},   {51041, 51043},   {180111, 180113},
    {180121, 180123}, {180131, 180133}, {180141, 180143}, {180151, 180153}, {180161, 180163},
};

// Seconds from a skill's start to its sound, indexed by id - 180111.
constexpr int kSkillDelayFirst = 180111;
// The size must reach from 180111 to 180161, which makes 51 entries; a zero means the sound has no
// delay.
constexpr float kSkillDelays[51] = {
    0.5f, 0,    0.5f, 0, 0, 0, 0, 0, 0, 0, // 180111 to 180120
    0,    0,    0.5f, 0, 0, 0, 0, 0, 0, 0, // 180121 to 180130
    0.5f, 0,    0,    0, 0, 0, 0, 0, 0, 0, // 180131 to 180140
    0.5f, 0.5f, 0,    0, 0, 0, 0, 0, 0, 0, // 180141 to 180150
    0,    0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0, // 180151 to 180160
    0.5f,                                  // 180161
};

// A looping sound goes on until stopAnalogyMusic is called with its number.
struct AnalogySound {
    const char* file;
    bool loop;
};
// Sound n sits at index n - 1, so the order of the rows is the numbering: sound 9 is index 8, a
// looping one.
const AnalogySound kAnalogySounds[CustomAudio::kAnalogySoundCount] = {
    {"radio/sound/analogy_1.mp3", true},     {"radio/sound/analogy_2.mp3", true},
    {"radio/sound/analogy_3.mp3", false},    {"radio/sound/analogy_4.mp3", false},
    {"radio/sound/analogy_5.mp3", false},    {"radio/sound/analogy_6.mp3", false},
    {"radio/sound/analogy_7.mp3", false},    {"radio/sound/analogy_8.mp3", false},
    {"radio/sound/analogy_9.mp3", true},     {"radio/sound/analogy_10.mp3", false},
    {"radio/sound/analogy_11.mp3", false},   {"radio/sound/analogy_12.mp3", false},
    {"radio/sound/analogy_13.mp3", false},   {"radio/sound/analogy_14.mp3", false},
    {"radio/sound/jianmolishifa.mp3", true},
};
// Sounds 1 to 14 are preloaded with the battle; 15 is not.
constexpr int kPreloadedAnalogySounds = 14;
constexpr const char* kAnalogyBackgroundMusic = "radio/sound/analogy_back.mp3";

engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}

} // namespace

CustomAudio* CustomAudio::shareCustomAudio() {
    if (!s_sharedCustomAudio)
        s_sharedCustomAudio = new CustomAudio();
    return s_sharedCustomAudio;
}

void CustomAudio::purgeForTests() {
    CustomAudio* audio = s_sharedCustomAudio;
    s_sharedCustomAudio = nullptr;
    if (audio)
        audio->release();
}

// The stored switches are read only here, so a change to them in the settings does not reach an
// existing object.
CustomAudio::CustomAudio() : m_bIsPlay(!storedOff(5)), m_bIsPlayEffect(!storedOff(6)) {}

bool CustomAudio::voiceSilenced() {
    return Utils::getChannelId() == kVoiceChannel && !StaticVariable::s_bVoice;
}

void CustomAudio::playMusicFile(const std::string& relativePath) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The resolved path is both tested and played. When the file is missing nothing is called on
    // the audio engine, so music that is already playing is not stopped here.
    const std::string path = files.fullPathForFilename(relativePath);
    if (files.isFileExist(path))
        audio()->playBackgroundMusic(path, true);
}

void CustomAudio::playBackgroundMusic(SceneID sceneId) {
    m_nSceneID = sceneId;
    if (voiceSilenced() || !m_bIsPlay)
        return;
    playMusicFile(getMusicWithSceneID(sceneId));
}

// Neither switch is consulted and the scene is not remembered; only playBackgroundMusic updates
// m_nSceneID.
void CustomAudio::preloadBackgroundMusic(SceneID sceneId) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(getMusicWithSceneID(sceneId));
    if (files.isFileExist(path))
        audio()->preloadBackgroundMusic(path);
}

std::string CustomAudio::getMusicWithSceneID(int sceneId) {
    const char* file = kDefaultSceneMusic;
    // The loop runs to the end, so a later row would win over an earlier one for the same scene.
    // Scene 20221 gives "radio/music/20219.mp3"; an unlisted scene such as 1 gives
    // "radio/music/20218.mp3".
    for (const SceneMusic& row : kSceneMusic)
        if (row.scene == sceneId)
            file = row.file;
    char path[64];
    std::snprintf(path, sizeof path, "radio/music/%s", file);
    return path;
}

void CustomAudio::setIsPlay(bool play) {
    // Must be set before playBackgroundMusic is called, since that returns early while the switch
    // is off. If no scene was played yet, the remembered id is 0, which has no row and so gets the
    // default music.
    m_bIsPlay = play;
    if (play)
        playBackgroundMusic(m_nSceneID);
    else
        audio()->pauseBackgroundMusic();
}

void CustomAudio::setIsPlayEffect(bool play) {
    m_bIsPlayEffect = play;
}

void CustomAudio::pauseBackgroundMusic() {
    audio()->pauseBackgroundMusic();
    audio()->pauseAllEffects();
}

void CustomAudio::resumeBackgroundMusic() {
    if (!m_bIsPlay)
        return;
    audio()->resumeBackgroundMusic();
    audio()->resumeAllEffects();
}

void CustomAudio::stopBackgroundMusic() {
    audio()->stopBackgroundMusic();
}

void CustomAudio::stopAndDisOpenSceneMusic() {
    audio()->stopBackgroundMusic();
}

void CustomAudio::playGameMusic(int id) {
    if (voiceSilenced() || !m_bIsPlayEffect)
        return;
    audio()->setEffectsVolume(kGameSoundVolume);
    const auto row = std::find_if(std::begin(kGameSounds), std::end(kGameSounds),
                                  [id](const GameSound& sound) { return sound.id == id; });
    // An id without a row ends here silently.
    if (row != std::end(kGameSounds))
        audio()->playEffect(row->file, false);
}

void CustomAudio::playGameMusicForSkill(int skillId) {
    if (voiceSilenced())
        return;
    for (const SkillRange& range : kSkillRanges)
        if (skillId >= range.first && skillId <= range.last) {
            // The skill id doubles as the sound id, and the effects switch is tested inside
            // playGameMusic.
            playGameMusic(skillId);
            return;
        }
}

float CustomAudio::getSkillTime(int skillId) {
    // Skill 180123 gives index 12 and a delay of 0.5; 180162 gives 51, one past the end, and 51011
    // gives a negative index, so both of these answer 0.
    const int index = skillId - kSkillDelayFirst;
    if (index < 0 || index >= static_cast<int>(std::size(kSkillDelays)))
        return 0.0f;
    return kSkillDelays[index];
}

void CustomAudio::preloadAnalogyMusic() {
    for (int i = 0; i < kPreloadedAnalogySounds; ++i)
        audio()->preloadEffect(kAnalogySounds[i].file);
    audio()->preloadBackgroundMusic(kAnalogyBackgroundMusic);
}

// Undoes the effect half of preloadAnalogyMusic; the battle's music is not unloaded here.
void CustomAudio::disAnalogyMusic() {
    for (int i = 0; i < kPreloadedAnalogySounds; ++i)
        audio()->unloadEffect(kAnalogySounds[i].file);
}

void CustomAudio::playAnalogyBackgroundMusic() {
    // This changes the music switch itself, so scene music requested later plays too, even if the
    // player had music off. The remembered scene is left alone, so setIsPlay(true) returns to that
    // scene's music.
    m_bIsPlay = true;
    playMusicFile(kAnalogyBackgroundMusic);
}

void CustomAudio::playAnalogyMusic(int n) {
    if (n < 1 || n > kAnalogySoundCount)
        return;
    const AnalogySound& sound = kAnalogySounds[n - 1];
    // The id is stored under the same n - 1 index that stopAnalogyMusic reads.
    m_arrAnalogyEffectID[n - 1] = audio()->playEffect(sound.file, sound.loop);
}

void CustomAudio::stopAnalogyMusic(int n) {
    if (n < 1 || n > kAnalogySoundCount)
        return;
    audio()->stopEffect(m_arrAnalogyEffectID[n - 1]);
}
