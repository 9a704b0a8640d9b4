/*
 * Keeps a SQLite connection to a working copy of the packaged game data, plus one current query on
 * it. openDataBase installs the copy when needed and opens it. The select methods then check table
 * and column names, bind the values and step to the first row, so the getters can read straight
 * away and nextRowData moves on. A new query replaces the current one, while sqliteExec and the
 * inserts run on a statement of their own and leave it alone. Failures end in say(), which
 * separates trouble with the file from mistakes in a query.
 */
#include "db/Sqlite3Helper.h"

#include <sqlite3.h>

#include <cstdlib>
#include <vector>

#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Utils.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FileUtils.h"

namespace {

constexpr const char* kSource = "Classes/db/Sqlite3Helper";
constexpr const char* kBuildVersion = "v3.1.0";

// Finalizes a statement that only lives for one call.
struct LocalStatement {
    sqlite3_stmt* stmt = nullptr;
    // Finalizing a null statement does nothing, so this also holds when compiling failed and stmt
    // was never set.
    ~LocalStatement() { sqlite3_finalize(stmt); }
};

// SQL has placeholders for values but not for table or column names, so names go into the text and
// have to pass this test first. "t_npc" passes; "2x", "a b", "main.t" and an empty name do not,
// nor does any letter outside ASCII.
bool isIdentifier(const std::string& name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

// The name when it is an identifier; otherwise the refusal goes to `refused`
// (the first one is kept) and the name is left out of the text.
std::string identifier(const char* name, std::string& refused) {
    const std::string text = name ? name : "";
    if (isIdentifier(text))
        return text;
    // A statement may contain several names that are refused; one message is enough to stop it, so
    // later ones do not overwrite it.
    if (refused.empty())
        refused = "not a table or column name: \"" + text + "\"";
    return std::string();
}

// "*" or names separated by commas, blanks around them allowed.
std::string columnList(const char* columns, std::string& refused) {
    // " f_id , f_name" comes out as "f_id,f_name". A null or empty text counts as one empty item
    // and is refused, and so are "a,,b" and an expression such as "COUNT(*)".
    const std::string text = columns ? columns : "";
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t first = item.find_first_not_of(' ');
        const std::size_t last = item.find_last_not_of(' ');
        // Trims blanks but not tabs. An item of blanks alone becomes empty here and then fails the
        // identifier test.
        item = first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
        if (item != "*" && !isIdentifier(item)) {
            if (refused.empty())
                refused = "not a column list: \"" + text + "\"";
            return std::string();
        }
        out += (out.empty() ? "" : ",") + item;
        if (comma == std::string::npos)
            return out;
        // After a trailing comma, start equals the text's length; substr still accepts that and
        // gives an empty item, so "f_id," is refused rather than read past its end.
        start = comma + 1;
    }
}

// A text matched literally by LIKE ... ESCAPE '\'.
std::string likeContaining(const char* text) {
    // The text "5%_a" becomes "%5\%\_a%". Null or empty text gives "%%", which matches any value
    // that is not NULL.
    std::string out = "%";
    for (const char* p = text ? text : ""; *p; ++p) {
        // The backslash has to be escaped too, since it is the escape character of the LIKE;
        // otherwise it would swallow the character after it.
        if (*p == '%' || *p == '_' || *p == '\\')
            out += '\\';
        out += *p;
    }
    return out + "%";
}

int leadingInt(const std::string& text) {
    return decimal::leading(text);
}

int firstPartNumber(const std::vector<std::string>& parts) {
    return parts.empty() ? 0 : leadingInt(parts[0]);
}

// SQLITE_OK, or the failed binding's code with its message in `what`.
int bindAll(sqlite3* db, sqlite3_stmt* stmt, std::initializer_list<SqlValue> values, std::string& what) {
    // SQLite numbers its placeholders from 1, not 0.
    int index = 1;
    for (const SqlValue& value : values) {
        int rc = SQLITE_OK;
        // A value that is neither integer, real nor text is bound as NULL. Texts are bound with
        // SQLITE_TRANSIENT, which makes SQLite take its own copy: the values live only for the
        // caller's statement, but the query is stepped long after that.
        if (const auto* number = std::get_if<long long>(&value))
            rc = sqlite3_bind_int64(stmt, index, *number);
        else if (const auto* real = std::get_if<double>(&value))
            rc = sqlite3_bind_double(stmt, index, *real);
        else if (const auto* text = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text(stmt, index, text->data(), static_cast<int>(text->size()),
                                   SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(stmt, index);
        // Passing more values than the text has placeholders ends here with SQLITE_RANGE. Passing
        // fewer is no error to SQLite: the remaining placeholders count as NULL.
        if (rc != SQLITE_OK) {
            what = "cannot bind value " + std::to_string(index) + ": " + sqlite3_errmsg(db);
            return rc;
        }
        ++index;
    }
    return SQLITE_OK;
}

// Failures that come from the file or the disk under it, not from the query:
// the same query on a whole copy answers.
bool isFileFailure(int code) {
    // The low byte is the primary code, the rest is detail. SQLITE_IOERR_READ is 266, and 266 &
    // 0xff gives 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
        return true;
    // What is left, such as SQLITE_ERROR, SQLITE_MISUSE or SQLITE_RANGE, points at the statement
    // or the way it was called.
    default:
        return false;
    }
}

} // namespace

// The new helper has no connection yet. Until openDataBase succeeds, queries fail with "no
// database open".
Sqlite3Helper* Sqlite3Helper::createSqliteHellper() {
    return engine::adoptCreated(new (std::nothrow) Sqlite3Helper(), engine::noInit);
}

Sqlite3Helper::~Sqlite3Helper() {
    closeDataBase();
}

// One relative path serves twice: as the name of the packaged file and as the place of the working
// copy under the save folder. "game.db" gives "high/game.db".
std::string Sqlite3Helper::relativePathOf(const char* fileName) {
    return std::string("high/") + (fileName ? fileName : "");
}

const char* Sqlite3Helper::buildVersion() {
    return kBuildVersion;
}

// Gives 1 when the working copy is open and 0 when it is not. Installing comes before opening,
// because a file must not be replaced underneath the connection that is about to use it.
int Sqlite3Helper::openDataBase(const char* fileName) {
    const std::string relative = relativePathOf(fileName);

    PlistHandler* settings = PlistHandler::sharedConfig();
    std::vector<std::string> stored;
    std::vector<std::string> build;
    Utils::split(settings->getPath("version"), ".", stored);
    Utils::split(kBuildVersion, ".", build);
    // A stored value with fewer than three parts, such as "2.1", counts as no usable record of an
    // earlier copy, so the data is copied.
    if (stored.size() < 3 || firstPartNumber(build) > firstPartNumber(stored)) {
        // The version marks a copy that is really there; a failed copy leaves
        // it as it was, so the next start tries again.
        if (copyData(relative.c_str())) {
            engine::log("copyData_end");
            settings->setContent("version", kBuildVersion);
            settings->saveDataToFile();
        }
    }

    engine::log("saveDataToFile");
    const std::string fullPath = Utils::getSaveFilePath() + relative;
    // Covers a working copy that is absent although the settings say it was installed. The result
    // of the copy is not looked at, since opening the absent file fails right after and gives the
    // error.
    if (!engine::FileUtils::getInstance().isFileExist(fullPath)) {
        createFolder(fullPath.c_str());
        copyData(relative.c_str());
    }
    engine::log("saveDataToFile:%s", fullPath.c_str());
    if (!openWorkingCopy(fullPath))
        return 0;
    engine::log("m_Sqlite3_db:,%s", fullPath.c_str());
    return 1;
}

// An earlier connection is closed first, so a failure leaves the helper with no database rather
// than with the old one.
bool Sqlite3Helper::openWorkingCopy(const std::string& fullPath) {
    closeDataBase();
    // Without SQLITE_OPEN_CREATE a missing working copy stays missing instead
    // of turning into an empty database that fails every later query.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(fullPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string problem;
    if (rc == SQLITE_OK) {
        // Opening is lazy; reading the schema shows whether it is a database.
        char* message = nullptr;
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &message);
        if (rc != SQLITE_OK)
            problem = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
    } else {
        // The handle is null when SQLite had no memory for it; then the text has to come from the
        // code alone.
        problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually hands out a handle even when it fails, and it has to be closed
        // all the same. Closing null does nothing.
        sqlite3_close(db);
        MyAssert(kSource, __LINE__, "openDataBase", "m_Sqlite3_db", "cannot open %s: %s", fullPath.c_str(),
                 problem.c_str());
        return false;
    }
    // The members are set once the schema could be read, so a non-null m_pDataBase means a file
    // that answered as a database.
    m_pDataBase = db;
    m_strPath = fullPath;
    // Each newly opened file gets its own first error message.
    m_bFileFailureSaid = false;
    return true;
}

