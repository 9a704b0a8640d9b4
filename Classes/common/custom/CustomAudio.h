#pragma once
// The game's one door to sound: background music per scene, the game's sound
// effects and skill sounds, and the numbered sounds of the scripted opening
// battle, under the music and effect switches. It only asks the engine's
// audio engine and file utilities; it decodes nothing itself.
#include <string>

#include "engine/base/Ref.h"

// The id of a game scene (a map), as the scene tables number them.
typedef int SceneID;

// Game sound ids; skill sounds use the skill's own id.
enum GAME_MUSIC {
    GAME_MUSIC_CLICK = 0,
    GAME_MUSIC_REVIVE = 1,
    GAME_MUSIC_TASK_ACCEPT = 2,
    GAME_MUSIC_TASK_COMPLETE = 3,
    GAME_MUSIC_LEVEL_UP = 4,
};

class CustomAudio : public engine::Ref {
public:
    // The numbered sounds of the opening battle run from 1 to this.
    static constexpr int kAnalogySoundCount = 15;

    // Created on first use (reading the stored music and effect switches);
    // lives until the process ends.
    static CustomAudio* shareCustomAudio();
    // Tests: forget the singleton, so the next use reads the stored switches again.
    static void purgeForTests();

    // Remembers the scene first, always, so that switching music on later
    // plays the scene the player is in; then plays its music looped unless
    // music is off, the voice is off on the channel that obeys it, or the
    // file is missing.
    void playBackgroundMusic(SceneID sceneId);
    // Preloads the scene's music when its file exists; a missing file is skipped.
    void preloadBackgroundMusic(SceneID sceneId);
    // "radio/music/<file>" of the scene's music.
    std::string getMusicWithSceneID(int sceneId);

    // On: the remembered scene's music plays again; off: the music pauses.
    void setIsPlay(bool play);
    bool getIsPlay() const { return m_bIsPlay; }
    // Sounds already playing go on.
    void setIsPlayEffect(bool play);
    bool getIsPlayEffect() const { return m_bIsPlayEffect; }

    // Pauses the music and every sound effect, whatever the switches say.
    void pauseBackgroundMusic();
    // Resumes the music and every effect, only while music is switched on.
    void resumeBackgroundMusic();
    // Both stop the music and keep its data loaded.
    void stopBackgroundMusic();
    void stopAndDisOpenSceneMusic();

    // One game sound, once, at effect volume 0.5 (set also for an id without a file).
    void playGameMusic(int id);
    // Only ids in the skill ranges reach playGameMusic.
    void playGameMusicForSkill(int skillId);
    // Seconds between a skill's start and its sound.
    float getSkillTime(int skillId);

    // The opening battle's sounds 1 to 14 as effects and its music.
    void preloadAnalogyMusic();
    void disAnalogyMusic();
    // Switches music on and plays the battle's music looped when its file exists.
    void playAnalogyBackgroundMusic();
    // Sound n (1 to 15), whatever the switches; its effect id is kept for the stop.
    void playAnalogyMusic(int n);
    // Stops the effect last started as sound n (id 0 when it never started).
    void stopAnalogyMusic(int n);

private:
    CustomAudio();
    // The voice switch is obeyed only on one channel.
    static bool voiceSilenced();
    // Plays the music file looped when it exists under the search paths.
    static void playMusicFile(const std::string& relativePath);

    bool m_bIsPlay = true;
    bool m_bIsPlayEffect = true;
    SceneID m_nSceneID = 0;
    unsigned int m_arrAnalogyEffectID[kAnalogySoundCount] = {};
};
