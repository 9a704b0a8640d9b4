/*
 * Drives the audio engine through its public calls and reads the outcome back from the recording
 * backend, which keeps both the current state and a list of the calls made. The engine is a shared
 * singleton, so the fixture resets it around each test, and the table test also resets it before
 * each row. That makes effect ids start at 1 again, which the expected values rely on. Further
 * tests cover call order, what stays loaded, volume limits and ids.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"

using namespace engine;

namespace {

// The part of a recorded effect that the table compares; the test copies it out of the recorder's
// own entries.
struct Effect {
    std::string file;
    bool loop;
    bool paused;
};

// A sequence of calls and the state it must leave behind.
struct Case {
    const char* name;
    std::function<void(AudioEngine*)> calls;
    // The file outlives a stop: it is still expected after stopBackgroundMusic and is empty only
    // if no music was played or the engine was ended.
    std::string musicFile;
    bool musicLoop;
    // Asked of the engine, while the other music fields come from the recorder. Stopped music is
    // neither playing nor paused, so both flags are needed to tell the three states apart.
    bool musicPlaying;
    bool musicPaused;
    std::map<unsigned int, Effect> effects; // ids count from 1 on a fresh engine
};

class AudioEngineTest : public ::testing::Test {
protected:
    // Reset before as well as after, so state left by code outside this fixture cannot reach a
    // test.
    void SetUp() override { AudioEngine::reset(); }
    void TearDown() override { AudioEngine::reset(); }
    AudioEngine* audio() { return AudioEngine::getInstance(); }
    // Looked up through the engine on each use, so no test holds a recorder pointer across a
    // reset.
    RecordingAudioBackend* rec() { return audio()->recorder(); }
};

TEST_F(AudioEngineTest, CallSequencesLeaveTheRecordedState) {
    const Case cases[] = {
        {"a new music replaces the current one",
         [](AudioEngine* a) {
             a->playBackgroundMusic("radio/music/20218.mp3", true);
             // No stop in between: the second play takes over the file and the loop flag alike.
             a->playBackgroundMusic("radio/music/20323.mp3", false);
         },
         "radio/music/20323.mp3",
         false,
         true,
         false,
         {}},
        {"pause then resume",
         [](AudioEngine* a) {
             a->playBackgroundMusic("m.mp3", true);
             a->pauseBackgroundMusic();
             a->resumeBackgroundMusic();
         },
         "m.mp3",
         true,
         true,
         false,
         {}},
        {"paused music is not playing",
         [](AudioEngine* a) {
             a->playBackgroundMusic("m.mp3", true);
             // Pausing keeps the file and loop flag and only moves the state from playing to
             // paused.
             a->pauseBackgroundMusic();
         },
         "m.mp3",
         true,
         false,
         true,
         {}},
        {"resume does not restart stopped music",
         [](AudioEngine* a) {
             a->playBackgroundMusic("m.mp3", true);
             a->stopBackgroundMusic();
             // Resume acts on paused music only. After a stop the file and loop flag are still
             // known, but nothing starts.
             a->resumeBackgroundMusic();
         },
         "m.mp3",
         true,
         false,
         false,
         {}},
        {"pause without music, then play",
         [](AudioEngine* a) {
             // A pause with nothing to pause must not be remembered, or the play that follows
             // would start out paused.
             a->pauseBackgroundMusic();
             a->playBackgroundMusic("m.mp3", true);
         },
         "m.mp3",
         true,
         true,
         false,
         {}},
        {"stop by id; 0 and unknown ids do nothing",
         [](AudioEngine* a) {
             // click gets id 1 and the looping effect id 2. Stopping 0 and 99 changes nothing,
             // then stopping 1 leaves only id 2.
             unsigned int click = a->playEffect("click.mp3");
             a->playEffect("analogy_1.mp3", true);
             a->stopEffect(0);
             a->stopEffect(99);
             a->stopEffect(click);
         },
         "",
         false,
         false,
         false,
         {{2, {"analogy_1.mp3", true, false}}}},
        {"pause all and resume all; an effect started meanwhile plays",
         [](AudioEngine* a) {
             a->playEffect("a.mp3", true);
             // Applies to the effects present at this moment: id 1 is paused, while id 2, started
             // afterwards, plays.
             a->pauseAllEffects();
             a->playEffect("b.mp3");
         },
         "",
         false,
         false,
         false,
         {{1, {"a.mp3", true, true}}, {2, {"b.mp3", false, false}}}},
        {"resume all after pause all",
         [](AudioEngine* a) {
             a->playEffect("a.mp3", true);
             a->pauseAllEffects();
             a->resumeAllEffects();
         },
         "",
         false,
         false,
         false,
         {{1, {"a.mp3", true, false}}}},
        {"unloading a file stops its effects only",
         [](AudioEngine* a) {
             a->preloadEffect("a.mp3");
             a->playEffect("a.mp3", true);
             a->playEffect("b.mp3", true);
             // Effects are matched by file name, so id 1 goes and id 2, from another file, keeps
             // looping.
             a->unloadEffect("a.mp3");
         },
         "",
         false,
         false,
         false,
         {{2, {"b.mp3", true, false}}}},
        {"end stops and forgets everything",
         [](AudioEngine* a) {
             a->playBackgroundMusic("m.mp3", true);
             a->playEffect("a.mp3", true);
             // Static, unlike the other calls. The checks afterwards go through getInstance again
             // and must find an empty state, file name included.
             AudioEngine::end();
         },
         "",
         false,
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioEngine::reset();
        c.calls(audio());
        EXPECT_EQ(rec()->musicFile(), c.musicFile);
        EXPECT_EQ(rec()->musicLoop(), c.musicLoop);
        EXPECT_EQ(audio()->isBackgroundMusicPlaying(), c.musicPlaying);
        EXPECT_EQ(rec()->musicPaused(), c.musicPaused);
        std::map<unsigned int, Effect> effects;
        for (const auto& e : rec()->effects())
            effects[e.first] = {e.second.file, e.second.loop, e.second.paused};
        // Equal sizes together with the presence check on each expected id mean that no unexpected
        // effect can slip through.
        ASSERT_EQ(effects.size(), c.effects.size());
        for (const auto& e : c.effects) {
            // Must come before the reads below, because operator[] would insert an empty entry for
            // a missing id.
            ASSERT_EQ(effects.count(e.first), 1u) << "effect " << e.first;
            EXPECT_EQ(effects[e.first].file, e.second.file);
            EXPECT_EQ(effects[e.first].loop, e.second.loop);
            EXPECT_EQ(effects[e.first].paused, e.second.paused);
        }
    }
}

// Compares the whole call list, so a missing, extra or reordered call fails. Fields a call does
// not use keep their defaults.
TEST_F(AudioEngineTest, RecordsEveryCallInOrder) {
    audio()->preloadBackgroundMusic("radio/music/20218.mp3");
    audio()->playBackgroundMusic("radio/music/20218.mp3", true);
    audio()->setEffectsVolume(0.5f);
    unsigned int id = audio()->playEffect("radio/sound/click.mp3");
    // Has no effect to stop but is still recorded, with id 0.
    audio()->stopEffect(0);
    audio()->stopBackgroundMusic();
    AudioEngine::end();
    EXPECT_NE(id, 0u);
    const std::vector<AudioCall> expected = {
        {"preloadBackgroundMusic", "radio/music/20218.mp3", 0, false, 0.0f},
        {"playBackgroundMusic", "radio/music/20218.mp3", 0, true, 0.0f},
        {"setEffectsVolume", "", 0, false, 0.5f},
        {"playEffect", "radio/sound/click.mp3", id, false, 0.0f},
        {"stopEffect", "", 0, false, 0.0f},
        {"stopBackgroundMusic", "", 0, false, 0.0f},
        {"end", "", 0, false, 0.0f},
    };
    EXPECT_EQ(rec()->calls(), expected);
}

TEST_F(AudioEngineTest, StopKeepsTheMusicLoadedAndEndFreesIt) {
    audio()->preloadEffect("a.mp3");
    audio()->playBackgroundMusic("m.mp3", true);
    audio()->stopBackgroundMusic();
    // Nobody preloaded this file: playing it was enough to load it, and stopping does not unload
    // it.
    EXPECT_EQ(rec()->preloadedMusic().count("m.mp3"), 1u);
    EXPECT_EQ(rec()->preloadedEffects().count("a.mp3"), 1u);
    AudioEngine::end();
    EXPECT_TRUE(rec()->preloadedMusic().empty());
    EXPECT_TRUE(rec()->preloadedEffects().empty());
    // Usable again after the end, as after a restart.
    audio()->playBackgroundMusic("m.mp3", false);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, VolumesAreKeptWithinZeroAndOne) {
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    // Pairs of the volume set and the volume read back: 2 is cut to 1 and -1 raised to 0.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const auto& c : cases) {
        audio()->setEffectsVolume(c.first);
        audio()->setBackgroundMusicVolume(c.first);
        EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), c.second);
        EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), c.second);
    }
}

TEST_F(AudioEngineTest, EffectIdsAreDistinctAndNonZero) {
    std::vector<unsigned int> ids;
    for (int i = 0; i < 20; ++i)
        ids.push_back(audio()->playEffect("a.mp3"));
    // Compares each id with all earlier ones; 0 is ruled out because stopEffect treats it as no
    // effect.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(ids[i], ids[j]);
    }
}

} // namespace