int Sqlite3Helper::closeDataBase() {
    // Has to come before closing: sqlite3_close refuses with SQLITE_BUSY while a statement is
    // still alive, and the handle would then be lost when the pointer is cleared.
    resetStmt();
    if (m_pDataBase) {
        sqlite3_close(m_pDataBase);
        m_pDataBase = nullptr;
    }
    return 1;
}

bool Sqlite3Helper::copyData(const char* relativePath) {
    const std::string relative = relativePath ? relativePath : "";
    engine::log("copyData %s", relative.c_str());
    unsigned long size = 0;
    unsigned char* data = engine::FileUtils::getInstance().getFileData(relative, "rb", &size);
    engine::log("copyData len :%d", data ? static_cast<int>(size) : 0);
    // Leaves before anything is written, so a working copy from an earlier start stays as it was.
    if (!data) {
        engine::errorLog("copyData: the packaged %s cannot be read", relative.c_str());
        return false;
    }
    const std::string fullPath = Utils::getSaveFilePath() + relative;
    // The folder is created inside the arguments of this log call. Taking the line out would also
    // take out that step, and the write below needs the folder.
    engine::log("%s, %d", fullPath.c_str(), createFolder(fullPath.c_str()));
    // Written beside the working copy and renamed over it, so an interrupted
    // copy never leaves half a database behind.
    const bool written = engine::writeDiskFile(fullPath, data, size);
    engine::log("pf2 : %d", written ? 1 : 0);
    // The buffer from getFileData belongs to this function, which releases it whether or not the
    // write succeeded.
    delete[] data;
    return written;
}

