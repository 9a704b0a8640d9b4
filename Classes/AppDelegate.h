#pragma once
// The application object. The host's renderer start creates it and runs it; the
// engine then calls its launch hook once, its background and foreground hooks
// as the host's activity pauses and resumes, and deleting it tears the game
// down.
#include <string>

#include "engine/scene/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;

    // The start-up sequence; true in every case, also when it stops early for
    // want of storage (the application then runs with no scene).
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    // The host recreated its surface: nothing to redo.
    void onReload() override {}

private:
    // When the application last went to the background, in whole seconds.
    int m_nLeaveTime = 0;
    bool m_bInBackground = false;
};

// A start-up that cannot go on (a start pack missing or unreadable, the save
// folder full): the reason goes to the log as a warning, the player reads it
// (on a scene of its own in place of the next one, or in a message box over
// the running scene when `replaceScene` is false), and the host ends the run
// with a failure once it has been seen. The first reason is kept.
void reportStartupFailure(const std::string& reason, bool replaceScene = true);
// Empty while the start-up is sound.
const std::string& startupFailure();
// Forgets a reported failure (a new launch starts clean).
void clearStartupFailure();

// Copies the packaged "assets/high/<name>" to "high/<name>" in the save folder
// unless the copy is there already. True only when it copied.
bool copyResource(const char* fileName);
// Copies the packaged "assets/high/<name>" to "high/<name>" in the save folder,
// creating the folders. True when every byte was written; a source that cannot
// be read creates nothing, and a copy that fails half-way is removed, so that no
// empty or cut file passes for the real one later.
bool copyData(const char* fileName);
// Creates every missing folder of the folder part of a file path (the text
// before its last "/" or "\"); the file's own name never becomes a folder.
bool createFolder(const char* path);
