// The game's sound door: its tables, the two stored switches, the voice
// switch of its one channel and the opening battle's numbered sounds, read
// back from the audio recorder.
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/StaticVariable.h"
#include "engine/io/FileUtils.h"
#include "engine/io/StoredSettings.h"

namespace {

// Turns the voice on around each test. The switch is a static, so a test that turns it off would
// otherwise silence the ones after it.
class AudioTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        StaticVariable::s_bVoice = true;
    }
    void TearDown() override {
        StaticVariable::s_bVoice = true;
        WidgetTest::TearDown();
    }
    // A music file in the package; the audio plays only files that exist.
    std::string packageFile(const std::string& relative) {
        // The content is no real music; the file only has to exist. The full path is returned
        // because that is how the recorder names the music it was given.
        temp.write("package/" + relative, "mp3");
        return engine::FileUtils::getInstance().fullPathForFilename(relative);
    }
    // Fetches the object on each call and does not keep it, because some tests purge it midway and
    // need the one built next.
    static CustomAudio& audio() { return *CustomAudio::shareCustomAudio(); }
    static void useChannel(int channel) { SDK_Tlatform::getTlatform()->m_nChannelId = channel; }
};

// Several scenes share a file, as 20219 and 20239 do, and an id that is not in the table, such as
// 0 or 99999, falls back to 20218.mp3.
TEST_F(AudioTest, SceneMusicTable) {
    const std::vector<std::pair<int, std::string>> cases = {
        {20219, "20219.mp3"}, {20239, "20219.mp3"}, {20228, "20220.mp3"},
        {20223, "20223.mp3"}, {20236, "20323.mp3"}, {20321, "20323.mp3"},
        {20224, "20218.mp3"}, {99999, "20218.mp3"}, {0, "20218.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(audio().getMusicWithSceneID(c.first), "radio/music/" + c.second) << c.first;
}

TEST_F(AudioTest, SceneMusicPlaysLoopedOnlyWhenItsFileExists) {
    const std::string path = packageFile("radio/music/20323.mp3");
    // The missing file is tried first, while no music has started yet; after a successful start
    // the check would prove nothing.
    audio().playBackgroundMusic(99999); // "20218.mp3" is not in the package
    EXPECT_FALSE(sound().musicStarted());
    audio().playBackgroundMusic(20236);
    EXPECT_EQ(sound().musicFile(), path);
    EXPECT_TRUE(sound().musicLoop());
    EXPECT_TRUE(sound().musicStarted());
}

TEST_F(AudioTest, GameSoundsAndSkillSounds) {
    struct Case {
        const char* name;
        void (*play)(int);
        int id;
        std::vector<std::string> files;
    };
    // Lambdas without captures turn into the plain function pointers that Case holds. They can do
    // without because audio() is static.
    auto game = [](int id) { audio().playGameMusic(id); };
    auto skill = [](int id) { audio().playGameMusicForSkill(id); };
    const std::vector<Case> cases = {
        {"click", game, 0, {"radio/sound/click.mp3"}},
        {"revive", game, 1, {"radio/sound/fuhuo.mp3"}},
        {"task accepted", game, 2, {"radio/sound/renwulingqu.mp3"}},
        {"task completed", game, 3, {"radio/sound/renwuwancheng.mp3"}},
        {"level up", game, 4, {"radio/sound/shengji.mp3"}},
        {"no such sound", game, 5, {}},
        {"skill 180152 borrows the battle's sound", skill, 180152, {"radio/sound/analogy_13.mp3"}},
        {"skill 51042", skill, 51042, {"radio/sound/yanyue2.mp3"}},
        {"in a range, no file", skill, 180133, {}},
        {"no file", skill, 180162, {}},
        {"between the ranges", skill, 180117, {}},
        {"a game sound id is no skill", skill, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Playing a sound lowers the volume, so each case starts again from full.
        engine::AudioEngine::getInstance()->setEffectsVolume(1.0f);
        sound().clearCalls();
        c.play(c.id);
        EXPECT_EQ(effectsPlayed(), c.files);
        // None of these sounds may loop, since nothing here would stop them.
        for (const engine::AudioCall& call : sound().calls())
            EXPECT_FALSE(call.name == "playEffect" && call.loop);
    }
    // Sound 5 plays nothing but still sets the volume; an id that never reaches the table does not.
    engine::AudioEngine::getInstance()->setEffectsVolume(1.0f);
    audio().playGameMusic(5);
    EXPECT_FLOAT_EQ(sound().getEffectsVolume(), 0.5f);
    engine::AudioEngine::getInstance()->setEffectsVolume(1.0f);
    audio().playGameMusicForSkill(180117);
    EXPECT_FLOAT_EQ(sound().getEffectsVolume(), 1.0f);
}

// The delay goes by the single id and not by a range: 180111 waits half a second, while its
// neighbour 180112 does not wait at all.
TEST_F(AudioTest, SkillDelays) {
    const std::vector<std::pair<int, float>> cases = {
        {180111, 0.5f}, {180112, 0}, {180123, 0.5f}, {180152, 0.5f}, {180161, 0.5f},
        {180162, 0},    {51011, 0},  {180110, 0},    {180200, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(audio().getSkillTime(c.first), c.second) << c.first;
}

// Runs one number past each end of the table, 0 to 16, to show that both are ignored.
TEST_F(AudioTest, OpeningBattleSoundsLoopAndKeepTheirIds) {
    for (int n = 0; n <= 16; ++n)
        audio().playAnalogyMusic(n);
    std::vector<std::string> expected;
    std::vector<int> looped;
    for (const engine::AudioCall& call : sound().calls())
        if (call.name == "playEffect") {
            expected.push_back(call.file);
            // Number 0 played nothing, so the first effect recorded is sound 1 and the list's size
            // after adding equals the sound's number. That is why the looped ones read 1, 2, 9 and
            // 15.
            if (call.loop)
                looped.push_back(static_cast<int>(expected.size()));
        }
    ASSERT_EQ(expected.size(), 15u); // 0 and 16 play nothing
    EXPECT_EQ(expected[2], "radio/sound/analogy_3.mp3");
    // Index 14 is sound 15, whose file does not follow the analogy_n pattern.
    EXPECT_EQ(expected[14], "radio/sound/jianmolishifa.mp3");
    EXPECT_EQ(looped, (std::vector<int>{1, 2, 9, 15}));

    // Stopping sound n stops the effect its last start returned.
    const std::map<unsigned int, engine::PlayingEffect> before = sound().effects();
    unsigned int idOfNine = 0;
    for (const auto& entry : before)
        if (entry.second.file == "radio/sound/analogy_9.mp3")
            idOfNine = entry.first;
    audio().stopAnalogyMusic(9);
    EXPECT_EQ(sound().effects().count(idOfNine), 0u);
    // One effect fewer, so the stop did not touch the other sounds still playing.
    EXPECT_EQ(sound().effects().size(), before.size() - 1);
}

// The id kept for a sound that has not been started is 0, and the stop passes it on to the engine.
// Number 16 is turned away before that, so one call is recorded and not two.
TEST_F(AudioTest, StoppingASoundNeverStartedStopsEffectZero) {
    audio().stopAnalogyMusic(3);
    audio().stopAnalogyMusic(16); // out of range: nothing
    std::vector<engine::AudioCall> stops;
    for (const engine::AudioCall& call : sound().calls())
        if (call.name == "stopEffect")
            stops.push_back(call);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, 0u);
}

TEST_F(AudioTest, StoredMusicOffThenOnPlaysTheRememberedScene) {
    const std::string path = packageFile("radio/music/20323.mp3");
    // The stored value means off: true under "idset5" silences the music, and getIsPlay gives its
    // opposite.
    engine::StoredSettings::getInstance().setBoolForKey("idset5", true);
    // The switches are read when the object is built, so the old one is dropped after the value is
    // stored and the next audio() call reads it.
    CustomAudio::purgeForTests();
    EXPECT_FALSE(audio().getIsPlay());
    EXPECT_TRUE(audio().getIsPlayEffect());
    // Nothing plays, but the scene is remembered, and turning the music on below starts its file
    // without another request.
    audio().playBackgroundMusic(20236);
    EXPECT_FALSE(sound().musicStarted());
    audio().setIsPlay(true);
    EXPECT_EQ(sound().musicFile(), path);
    // Turning the music off pauses it and does not stop it.
    audio().setIsPlay(false);
    EXPECT_TRUE(sound().musicPaused());
}

TEST_F(AudioTest, StoredEffectsOffSilencesGameSoundsButNotTheBattle) {
    // Like the music switch, true stored under "idset6" means off.
    engine::StoredSettings::getInstance().setBoolForKey("idset6", true);
    CustomAudio::purgeForTests();
    audio().playGameMusic(0);
    audio().playGameMusicForSkill(180111);
    EXPECT_TRUE(effectsPlayed().empty());
    // The opening battle's sounds do not look at this switch.
    audio().playAnalogyMusic(3);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"radio/sound/analogy_3.mp3"}));
}

TEST_F(AudioTest, VoiceSwitchCountsOnlyOnItsChannel) {
    // The file exists, so the silence checked later comes from the voice switch and not from a
    // missing file.
    packageFile("radio/music/20323.mp3");
    const std::string battle = packageFile("radio/sound/analogy_back.mp3");
    StaticVariable::s_bVoice = false;

    // With the voice off, another channel still plays the click: the switch has no say there.
    useChannel(1002);
    audio().playGameMusic(0);
    EXPECT_EQ(effectsPlayed().size(), 1u);

    useChannel(1038);
    // Removes the click heard on channel 1002, so the empty list below speaks for channel 1038
    // alone.
    sound().clearCalls();
    audio().playBackgroundMusic(20236);
    audio().playGameMusic(0);
    audio().playGameMusicForSkill(180111);
    EXPECT_FALSE(sound().musicStarted());
    EXPECT_TRUE(effectsPlayed().empty());
    // The opening battle plays whatever the voice says.
    audio().playAnalogyMusic(1);
    audio().playAnalogyBackgroundMusic();
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"radio/sound/analogy_1.mp3"}));
    EXPECT_EQ(sound().musicFile(), battle);
}

