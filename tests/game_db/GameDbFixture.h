#pragma once
// Roots under one temporary folder per test: "package/" for the packaged
// files, "writable/" for the settings, "sdcard/" for the storage root of the
// save folder. Settings, the database manager and the reports start clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utils/LanguageConfig.h"
#include "common/utils/LogSystem.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/IoReset.h"
#include "net/NetManager.h"
#include "support/FixtureDb.h"
#include "support/TempDir.h"

class GameDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetIo();
        files().setPackageFolder(temp.file("package"));
        files().setWritablePath(temp.file("writable"));
        temp.write("writable/.keep", "");
        Utils::m_strSDcardPath = temp.file("sdcard/");
        Utils::m_strPackageName = "com.example.game";
        LogSystem::Release();
        LogSystem::SetExternalStorageRoot(temp.path());
        NetManager::purgeSharedNetManager();
        resetGameState();
    }

    void TearDown() override {
        resetGameState();
        LogSystem::Release();
        LogSystem::SetExternalStorageRoot("/sdcard/");
        NetManager::purgeSharedNetManager();
        Utils::m_strSDcardPath.clear();
        Utils::m_strPackageName.clear();
        engine::resetIo();
    }

    static void resetGameState() {
        DBManager::purgeSharedDBManager();
        PlistHandler::deletePlistContent();
        LanguageConfig::purgeSharedConfig();
        engine::clearMessageBoxes();
        engine::AutoreleasePool::instance().drain();
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    std::string packagedDb() const { return temp.file("package/high/tz9_gamedata"); }
    static std::string workingDb() { return Utils::getSaveFilePath() + "high/tz9_gamedata"; }
    // The packaged configuration database: the schema and these rows.
    void packageDb(const std::string& rows = std::string()) const {
        testsupport::FixtureDb::build(packagedDb(), rows);
    }

    // The texts of the reports shown so far.
    static std::vector<std::string> reports() {
        std::vector<std::string> texts;
        for (const auto& box : engine::messageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // The report of a function, up to the version line: "FILE:[..]\nLINE:[..]\nFUNC:[..]\nC:[..]E:[..]".
    static bool reported(const std::string& file, const std::string& function, const std::string& expression,
                         const std::string& message) {
        for (const std::string& text : reports()) {
            if (text.rfind("FILE:[" + file + "]\n", 0) == 0 &&
                text.find("\nFUNC:[" + function + "]\nC:[" + expression + "]E:[" + message + "]\n") !=
                    std::string::npos)
                return true;
        }
        return false;
    }

    testsupport::TempDir temp;
    engine::LogCapture capture;
};
