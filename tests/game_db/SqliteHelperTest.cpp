/*
 * Runs Sqlite3Helper and TableRead against a small database built from kRows and opened anew for
 * each test. A select call binds its values and moves to the first row, so the getters can read at
 * once, and nextRowData moves on from there. Getters without an index, and the >> operators of
 * TableRead, advance one column cursor kept in the helper. Failures are checked through the
 * reports shown and through the neutral values that the getters then answer.
 */
#include <functional>
#include <string>

#include "GameDbFixture.h"
#include "db/Sqlite3Helper.h"
#include "db/TableRead.h"
#include "engine/base/RefPtr.h"

namespace {

// The values are picked for the tests: 300 does not fit 8 bits and 5000000000 does not fit 32,
// 'Ice' leaves its other columns null, '112' contains '12', and '100%' holds a wildcard character.
// The doubled quote is SQL for a single one, so that key is it's.
const char kRows[] = R"sql(
INSERT INTO t_skill (f_id, f_name, f_c2, f_cool_time, f_c4, f_c5, f_linli, f_reach, f_c10, f_c11, f_desc)
    VALUES (5, 'Fire', 7, 1500, 2, 300, 5000000000, 3, 9, 1, 'burns');
INSERT INTO t_skill (f_id, f_name) VALUES (6, 'Ice');
INSERT INTO t_language_flash (id, keyid, f_text) VALUES (1, 'it''s', 'quoted key');
INSERT INTO t_language_flash (id, keyid, f_text) VALUES (2, '100%', 'percent');
INSERT INTO t_euipment_strengthen (f_id, f_goodmodel_id, f_grade, f_c3) VALUES (1, 1001, 2, 11), (2, 1001, 3, 12);
INSERT INTO t_xinghunshenyi (f_id, f_name, f_ava_id, f_level) VALUES (1, 'wide', '112', 4), (2, 'exact', '12', 5);
INSERT INTO t_shop (f_id, f_goodmodel_id, f_sale_type, f_price) VALUES (1, 1001, 1, 50), (2, 1001, 2, 60);
)sql";

class SqliteHelperTest : public GameDbTest {
protected:
    void SetUp() override {
        // The base comes first because packageDb writes into the folders it sets up.
        GameDbTest::SetUp();
        packageDb(kRows);
        db.reset(Sqlite3Helper::createSqliteHellper());
        // A fatal failure in SetUp keeps the test body from running on a database that did not
        // open.
        ASSERT_EQ(db->openDataBase("tz9_gamedata"), 1);
    }
    void TearDown() override {
        // The helper is released while the game folders and managers it relies on are still in
        // place, so before the base tears them down.
        db.reset();
        GameDbTest::TearDown();
    }

    engine::RefPtr<Sqlite3Helper> db;
};

} // namespace

TEST_F(SqliteHelperTest, ComposedQueriesBindTheirValues) {
    struct Case {
        const char* what;
        // The queries are stored as functions so that they run in the loop, one by one; each
        // replaces the current result of the one before.
        std::function<int()> query;
        int column;
        std::string expected;
    };
    // An expected empty text means that no row matched. Taken as a wildcard, "%" would also match
    // the earlier row it's and answer "quoted key", and "_t" would match that row as well; taken
    // literally, "%" finds only "100%" and "_t" finds nothing.
    const Case cases[] = {
        {"by id", [&] { return db->selectData("t_skill", 5); }, 1, "Fire"},
        {"by int column", [&] { return db->selectData("t_skill", "f_id", 6); }, 1, "Ice"},
        {"by text column", [&] { return db->selectData("t_skill", "f_name", "Ice"); }, 0, "6"},
        {"a quote stays in the value", [&] { return db->selectData("t_language_flash", "keyid", "it's"); }, 6,
         "quoted key"},
        {"an injected condition is only text",
         [&] { return db->selectData("t_skill", "f_name", "x' OR '1'='1"); }, 0, ""},
        {"two columns",
         [&] { return db->selectData("t_euipment_strengthen", "f_goodmodel_id", 1001, "f_grade", 3); }, 3,
         "12"},
        {"three columns",
         [&] { return db->selectData("t_shop", "f_goodmodel_id", 1001, "f_sale_type", 2, "f_price", 60); }, 0,
         "2"},
        {"contains", [&] { return db->selectDataLike("t_xinghunshenyi", "f_ava_id", "12"); }, 1, "wide"},
        {"wildcards are literal", [&] { return db->selectDataLike("t_language_flash", "keyid", "%"); }, 6,
         "percent"},
        {"no wildcard match", [&] { return db->selectDataLike("t_language_flash", "keyid", "_t"); }, 6, ""},
        {"count", [&] { return db->tableRowCount("t_skill"); }, 0, "2"},
        {"columns", [&] { return db->selectTable("f_name, f_id", "t_skill"); }, 1, "5"},
        {"code's own text", [&] { return db->setQuery("Select * From t_skill where f_id > ?", {5LL}); }, 1,
         "Ice"},
    };
    for (const Case& c : cases) {
        // Also 1 for the cases that find no row, so the value tells that the query ran, not that
        // there is data.
        EXPECT_EQ(c.query(), 1) << c.what;
        EXPECT_EQ(db->getDataFromColumn(c.column), c.expected) << c.what;
    }
}