// Gives -1 when there is no storage root; otherwise the result of Utils::createFolder is passed
// on.
int Sqlite3Helper::createFolder(const char* filePath) {
    if (!Utils::hasStorageRoot())
        return -1;
    return Utils::createFolder(filePath);
}

// The path is taken relative to the save folder and "high/" is not added here, so the caller has
// to include it.
bool Sqlite3Helper::isFileExist(const char* relativePath) {
    if (!relativePath)
        return false;
    return Utils::isFileExist((Utils::getSaveFilePath() + relativePath).c_str());
}

// Returns 1 even when the query failed, as the other select methods do. Success shows in whether a
// row is there, not in the return value.
int Sqlite3Helper::selectTable(const char* columns, const char* table) {
    std::string refused;
    const std::string sql = "Select " + columnList(columns, refused) + " From " + identifier(table, refused);
    query(__func__, sql, refused, {});
    return 1;
}

int Sqlite3Helper::selectTable(const char* table) {
    std::string refused;
    // query() takes refused by reference, so it sees what identifier() stored even though both are
    // arguments of the same call.
    query(__func__, "Select * From " + identifier(table, refused), refused, {});
    return 1;
}

// The return value is not the count. The count is column 0 of the single row that the query leaves
// as current.
int Sqlite3Helper::tableRowCount(const char* table) {
    std::string refused;
    query(__func__, "Select COUNT(*) From " + identifier(table, refused), refused, {});
    return 1;
}

int Sqlite3Helper::selectData(const char* table, int id) {
    std::string refused;
    query(__func__, "Select * From " + identifier(table, refused) + " where f_id == ?", refused,
          {static_cast<long long>(id)});
    return 1;
}

