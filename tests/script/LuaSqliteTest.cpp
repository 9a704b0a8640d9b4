/*
 * Runs Lua scripts against the sqlite3 binding and lets their asserts decide, covering statements,
 * row iterators, exec callbacks, errors and the lifetime of handles. SetUp opens the binding in
 * the fresh state, after which scripts reach it through the global sqlite3. A failed assert ends
 * its chunk, and run() shows the logged message in the test result. Most databases live in memory
 * and vanish when closed; the file test checks data across handles. Values needed by a later chunk
 * are kept in globals, because locals end with their chunk.
 */
#include "engine/script/LuaSqlite.h"
#include "LuaTestSupport.h"
#include "support/TempDir.h"

namespace {

class LuaSqliteTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // Opening the binding leaves one value on the stack; the pop gives tests an empty stack to
        // start from.
        engine::openSqliteBinding(L);
        lua_pop(L, 1);
    }
};

// Notes go through tostring because the first one is NULL and reads as nil. Storing that nil would
// leave #notes at 0, so "second" would land in slot 1 and the notes would no longer line up with
// the names.
TEST_F(LuaSqliteTest, CreatesInsertsWithBoundValuesAndReadsRowsBack) {
    // A statement that has been stepped needs reset() before new values can be bound. bind_values
    // fills the parameters in one call, bind sets one by its number from 1, and bind_names matches
    // table keys to the names without their :, $ or @ prefix. For reading, nrows gives a row keyed
    // by column name, urows gives separate values, and rows gives a table indexed from 1.
    ASSERT_TRUE(run(R"lua(
        local db = assert(sqlite3.open_memory())
        assert(db:exec("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT, price REAL, note TEXT)") == sqlite3.OK)

        local insert = assert(db:prepare("INSERT INTO item (name, price, note) VALUES (?, ?, ?)"))
        assert(insert:bind_parameter_count() == 3)
        assert(insert:bind_values("sword", 12.5, nil) == sqlite3.OK)
        assert(insert:step() == sqlite3.DONE)
        assert(db:last_insert_rowid() == 1 and db:changes() == 1)
        insert:reset()
        -- A value that would break a quoted statement goes in unchanged.
        assert(insert:bind(1, "it's'; DROP TABLE item; --") == sqlite3.OK)
        insert:bind(2, 3)
        insert:bind(3, "second")
        assert(insert:step() == sqlite3.DONE)
        assert(insert:finalize() == sqlite3.OK)
        assert(not insert:isopen())

        local named = db:prepare("INSERT INTO item (name, price, note) VALUES (:name, $price, @note)")
        named:bind_names({ name = "shield", price = 40, note = "named" })
        assert(named:step() == sqlite3.DONE)
        named:finalize()

        local names, prices, notes = {}, {}, {}
        for row in db:nrows("SELECT * FROM item ORDER BY id") do
            names[#names + 1] = row.name
            prices[#prices + 1] = row.price
            notes[#notes + 1] = tostring(row.note)
        end
        assert(table.concat(names, "|") == "sword|it's'; DROP TABLE item; --|shield")
        assert(prices[1] == 12.5 and prices[2] == 3 and prices[3] == 40)
        assert(table.concat(notes, "|") == "nil|second|named")

        local ids = {}
        for id, name in db:urows("SELECT id, name FROM item ORDER BY id") do ids[#ids + 1] = id .. name end
        assert(ids[1] == "1sword" and ids[3] == "3shield" and #ids == 3)

        local count = 0
        for row in db:rows("SELECT id, name FROM item") do
            assert(type(row[1]) == "number" and type(row[2]) == "string")
            count = count + 1
        end
        assert(count == 3)
        assert(db:close() == sqlite3.OK)
        assert(not db:isopen())
    )lua"));
}

// Two index bases meet here. get_name, get_type and get_value count columns from 0, while the
// returned tables and the bind parameters count from 1: column a is get_name(0), yet
// get_values()[1].
TEST_F(LuaSqliteTest, StatementReadsColumnsByIndexAndName) {
    // Names and declared types can be read before the first step. The blob must come back as two
    // bytes including its zero, so its length cannot be found by looking for a terminator. Both
    // nrows passes start after the statement has run to DONE, and they find rows 7 and 8 only
    // because the bound 7 survives the restart; with the parameter back at NULL, a >= ? would
    // match nothing.
    ASSERT_TRUE(run(R"lua(
        local db = sqlite3.open_memory()
        db:exec("CREATE TABLE t (a INTEGER, b TEXT, c BLOB); INSERT INTO t VALUES (7, 'seven', x'00ff'), (8, NULL, NULL)")
        local stmt = db:prepare("SELECT a, b, c FROM t WHERE a >= ? ORDER BY a")
        assert(stmt:columns() == 3)
        assert(stmt:get_name(0) == "a" and stmt:get_name(2) == "c")
        local names = stmt:get_names()
        assert(#names == 3 and names[2] == "b")
        local n1, n2, n3 = stmt:get_unames()
        assert(n1 == "a" and n3 == "c")
        assert(stmt:get_type(0) == "INTEGER" and stmt:get_types()[2] == "TEXT")
        stmt:bind(1, 7)
        assert(stmt:step() == sqlite3.ROW)
        assert(stmt:get_value(0) == 7 and stmt:get_value(1) == "seven")
        assert(stmt:get_value(2) == "\0\255")
        local values = stmt:get_values()
        assert(values[1] == 7 and values[2] == "seven")
        local named = stmt:get_named_values()
        assert(named.a == 7 and named.b == "seven")
        local a, b = stmt:get_uvalues()
        assert(a == 7 and b == "seven")
        assert(stmt:step() == sqlite3.ROW)
        assert(stmt:get_value(1) == nil and stmt:get_named_values().b == nil)
        assert(stmt:step() == sqlite3.DONE)

        -- A prepared statement iterates, and can iterate again.
        for _ = 1, 2 do
            local seen = {}
            for row in stmt:nrows() do seen[#seen + 1] = row.a end
            assert(#seen == 2 and seen[2] == 8)
        end
        stmt:finalize()
        db:close()
    )lua"));
}

// The callback steers exec through its return value: 0 asks for the next row, and the 1 returned
// here stops the query and makes exec return ABORT. Values arrive as text, so the integer 1 is
// compared with "1".
TEST_F(LuaSqliteTest, ExecCallsBackPerRowAndStopsWhenAsked) {
    // The script keeps the values tables themselves, without copying. The checks on rows 1 and 2
    // run after row 3 has been delivered, so they hold only if a row gets a table of its own. In
    // the second query seen stays at 1 of 3 rows.
    ASSERT_TRUE(run(R"lua(
        local db = sqlite3.open_memory()
        db:exec("CREATE TABLE t (a, b); INSERT INTO t VALUES (1, 'x'), (2, NULL), (3, 'z')")
        local rows = {}
        local code = db:exec("SELECT a, b FROM t ORDER BY a", function(udata, cols, values, names)
            assert(udata == "tag" and cols == 2 and names[1] == "a" and names[2] == "b")
            rows[#rows + 1] = values
            return 0
        end, "tag")
        assert(code == sqlite3.OK and #rows == 3)
        assert(rows[1][1] == "1" and rows[1][2] == "x")
        assert(rows[2][1] == "2" and rows[2][2] == nil, "a NULL reads as nil, not the previous row's value")

        local seen = 0
        code = db:exec("SELECT a FROM t", function() seen = seen + 1 return 1 end)
        assert(code == sqlite3.ABORT and seen == 1)
        db:close()
    )lua"));

    engine::LogCapture capture;
    // executeString is called directly because run() would fail on the logged error that is
    // expected here. The error stays inside exec: it is logged, the rest of the chunk runs, and
    // the status is 0.
    EXPECT_EQ(0, lua().executeString(R"lua(
        local db = sqlite3.open_memory()
        abortCode = db:exec("SELECT 1", function() error("callback failed") end)
        db:close()
    )lua"));
    EXPECT_TRUE(capture.contains("callback failed"));
    // An error in the callback counts as a request to stop, with the same code as a non-zero
    // return.
    ASSERT_TRUE(run("assert(abortCode == sqlite3.ABORT)"));
}

// Failures take two routes. Bad SQL given to prepare, exec or step comes back as a code, with the
// text available from errmsg. Wrong use of the binding, such as a bad index, a table as a value or
// a closed handle, raises a Lua error. The row iterators raise for bad SQL as well.
TEST_F(LuaSqliteTest, ErrorsAreReportedNotCrashes) {
    // The helper fails() takes a method and its object separately, so insert.bind, insert, 2, "x"
    // is insert:bind(2, "x") under pcall; 2 is out of range as the statement has one parameter.
    // reset() keeps the bound "same", so the second step breaks the UNIQUE rule without a new
    // bind. At the end, select is still on a row when the database closes, which shows that close
    // finalizes open statements first.
    ASSERT_TRUE(run(R"lua(
        local db = sqlite3.open_memory()
        db:exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT UNIQUE)")

        local stmt, code = db:prepare("SELEC nothing")
        assert(stmt == nil and code == sqlite3.ERROR)
        assert(db:errcode() == sqlite3.ERROR and db:error_code() == sqlite3.ERROR)
        assert(db:errmsg():find("syntax error"), db:errmsg())
        assert(db:exec("INSERT INTO missing VALUES (1)") == sqlite3.ERROR)
        assert(db:error_message():find("no such table"))

        local function fails(pattern, f, ...)
            local ok, message = pcall(f, ...)
            assert(not ok, "expected a failure matching " .. pattern)
            assert(tostring(message):find(pattern, 1, true), tostring(message))
        end
        fails("no such table", function() for _ in db:nrows("SELECT * FROM missing") do end end)
        fails("no such table", function() for _ in db:urows("SELECT * FROM missing") do end end)

        local insert = db:prepare("INSERT INTO t (name) VALUES (?)")
        fails("bind index out of range", insert.bind, insert, 2, "x")
        fails("incorrect number of parameters", insert.bind_values, insert, "a", "b")
        fails("incorrect argument type", insert.bind, insert, 1, {})
        fails("misuse of function", insert.get_value, insert, 0)
        insert:bind(1, "same")
        assert(insert:step() == sqlite3.DONE)
        insert:reset()
        assert(insert:step() == sqlite3.CONSTRAINT)
        assert(db:errmsg():find("UNIQUE"), db:errmsg())
        insert:finalize()
        fails("closed sqlite statement", insert.step, insert)

        local select = db:prepare("SELECT id FROM t")
        assert(select:step() == sqlite3.ROW)
        fails("index out of range", select.get_value, select, 5)
        assert(db:close() == sqlite3.OK, "open statements are finalized by close")
        assert(not select:isopen())
        fails("closed sqlite database", db.exec, db, "SELECT 1")
        fails("closed sqlite statement", select.step, select)
        fails("sqlite3.db expected", db.exec, {}, "SELECT 1")

        local bad, code2, message = sqlite3.open("/no/such/folder/x.db")
        assert(bad == nil and code2 == sqlite3.CANTOPEN and type(message) == "string")
    )lua"));
}

TEST_F(LuaSqliteTest, FileDatabaseSurvivesReopeningAndCollectionClosesHandles) {
    testsupport::TempDir dir;
    // Passing the path as a value avoids quoting it into Lua source, where a backslash would start
    // an escape.
    lua_pushstring(L, dir.file("save.db").c_str());
    lua_setglobal(L, "path");
    // The keys hold 10, 20 and 30, so the total read through the second handle is 60. The two
    // handles left in globals stay alive after the chunk ends, with the statement stopped on a
    // row.
    ASSERT_TRUE(run(R"lua(
        local db = assert(sqlite3.open(path))
        db:exec("CREATE TABLE kv (k TEXT PRIMARY KEY, v INTEGER)")
        local put = db:prepare("INSERT INTO kv VALUES (?, ?)")
        for i = 1, 3 do put:bind_values("key" .. i, i * 10) put:step() put:reset() end
        put:finalize()
        db:close()

        local again = assert(sqlite3.open(path))
        local total = 0
        for k, v in again:urows("SELECT k, v FROM kv") do total = total + v end
        assert(total == 60)
        -- Left open on purpose: the collector closes it and its statement.
        leftOpen = again
        leftStatement = again:prepare("SELECT v FROM kv")
        leftStatement:step()
    )lua"));
    ASSERT_TRUE(run("leftOpen = nil leftStatement = nil"));
    // The database and its unfinished statement become garbage together, so this one collection
    // has to close both.
    collect();
    // Opening the file again and counting 3 rows shows that closing by collection left the data
    // intact.
    ASSERT_TRUE(run(R"lua(
        local db = sqlite3.open(path)
        local n = 0
        for row in db:nrows("SELECT count(*) AS n FROM kv") do n = row.n end
        assert(n == 3)
        db:close()
    )lua"));
}

} // namespace