TEST_F(SqliteHelperTest, AQueryWithoutRowsReadsAsNullDefaults) {
    db->selectData("t_skill", 99);
    EXPECT_FALSE(db->hasRowData());
    EXPECT_EQ(db->getIntDataFromColumn(3), 0);
    EXPECT_EQ(db->getDataFromColumn(1), "");
    EXPECT_EQ(db->getInt64DataFromColumn(6), 0);
    EXPECT_EQ(db->getDoubleDataFromColumn(3), 0.0);
    // For nextRowData 1 means no further row and 0 means that it moved to one, the reverse of what
    // the select results suggest.
    EXPECT_EQ(db->nextRowData(), 1);

    // A null column of a real row reads the same way.
    db->selectData("t_skill", 6);
    EXPECT_EQ(db->getIntDataFromColumn(3), 0);
    EXPECT_EQ(db->getDataFromColumn(15), "");
}

TEST_F(SqliteHelperTest, StepsThroughRowsAndStopsAtTheEnd) {
    db->selectTable("t_skill");
    EXPECT_EQ(db->getIntDataFromColumn(0), 5);
    EXPECT_EQ(db->nextRowData(), 0);
    EXPECT_EQ(db->getIntDataFromColumn(0), 6);
    EXPECT_EQ(db->nextRowData(), 1) << "the last row";
    // SQLite restarts a finished statement when it is stepped again, which would bring back row 5,
    // so the helper has to remember the end.
    EXPECT_EQ(db->nextRowData(), 1) << "the query does not start over";

    db->selectData("t_skill", 5);
    // Each read without an index moves the cursor one column on, whatever its type: 5, "Fire", 7.
    EXPECT_EQ(db->getIntDataFromColumn(), 5);
    EXPECT_EQ(db->getDataFromColumn(), "Fire");
    EXPECT_EQ(db->getIntDataFromColumn(), 7);
    // Rewinds the column only; the row stays the same.
    db->resetColumn();
    EXPECT_EQ(db->getIntDataFromColumn(), 5);
}

