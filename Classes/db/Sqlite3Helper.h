#pragma once
// The one owner of the configuration database's SQLite connection: puts the
// working copy in place, runs one query at a time and hands out the current
// row's columns by index or in sequence.
//
// Values always travel as bound parameters. Table and column names are part
// of the code, never of the data; they are checked to be plain identifiers
// before they go into a query text.
//
// Nothing here throws: the working copy can be cut short or overwritten while
// the game runs, and a query is asked from inside a frame. A query that fails
// stands at its end like one that matches no row, so its caller reads zeros
// and empty texts. A failure of the file itself (damaged, unreadable, full) is
// said once, in one line naming the file; a failure of the code's own query
// (a name that is no identifier, a table or column the file lacks, a column
// outside the result) is reported each time.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "engine/base/Ref.h"

struct sqlite3;
struct sqlite3_stmt;

// One bound value of a query.
using SqlValue = std::variant<std::nullptr_t, long long, double, std::string>;

class Sqlite3Helper : public engine::Ref {
public:
    // Cursor 0, no database open; auto-released.
    static Sqlite3Helper* createSqliteHellper();
    ~Sqlite3Helper() override;

    // The file's folder and name below the package and the save folder alike.
    static std::string relativePathOf(const char* fileName);
    // The version a copy made by this build is stored under.
    static const char* buildVersion();

    // Puts the working copy in place when the stored version or its absence
    // asks for it, then opens it. 1 when the database is open; 0, after a
    // report, when there is no working copy or it is no database.
    int openDataBase(const char* fileName);
    int closeDataBase();
    bool isOpen() const { return m_pDataBase != nullptr; }
    // Copies the packaged file at the relative path to the same path under
    // the save folder, through a temporary file renamed into place. False,
    // with the working copy untouched, when the packaged file cannot be read
    // or the copy cannot be written.
    bool copyData(const char* relativePath);
    // Every missing folder on the way to the file; 0, or -1 on failure.
    int createFolder(const char* filePath);
    // Whether the relative path exists under the save folder.
    bool isFileExist(const char* relativePath);

    // Queries. Each finalizes the previous one, stands on the first row of
    // its result (or at its end, also when it failed) and returns 1.
    int selectTable(const char* columns, const char* table);
    int selectTable(const char* table);
    // The count is column 0 of the single row.
    int tableRowCount(const char* table);
    int selectData(const char* table, int id);
    int selectData(const char* table, const char* column, int value);
    int selectData(const char* table, const char* column, const char* value);
    int selectData(const char* table, const char* column1, int value1, const char* column2, int value2);
    int selectData(const char* table, const char* column1, int value1, const char* column2, int value2,
                   const char* column3, int value3);
    // Rows whose column contains the text anywhere (the text is matched as
    // it is: "%" and "_" in it are no wildcards).
    int selectDataLike(const char* table, const char* column, const char* text);
    // A complete query text written in the code, with "?" for each value.
    int execute(const char* sql, std::initializer_list<SqlValue> values = {});
    int setQuery(const char* sql, std::initializer_list<SqlValue> values = {});

    // A statement that returns no rows; the number of rows it changed (0
    // when it failed).
    int sqliteExec(const char* sql, std::initializer_list<SqlValue> values = {});
    int insertData(const char* table, const char* text1, const char* text2);
    int insertBLOBData(const char* table, const char* key, const void* bytes, int byteCount);

    // Steps on: 0 when it stands on a row, 1 at the end of the result (a step
    // that fails ends it).
    int nextRowData();
    // Whether the current query stands on a row.
    bool hasRowData() const { return m_pStmt != nullptr && m_bHasRow; }

    // Columns of the current row; a null column, a query without rows or a
    // failed query gives 0, 0.0 or the empty text. An index outside the
    // result, or a read with no query run since the last reset, is reported
    // and gives the same.
    int getIntDataFromColumn(int column);
    int64_t getInt64DataFromColumn(int column);
    double getDoubleDataFromColumn(int column);
    std::string getDataFromColumn(int column);
    // The same at the column cursor, which then moves on by one.
    int getIntDataFromColumn();
    int64_t getInt64DataFromColumn();
    double getDoubleDataFromColumn();
    std::string getDataFromColumn();
    void resetColumn() { m_nColumn = 0; }
    // Cursor to 0; the current query goes.
    void resetStmt();

private:
    Sqlite3Helper() = default;

    // Runs a composed query; `refused` names a table or column name of it
    // that is no identifier, and then nothing runs.
    void query(const char* function, const std::string& sql, const std::string& refused,
               std::initializer_list<SqlValue> values);
    void prepare(const char* function, const std::string& sql, std::initializer_list<SqlValue> values);
    // Runs a statement that returns no rows: its changes, or 0 after the
    // failure's report. The bytes, when there are, bind to the last parameter.
    int run(const char* function, const std::string& sql, std::initializer_list<SqlValue> values,
            const void* bytes = nullptr, int byteCount = 0);
    void step(const char* function);
    // Whether the index can be read now: a query is current and the index
    // lies in its result, or the query failed. Reported otherwise.
    bool checkColumn(int column);
    bool isNullAt(int column);
    // Ends the current query as a failed one, and says why.
    void failed(const char* function, int code, const std::string& what);
    // Says why a query or statement failed: the file's failure once as its
    // one line, the code's each time as a report.
    void say(const char* function, int code, const std::string& what);
    // Opens the working copy at the full path; false after a report.
    bool openWorkingCopy(const std::string& fullPath);

    int m_nColumn = 0;
    sqlite3* m_pDataBase = nullptr;
    sqlite3_stmt* m_pStmt = nullptr;
    bool m_bHasRow = false;
    // The current query failed: it has no statement and reads as no row.
    bool m_bFailed = false;
    // The working copy's path, and whether its failure has been said.
    std::string m_strPath;
    bool m_bFileFailureSaid = false;
};
