#pragma once
// The client state and the configuration database with a test's rows.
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

    // How many reports carry this message ("E:[<message>]").
    static int reportsOf(const std::string& message) {
        int count = 0;
        for (const auto& box : engine::messageBoxes())
            if (box.text.find("E:[" + message + "]") != std::string::npos)
                ++count;
        return count;
    }
    static std::size_t reportCount() { return engine::messageBoxes().size(); }
};
