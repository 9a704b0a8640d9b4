#pragma once
// A clean engine, client state and configuration database per test: the
// package, writable and save folders under one temporary folder, reports and
// log lines captured.
#include <gtest/gtest.h>

#include <string>

#include "common/utils/LogSystem.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "support/EngineReset.h"
#include "support/FixtureDb.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

class GoodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetEngine();
        LogSystem::Release();
        testsupport::useGameFolders(temp);
        resetGameState();
    }

    void TearDown() override {
        resetGameState();
        LogSystem::Release();
        testsupport::leaveGameFolders();
        testsupport::resetEngine();
    }

    static void resetGameState() {
        Utils::m_vectUIIcon.clear();
        DataManager::purgeSharedDataManager();
        DBManager::purgeSharedDBManager();
        PlistHandler::deletePlistContent();
        engine::clearMessageBoxes();
        engine::AutoreleasePool::instance().drain();
    }

    // The configuration database with the schema and these rows, opened.
    DBManager* openDb(const std::string& rows) {
        testsupport::FixtureDb::build(testsupport::packagedGameDb(temp), rows);
        return DBManager::getInstance();
    }

    // Whether a report of that function with that message was shown.
    static bool reported(const std::string& file, const std::string& function, const std::string& message) {
        for (const auto& box : engine::messageBoxes())
            if (box.text.rfind("FILE:[" + file + "]\n", 0) == 0 &&
                box.text.find("\nFUNC:[" + function + "]\n") != std::string::npos &&
                box.text.find("E:[" + message + "]\n") != std::string::npos)
                return true;
        return false;
    }
    static std::size_t reportCount() { return engine::messageBoxes().size(); }

    testsupport::TempDir temp;
    engine::LogCapture capture;
};