int Sqlite3Helper::selectData(const char* table, const char* column, int value) {
    std::string refused;
    const std::string sql =
        "Select * From " + identifier(table, refused) + " where " + identifier(column, refused) + " == ?";
    query(__func__, sql, refused, {static_cast<long long>(value)});
    return 1;
}

// A null value is searched for as an empty text, so it finds rows holding "" and not rows holding
// NULL.
int Sqlite3Helper::selectData(const char* table, const char* column, const char* value) {
    std::string refused;
    const std::string sql =
        "Select * From " + identifier(table, refused) + " where " + identifier(column, refused) + " == ?";
    query(__func__, sql, refused, {std::string(value ? value : "")});
    return 1;
}

int Sqlite3Helper::selectData(const char* table, const char* column1, int value1, const char* column2,
                              int value2) {
    std::string refused;
    const std::string sql = "Select * From " + identifier(table, refused) + " where " +
                            identifier(column1, refused) + " == ? and " + identifier(column2, refused) +
                            " == ?";
    query(__func__, sql, refused, {static_cast<long long>(value1), static_cast<long long>(value2)});
    return 1;
}

int Sqlite3Helper::selectData(const char* table, const char* column1, int value1, const char* column2,
                              int value2, const char* column3, int value3) {
    std::string refused;
    const std::string sql = "Select * From " + identifier(table, refused) + " where " +
                            identifier(column1, refused) + " == ? and " + identifier(column2, refused) +
                            " == ? and " + identifier(column3, refused) + " == ?";
    query(__func__, sql, refused,
          {static_cast<long long>(value1), static_cast<long long>(value2), static_cast<long long>(value3)});
    return 1;
}

int Sqlite3Helper::selectDataLike(const char* table, const char* column, const char* text) {
    std::string refused;
    // The C++ literal '\\' puts a single backslash into the SQL, the same character that
    // likeContaining uses for escaping.
    const std::string sql = "Select * From " + identifier(table, refused) + " where " +
                            identifier(column, refused) + " like ? escape '\\'";
    query(__func__, sql, refused, {likeContaining(text)});
    return 1;
}

int Sqlite3Helper::execute(const char* sql, std::initializer_list<SqlValue> values) {
    prepare(__func__, sql ? sql : "", values);
    return 1;
}

// Like execute, this steps once immediately. A statement that writes therefore takes effect here,
// and it replaces the current query.
int Sqlite3Helper::setQuery(const char* sql, std::initializer_list<SqlValue> values) {
    prepare(__func__, sql ? sql : "", values);
    return 1;
}

// Gives the number of changed rows. A failure gives 0 as well, and so does an update that matches
// nothing.
int Sqlite3Helper::sqliteExec(const char* sql, std::initializer_list<SqlValue> values) {
    return run(__func__, sql ? sql : "", values);
}

int Sqlite3Helper::insertData(const char* table, const char* text1, const char* text2) {
    std::string refused;
    // VALUES lists two entries and no column names, so the table must have exactly two columns.
    const std::string sql = "insert into " + identifier(table, refused) + " values (?,?)";
    if (!refused.empty()) {
        say(__func__, SQLITE_MISUSE, refused);
        return 0;
    }
    return run(__func__, sql, {std::string(text1 ? text1 : ""), std::string(text2 ? text2 : "")});
}

int Sqlite3Helper::insertBLOBData(const char* table, const char* key, const void* bytes, int byteCount) {
    std::string refused;
    const std::string sql = "insert into " + identifier(table, refused) + " values (?,?)";
    if (!refused.empty()) {
        say(__func__, SQLITE_MISUSE, refused);
        return 0;
    }
    // The key takes the first placeholder and the bytes the second. With null bytes nothing is
    // bound there and the column becomes NULL; a negative count is treated as 0. The row count is
    // reduced to 1 or 0.
    return run(__func__, sql, {std::string(key ? key : "")}, bytes, byteCount < 0 ? 0 : byteCount) > 0 ? 1
                                                                                                       : 0;
}

