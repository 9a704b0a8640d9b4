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
#include "support/GameFixture.h"
#include "support/TempDir.h"

class GameDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetIo();
        LogSystem::Release();
        testsupport::useGameFolders(temp);
        NetManager::purgeSharedNetManager();
        resetGameState();
    }

    void TearDown() override {
        resetGameState();
        LogSystem::Release();
        testsupport::leaveGameFolders();
        NetManager::purgeSharedNetManager();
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

    std::string packagedDb() const { return testsupport::packagedGameDb(temp); }
    static std::string workingDb() { return testsupport::workingGameDb(); }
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
