#pragma once
// The game's folders for a test, all under one temporary folder: "package/"
// for the packaged files, "writable/" for the settings, "sdcard/" for the
// storage root of the save folder, and the report files in the folder itself.
// Header only: the game suites link the game code, test_support does not.
#include <string>

#include "common/utils/LogSystem.h"
#include "common/utils/Utils.h"
#include "engine/io/FileUtils.h"
#include "support/HudLayout.h"
#include "support/TempDir.h"

namespace testsupport {

inline void useGameFolders(const TempDir& temp) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPackageFolder(temp.file("package"));
    files.setWritablePath(temp.file("writable"));
    temp.write("writable/.keep", "");
    Utils::m_strSDcardPath = temp.file("sdcard/");
    Utils::m_strPackageName = "com.example.game";
    LogSystem::SetExternalStorageRoot(temp.path());
    // Every game scene holds the HUD, which is read from its layout.
    writeHudLayout(temp);
}

// Back to the roots a run without a test would have.
inline void leaveGameFolders() {
    Utils::m_strSDcardPath.clear();
    Utils::m_strPackageName.clear();
    LogSystem::SetExternalStorageRoot("/sdcard/");
}

// The configuration database as the package ships it.
inline std::string packagedGameDb(const TempDir& temp) {
    return temp.file("package/high/tz9_gamedata");
}
// The working copy the game reads once the database is open.
inline std::string workingGameDb() {
    return Utils::getSaveFilePath() + "high/tz9_gamedata";
}

} // namespace testsupport