TEST_F(AudioTest, ResumeWithMusicOffLeavesEffectsPaused) {
    // Started straight on the engine, which returns the id needed to follow this one effect.
    const unsigned int id = engine::AudioEngine::getInstance()->playEffect("radio/sound/click.mp3", true);
    // Pausing the music pauses the effects too, which is what the later resume has to undo.
    audio().pauseBackgroundMusic();
    audio().setIsPlay(false);
    // With the music switched off, resume does nothing for the effects either. They run again only
    // after the switch is back on and resume is called once more.
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(sound().effects().at(id).paused);
    audio().setIsPlay(true);
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(sound().effects().at(id).paused);
}

TEST_F(AudioTest, AnalogyPreloadAndUnload) {
    audio().preloadAnalogyMusic();
    // Fourteen effects are loaded ahead, with analogy_14 among them, though the battle numbers its
    // sounds up to 15. The background track is counted apart, as music.
    EXPECT_EQ(sound().preloadedEffects().size(), 14u);
    EXPECT_EQ(sound().preloadedEffects().count("radio/sound/analogy_14.mp3"), 1u);
    EXPECT_EQ(sound().preloadedMusic().count("radio/sound/analogy_back.mp3"), 1u);
    audio().disAnalogyMusic();
    EXPECT_TRUE(sound().preloadedEffects().empty());
}

} // namespace
