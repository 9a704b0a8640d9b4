#pragma once
// Configuration database files for tests: the one schema of every table
// (tests/fixtures/db/schema.sql), then the few rows a test needs.
#include <string>

namespace testsupport {

class FixtureDb {
public:
    // The schema's SQL text.
    static const std::string& schema();
    // Writes a fresh database at `path` (replacing a file there, creating its
    // folders): the schema, then `rows`, any SQL statements. Throws
    // std::runtime_error with SQLite's message when a statement fails.
    static void build(const std::string& path, const std::string& rows = std::string());
};

} // namespace testsupport
