#pragma once
// The one owner of the configuration database's SQLite connection: puts the
// working copy in place, runs one query at a time and hands out the current
// row's columns by index or in sequence.
//
// Values always travel as bound parameters. Table and column names are part
// of the code, never of the data; they are checked to be plain identifiers
// before they go into a query text.
//
// Every SQLite failure throws SqliteError; nothing here catches it, so it
// reaches the caller's catch-all handler.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/base/Ref.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), m_nCode(code) {}
    // SQLite's result code.
    int code() const { return m_nCode; }

private:
    int m_nCode;
};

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
    // its result (or at its end) and returns 1.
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

    // A statement that returns no rows; the number of rows it changed.
    int sqliteExec(const char* sql, std::initializer_list<SqlValue> values = {});
    int insertData(const char* table, const char* text1, const char* text2);
    int insertBLOBData(const char* table, const char* key, const void* bytes, int byteCount);

    // Steps on: 0 when it stands on a row, 1 at the end of the result.
    int nextRowData();
    // Whether the current query stands on a row.
    bool hasRowData() const { return m_pStmt != nullptr && m_bHasRow; }

    // Columns of the current row; a null column, or a query without rows,
    // gives 0, 0.0 or the empty text. An index outside the result, or a read
    // with no current query, throws.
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

    void prepare(const std::string& sql, std::initializer_list<SqlValue> values);
    void step();
    // Throws unless a query is current and the index lies in its result.
    void checkColumn(int column) const;
    bool isNullAt(int column);
    [[noreturn]] void fail(int code, const std::string& what) const;
    // Opens the working copy at the full path; false after a report.
    bool openWorkingCopy(const std::string& fullPath);

    int m_nColumn = 0;
    sqlite3* m_pDataBase = nullptr;
    sqlite3_stmt* m_pStmt = nullptr;
    bool m_bHasRow = false;
};
