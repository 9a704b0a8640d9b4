#pragma once
// The client state and the configuration database with a test's rows.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "game_state/GameStateFixture.h"

class RecordsDbTest : public GameStateTest {
protected:
    // Packages the rows and opens the database.
    void open(const std::string& rows) {
        packageDb(rows);
        ASSERT_NE(DBManager::getInstance(), nullptr);
    }
    static DBManager& db() { return *DBManager::getInstance(); }
    static DataManager& state() { return *DataManager::getInstance(); }

    // How many reports carry this message ("E:[<message>]").
    static int reportsOf(const std::string& message) {
        int count = 0;
        for (const auto& box : engine::messageBoxes())
            if (box.text.find("E:[" + message + "]") != std::string::npos)
                ++count;
        return count;
    }
    static std::size_t reportCount() { return engine::messageBoxes().size(); }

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
};
