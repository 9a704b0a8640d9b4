/*
 * Builds a SQLite file for a test from the shared schema script and the rows the test supplies.
 * build() replaces what is at the path and runs the schema before the rows, which need its tables.
 * Failures to read the schema, open the file or run SQL are thrown as std::runtime_error.
 */
#include "support/FixtureDb.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

std::string schemaPath() {
    // Found in the source tree, so that no test depends on its working folder.
    return (std::filesystem::path(GAME_TEST_FIXTURES_DIR) / "db" / "schema.sql").string();
}

void run(sqlite3* db, const std::string& sql, const char* what) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The text is copied before sqlite3_free releases it.
        std::string reason = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw std::runtime_error(std::string("fixture database: ") + what + ": " + reason);
    }
}

} // namespace

const std::string& FixtureDb::schema() {
    // Read on the first call and then kept. If reading throws, the static stays uninitialised and
    // the next call tries again.
    static const std::string text = [] {
        std::ifstream in(schemaPath(), std::ios::binary);
        if (!in)
            throw std::runtime_error("fixture database: cannot read " + schemaPath());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return text;
}

void FixtureDb::build(const std::string& path, const std::string& rows) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the reason and has to be
        // closed.
        std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("fixture database: cannot create " + path + ": " + reason);
    }
    try {
        // One transaction: a file written once, not once per table.
        run(db, "BEGIN", "begin");
        run(db, schema(), "schema");
        if (!rows.empty())
            run(db, rows, "rows");
        run(db, "COMMIT", "commit");
    } catch (...) {
        // Closing with the transaction still open rolls it back, so a failing row leaves no tables
        // behind.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

} // namespace testsupport
