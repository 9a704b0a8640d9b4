#pragma once
// The game's one door to sound: background music per scene and the pause and
// resume around the application's stay in the background. It only asks the
// engine's audio engine and file utilities; it decodes nothing itself.
#include <string>

#include "engine/base/Ref.h"

// The id of a game scene (a map), as the scene tables number them.
typedef int SceneID;

class CustomAudio : public engine::Ref {
public:
    // Created on first use (reading the stored music and effect switches);
    // lives until the process ends.
    static CustomAudio* shareCustomAudio();

    // Pauses the music and every sound effect, whatever the switches say.
    void pauseBackgroundMusic();
    // Resumes the music and every effect, only while music is switched on.
    void resumeBackgroundMusic();
    // Preloads the scene's music when its file exists; a missing file is skipped.
    void preloadBackgroundMusic(SceneID sceneId);
    // "radio/music/<file>" of the scene's music.
    std::string getMusicWithSceneID(int sceneId);

private:
    CustomAudio();

    bool m_bIsPlay = true;
    bool m_bIsPlayEffect = true;
};
