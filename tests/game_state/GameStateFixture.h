#pragma once
// The client state, the display mode and the text lookup start clean in every
// test: one temporary folder for the package, the writable settings and the
// save folder; the clock fixed; the time zone UTC unless a test pins another.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/LogSystem.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "support/EngineReset.h"
#include "support/FixtureDb.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

class GameStateTest : public ::testing::Test {
public:
    static constexpr int64_t kNow = 1700000000;

protected:
    void SetUp() override {
        useTimeZone("UTC0");
        engine::setTimeSource([] { return engine::TimeOfDay{kNow, 250000}; });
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
        engine::setTimeSource(nullptr);
        useTimeZone("UTC0");
    }

    static void resetGameState() {
        // The asset manager takes the client state with it.
        CustomAssetManager::purgeSharedAssetManager();
        DataManager::purgeSharedDataManager();
        DBManager::purgeSharedDBManager();
        PlistHandler::deletePlistContent();
        Events::EventInterface::Release();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        engine::clearMessageBoxes();
        engine::AutoreleasePool::instance().drain();
    }

    // A POSIX zone text such as "UTC0" or "CST-8" (UTC+8), which needs no
    // zone files.
    static void useTimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    // The packaged configuration database with the schema and these rows.
    void packageDb(const std::string& rows) const {
        testsupport::FixtureDb::build(testsupport::packagedGameDb(temp), rows);
    }
    // The working copy the game reads once the database is open.
    static std::string workingDb() { return testsupport::workingGameDb(); }
    static DBManager& db() { return *DBManager::getInstance(); }
    static DataManager& state() { return *DataManager::getInstance(); }

    // Changes the working copy behind the manager's back: what it answers
    // afterwards shows whether it asked the file again.
    static void changeWorkingCopy(const std::string& sql) {
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open(workingDb().c_str(), &file), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(file, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(file);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    testsupport::TempDir temp;
    engine::LogCapture capture;
};