int Sqlite3Helper::run(const char* function, const std::string& sql, std::initializer_list<SqlValue> values,
                       const void* bytes, int byteCount) {
    if (!m_pDataBase) {
        say(function, SQLITE_MISUSE, "no database open");
        return 0;
    }
    LocalStatement statement;
    int rc = sqlite3_prepare_v2(m_pDataBase, sql.c_str(), -1, &statement.stmt, nullptr);
    std::string what;
    if (rc != SQLITE_OK)
        what = "cannot compile \"" + sql + "\": " + sqlite3_errmsg(m_pDataBase);
    else
        rc = bindAll(m_pDataBase, statement.stmt, values, what);
    if (rc == SQLITE_OK && bytes) {
        // The bytes go behind the ordinary values: with one key in values, their index is 1 + 1 =
        // 2.
        rc = sqlite3_bind_blob(statement.stmt, static_cast<int>(values.size()) + 1, bytes, byteCount,
                               SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            what = std::string("cannot bind the bytes: ") + sqlite3_errmsg(m_pDataBase);
    }
    if (rc == SQLITE_OK) {
        // Rows that the statement returns are stepped over and dropped, since the work is complete
        // only at SQLITE_DONE.
        while ((rc = sqlite3_step(statement.stmt)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE)
            return sqlite3_changes(m_pDataBase);
        what = std::string("a statement failed: ") + sqlite3_errmsg(m_pDataBase);
    }
    // A statement leaves the current query as it stands.
    say(function, rc, what);
    return 0;
}

void Sqlite3Helper::query(const char* function, const std::string& sql, const std::string& refused,
                          std::initializer_list<SqlValue> values) {
    // The text has a gap where the refused name belonged, so it is not compiled. The earlier query
    // is dropped too, or the caller would read its rows as the answer to this one.
    if (!refused.empty()) {
        resetStmt();
        failed(function, SQLITE_MISUSE, refused);
        return;
    }
    prepare(function, sql, values);
}

void Sqlite3Helper::prepare(const char* function, const std::string& sql,
                            std::initializer_list<SqlValue> values) {
    resetStmt();
    if (!m_pDataBase) {
        failed(function, SQLITE_MISUSE, "no database open");
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_pDataBase, sql.c_str(), -1, &stmt, nullptr);
    std::string what;
    if (rc != SQLITE_OK)
        what = "cannot compile \"" + sql + "\": " + sqlite3_errmsg(m_pDataBase);
    else
        rc = bindAll(m_pDataBase, stmt, values, what);
    if (rc != SQLITE_OK) {
        // Releases a statement whose binding failed; after a failed compile it is null and this
        // does nothing. The message was already copied into what.
        sqlite3_finalize(stmt);
        failed(function, rc, what);
        return;
    }
    // Ownership passes to the member before the first step, so that a failing step can release the
    // statement through failed().
    m_pStmt = stmt;
    step(function);
}

void Sqlite3Helper::step(const char* function) {
    const int rc = sqlite3_step(m_pStmt);
    if (rc == SQLITE_ROW) {
        m_bHasRow = true;
        return;
    }
    // At SQLITE_DONE the statement stays in place without a row. An empty result thus differs from
    // a failed query: getters give 0 or empty text, and no error is raised.
    m_bHasRow = false;
    if (rc == SQLITE_DONE)
        return;
    failed(function, rc, std::string("a query failed: ") + sqlite3_errmsg(m_pDataBase));
}

// Gives 0 while there is a row and 1 at the end. The select has already fetched the first row, so
// a loop reads the current row first and calls this afterwards.
int Sqlite3Helper::nextRowData() {
    // Stepping past the end would start the query over.
    if (!hasRowData())
        return 1;
    step(__func__);
    return m_bHasRow ? 0 : 1;
}

// Also returns the running column of the getters without an argument to 0, so a new query is read
// from its first column.
void Sqlite3Helper::resetStmt() {
    m_nColumn = 0;
    m_bHasRow = false;
    m_bFailed = false;
    if (m_pStmt) {
        sqlite3_finalize(m_pStmt);
        m_pStmt = nullptr;
    }
}

void Sqlite3Helper::failed(const char* function, int code, const std::string& what) {
    // Must come before the flag is set, because resetStmt clears m_bFailed.
    resetStmt();
    m_bFailed = true;
    say(function, code, what);
}

void Sqlite3Helper::say(const char* function, int code, const std::string& what) {
    // Mistakes in a statement go to MyAssert with the name of the calling method, and they are not
    // limited to one message per file.
    if (!isFileFailure(code)) {
        MyAssert(kSource, __LINE__, function, "rc", "%s", what.c_str());
        return;
    }
    // A damaged file fails query after query; the first one says it.
    if (m_bFileFailureSaid) {
        engine::log("game data %s: %s", m_strPath.c_str(), what.c_str());
        return;
    }
    m_bFileFailureSaid = true;
    engine::errorLog(
        "the game data %s is damaged or cannot be read (%s); what it cannot give reads as missing "
        "until a whole copy is put back",
        m_strPath.c_str(), sqlite3_errstr(code));
}

bool Sqlite3Helper::checkColumn(int column) {
    if (!m_pStmt) {
        // After a failed query the cause has already been given, so reading its columns stays
        // quiet. Reading without any query is a mistake in the caller and is announced.
        if (!m_bFailed)
            MyAssert(kSource, __LINE__, "getDataFromColumn", "m_pStmt",
                     "no current query to read column %d of", column);
        return false;
    }
    // Columns count from 0: a result with six columns accepts 0 to 5.
    if (column < 0 || column >= sqlite3_column_count(m_pStmt)) {
        MyAssert(kSource, __LINE__, "getDataFromColumn", "column", "column %d lies outside the result",
                 column);
        return false;
    }
    return true;
}

bool Sqlite3Helper::isNullAt(int column) {
    // The order matters: SQLite is asked for the type only once a statement, a valid column and a
    // row are certain. Getters therefore cannot tell a stored NULL from a missing row; both give 0
    // or empty text.
    return !checkColumn(column) || !m_bHasRow || sqlite3_column_type(m_pStmt, column) == SQLITE_NULL;
}

int Sqlite3Helper::getIntDataFromColumn(int column) {
    return isNullAt(column) ? 0 : sqlite3_column_int(m_pStmt, column);
}

int64_t Sqlite3Helper::getInt64DataFromColumn(int column) {
    return isNullAt(column) ? 0 : static_cast<int64_t>(sqlite3_column_int64(m_pStmt, column));
}

double Sqlite3Helper::getDoubleDataFromColumn(int column) {
    return isNullAt(column) ? 0.0 : sqlite3_column_double(m_pStmt, column);
}

std::string Sqlite3Helper::getDataFromColumn(int column) {
    if (isNullAt(column))
        return std::string();
    // The text has to be fetched before its length, because fetching may convert the value and so
    // change the number of bytes. Building the string with that length keeps zero bytes inside the
    // text.
    const unsigned char* text = sqlite3_column_text(m_pStmt, column);
    const int bytes = sqlite3_column_bytes(m_pStmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes))
                : std::string();
}

int Sqlite3Helper::getIntDataFromColumn() {
    const int value = getIntDataFromColumn(m_nColumn);
    // The position moves on even when the value was NULL, so the fields that follow still read
    // their own columns.
    ++m_nColumn;
    return value;
}

int64_t Sqlite3Helper::getInt64DataFromColumn() {
    const int64_t value = getInt64DataFromColumn(m_nColumn);
    ++m_nColumn;
    return value;
}

double Sqlite3Helper::getDoubleDataFromColumn() {
    const double value = getDoubleDataFromColumn(m_nColumn);
    ++m_nColumn;
    return value;
}

std::string Sqlite3Helper::getDataFromColumn() {
    // The copy is taken before the position moves, and it stays valid after the next step, unlike
    // SQLite's own text pointer.
    std::string value = getDataFromColumn(m_nColumn);
    ++m_nColumn;
    return value;
}