TEST_F(SqliteHelperTest, TheCodesOwnFailuresAreReportedAndAnswerAsNoRow) {
    struct Case {
        const char* what;
        std::function<void()> action;
        const char* function;
        const char* expression;
        std::string message;
    };
    const Case cases[] = {
        {"a table the file lacks", [&] { db->selectTable("t_missing"); }, "selectTable", "rc",
         "cannot compile \"Select * From t_missing\": no such table: t_missing"},
        // Names go into the query text, so only plain identifiers are taken.
        {"a table name with a statement", [&] { db->selectData("t_skill; DROP TABLE t_skill", 5); },
         "selectData", "rc", "not a table or column name: \"t_skill; DROP TABLE t_skill\""},
        {"a column name with a condition", [&] { db->selectData("t_skill", "f_id == 5 or 1", 1); },
         "selectData", "rc", "not a table or column name: \"f_id == 5 or 1\""},
        {"a column list with a query", [&] { db->selectTable("f_id,(select 1)", "t_skill"); }, "selectTable",
         "rc", "not a column list: \"f_id,(select 1)\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::clearMessageBoxes();
        // A good query first: if the failing one left its row in place, the reads below would
        // answer 5 and "Fire".
        db->selectData("t_skill", 5);
        c.action();
        EXPECT_TRUE(reported("Classes/db/Sqlite3Helper", c.function, c.expression, c.message))
            << reports().size();
        EXPECT_FALSE(db->hasRowData());
        EXPECT_EQ(db->getIntDataFromColumn(0), 0);
        EXPECT_EQ(db->getDataFromColumn(1), "") << "no row of the query before it";
        EXPECT_EQ(db->nextRowData(), 1);
        // A failed query is reported once and then reads quietly as no row. Reports pile up, so
        // they are cleared at the start of each round for this count.
        EXPECT_EQ(reports().size(), 1u) << "reads of the failed query are no further fault";
    }
    // A failure answers 0, while a statement that succeeds answers the number of changed rows.
    EXPECT_EQ(db->sqliteExec("INSERT INTO t_missing VALUES (1)"), 0);
    EXPECT_TRUE(reported("Classes/db/Sqlite3Helper", "sqliteExec", "rc",
                         "cannot compile \"INSERT INTO t_missing VALUES (1)\": no such table: t_missing"));
    EXPECT_FALSE(capture.contains("is damaged")) << "no fault of the file";

    // Reads the query cannot answer.
    engine::clearMessageBoxes();
    db->selectData("t_skill", 5);
    EXPECT_EQ(db->getIntDataFromColumn(52), 0);
    EXPECT_EQ(db->getDataFromColumn(-1), "");
    // The int getter was asked for column 52, but its report carries the name getDataFromColumn.
    EXPECT_TRUE(reported("Classes/db/Sqlite3Helper", "getDataFromColumn", "column",
                         "column 52 lies outside the result"));
    EXPECT_EQ(db->getDataFromColumn(1), "Fire") << "the query stands";
    // This leaves no query at all, which differs from a failed one: a read now makes a report of
    // its own.
    db->resetStmt();
    engine::clearMessageBoxes();
    EXPECT_EQ(db->getDataFromColumn(1), "");
    EXPECT_TRUE(reported("Classes/db/Sqlite3Helper", "getDataFromColumn", "m_pStmt",
                         "no current query to read column 1 of"));

    // The helper goes on answering.
    db->tableRowCount("t_skill");
    EXPECT_EQ(db->getIntDataFromColumn(0), 2);
}

TEST_F(SqliteHelperTest, WritesBindTextsAndBytes) {
    EXPECT_EQ(db->insertData("t_skill_exchange", "7", "it's text"), 1);
    // The zero byte inside means that the length must travel with the bytes; sizeof gives 5, as
    // the array has no terminator.
    const char bytes[] = {'b', '\0', 'l', 'o', 'b'};
    EXPECT_EQ(db->insertBLOBData("t_skill_exchange", "8", bytes, sizeof bytes), 1);
    // Values are bound in the order of the question marks: f_c2 becomes 1 where f_id is at least
    // 5, which fits both skills.
    EXPECT_EQ(db->sqliteExec("UPDATE t_skill SET f_c2 = ? WHERE f_id >= ?", {1LL, 5LL}), 2);

    db->selectData("t_skill_exchange", "f_skill_id", 7);
    EXPECT_EQ(db->getDataFromColumn(1), "it's text");
    db->selectData("t_skill_exchange", "f_skill_id", 8);
    // Compares all five bytes; text cut at the zero byte would be just "b".
    EXPECT_EQ(db->getDataFromColumn(1), std::string(bytes, sizeof bytes));
}

TEST_F(SqliteHelperTest, TableReadFillsFieldsInColumnOrder) {
    db->selectData("t_skill", 5);
    // The reader works on the raw pointer, so db has to outlive it.
    TableRead in(db.get());
    int id = 0;
    std::string name;
    short c2 = 0;
    float coolTime = 0;
    bool two = true;
    unsigned char low = 0;
    long long big = 0;
    in >> id >> name >> c2 >> coolTime >> two >> low >> big;
    EXPECT_EQ(id, 5);
    EXPECT_EQ(name, "Fire");
    EXPECT_EQ(c2, 7);
    EXPECT_FLOAT_EQ(coolTime, 1500.0f);
    EXPECT_FALSE(two) << "a bool is true only for 1";
    // 300 - 256 leaves 44.
    EXPECT_EQ(low, 300 % 256) << "an 8-bit field takes the low byte";
    EXPECT_EQ(big, 5000000000LL);

    int reach = 0;
    bool one = false;
    std::string desc;
    // Reads with an index return the reader, so they can be chained. The cursor stays behind
    // f_linli, and the next >> therefore reads f_reach.
    in.getRowData(one, 11).getRowData(desc, 15);
    in >> reach;
    EXPECT_TRUE(one);
    EXPECT_EQ(desc, "burns");
    EXPECT_EQ(reach, 3) << "explicit reads leave the cursor";

    int runs[3] = {};
    // Rewinding the helper rewinds the reader too. The array then takes one column for each
    // element; the middle one falls on the name "Fire" and is not checked.
    db->resetColumn();
    in >> runs;
    EXPECT_EQ(runs[0], 5);
    EXPECT_EQ(runs[2], 7);
}

TEST_F(SqliteHelperTest, TableReadOverNothingIsReportedAndReadsNothing) {
    TableRead in(nullptr);
    EXPECT_TRUE(reported("Classes/db/TableRead", "TableRead", "m_pDataInterface", ""));
    // Starting values other than zero and empty tell a field that was left alone from one that was
    // cleared.
    int value = 7;
    std::string text = "kept";
    in >> value >> text;
    in.getRowData(value, 0);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(text, "kept");
}
