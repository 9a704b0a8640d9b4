/*
 * Gives Lua scripts a `sqlite3` module over the SQLite C API, with database and statement objects
 * as userdata. A script opens a database, then runs SQL through exec, through prepared statements
 * it steps itself, or through row iterators that prepare a temporary statement. Each userdata is a
 * box holding a pointer to a heap object, which holds the SQLite handle; closing clears the
 * handle, while the heap object lives until the box is collected. Database and statement point at
 * one another, so closing or collecting either side must unlink it from the other first. The
 * iterators share one step function, and columns reach Lua through a common set of push helpers.
 */
#include "engine/script/LuaSqlite.h"

#include <lua.hpp>
#include <sqlite3.h>

#include <cmath>
#include <set>

#include "engine/script/LuaEngine.h"

namespace engine {

namespace {

// These names are the registry keys of the two metatables. luaL_checkudata compares against them,
// so a statement passed where a database is expected raises a Lua error instead of being cast
// wrongly.
const char* const kDbType = "sqlite3.db";
const char* const kStmtType = "sqlite3.stmt";

struct Stmt;

// A null `handle` means the database is closed. The object itself stays valid after that, so
// methods on a closed database can still look at it.
struct Db {
    sqlite3* handle = nullptr;
    // Open statements, finalized when the database closes (a close with
    // statements left open would fail).
    std::set<Stmt*> statements;
};

// A null `handle` means the statement is finalized, by the script, by the end of a temporary loop
// or by its database closing.
struct Stmt {
    sqlite3_stmt* handle = nullptr;
    // Non-owning. It is cleared when the statement is finalized or the database closes, so it
    // never outlives the Db it points to.
    Db* db = nullptr;
    bool temporary = false; // made by db:rows and friends; finalized at the end of the loop
    // True while the latest step returned SQLITE_ROW; the value getters refuse to read columns
    // otherwise.
    bool hasRow = false;
};

// ---- handles ---------------------------------------------------------------

Db* toDb(lua_State* L, int index) {
    // Accepts a closed database, which isopen and tostring need; methods that use the handle go
    // through checkDb.
    return *static_cast<Db**>(luaL_checkudata(L, index, kDbType));
}

// luaL_argerror does not return, so callers can rely on a non-null handle.
Db* checkDb(lua_State* L, int index) {
    Db* db = toDb(L, index);
    if (!db->handle)
        luaL_argerror(L, index, "attempt to use closed sqlite database");
    return db;
}

Stmt* toStmt(lua_State* L, int index) {
    return *static_cast<Stmt**>(luaL_checkudata(L, index, kStmtType));
}

// The statement counterpart of checkDb: it raises a Lua error for a finalized statement, including
// one finalized by its database closing.
Stmt* checkStmt(lua_State* L, int index) {
    Stmt* stmt = toStmt(L, index);
    if (!stmt->handle)
        luaL_argerror(L, index, "attempt to use closed sqlite statement");
    return stmt;
}

// Can be called again on a finalized statement, where it does nothing and gives SQLITE_OK.
// Otherwise the result is that of sqlite3_finalize, which repeats the error of the last step if
// that step failed. The Stmt object is not deleted here; that is left to stmtCollect.
int finalizeStmt(Stmt* stmt) {
    int result = SQLITE_OK;
    if (stmt->handle)
        result = sqlite3_finalize(stmt->handle);
    stmt->handle = nullptr;
    stmt->hasRow = false;
    if (stmt->db)
        stmt->db->statements.erase(stmt);
    stmt->db = nullptr;
    return result;
}

// Finalizes the open statements before closing the handle. Their Stmt objects survive with null
// handles, so scripts that still hold them get a "closed" error. A second call does nothing.
int closeDb(Db* db) {
    if (!db->handle)
        return SQLITE_OK;
    std::set<Stmt*> open;
    // finalizeStmt erases from `db->statements`, which would invalidate the loop's iterator.
    // Moving the set out and clearing `stmt->db` first keeps the loop's own set unchanged.
    open.swap(db->statements);
    for (Stmt* stmt : open) {
        stmt->db = nullptr;
        finalizeStmt(stmt);
    }
    int result = sqlite3_close(db->handle);
    db->handle = nullptr;
    return result;
}

// Pushes a new statement object over `handle`; it keeps the database object
// (at `dbIndex`) alive for as long as it lives.
Stmt* pushStmt(lua_State* L, int dbIndex, Db* db, sqlite3_stmt* handle, bool temporary) {
    // The box starts out null and is filled last: if a Lua call in between raises an error, the
    // collector meets a null box, which stmtCollect skips.
    Stmt** box = static_cast<Stmt**>(lua_newuserdata(L, sizeof(Stmt*)));
    *box = nullptr;
    luaL_getmetatable(L, kStmtType);
    lua_setmetatable(L, -2);
    // The userdata's environment is a one-element table holding the database userdata, which makes
    // the database reachable from the statement. `dbIndex` must be an absolute index, since two
    // values have been pushed by the time it is read.
    lua_createtable(L, 1, 0);
    lua_pushvalue(L, dbIndex);
    lua_rawseti(L, -2, 1);
    lua_setfenv(L, -2);
    Stmt* stmt = new Stmt;
    stmt->handle = handle;
    stmt->db = db;
    stmt->temporary = temporary;
    // Registering the statement lets closeDb find it; finalizeStmt takes it out again.
    db->statements.insert(stmt);
    *box = stmt;
    return stmt;
}

// ---- values ----------------------------------------------------------------

void pushColumn(lua_State* L, sqlite3_stmt* handle, int column) {
    // The switch is on the type of the value in this row, not the declared column type, so one
    // column can give a number in one row and a string in the next. NULL takes the default branch
    // and becomes nil.
    switch (sqlite3_column_type(handle, column)) {
    case SQLITE_INTEGER:
        // Lua numbers are doubles here, so integers beyond 2^53 in magnitude may be rounded.
        lua_pushnumber(L, static_cast<lua_Number>(sqlite3_column_int64(handle, column)));
        break;
    case SQLITE_FLOAT:
        lua_pushnumber(L, sqlite3_column_double(handle, column));
        break;
    case SQLITE_TEXT:
        lua_pushlstring(L, reinterpret_cast<const char*>(sqlite3_column_text(handle, column)),
                        static_cast<size_t>(sqlite3_column_bytes(handle, column)));
        break;
    case SQLITE_BLOB:
        // Pushed with an explicit length, so zero bytes inside a blob are kept.
        lua_pushlstring(L, static_cast<const char*>(sqlite3_column_blob(handle, column)),
                        static_cast<size_t>(sqlite3_column_bytes(handle, column)));
        break;
    default:
        lua_pushnil(L);
        break;
    }
}

void pushColumnName(lua_State* L, sqlite3_stmt* handle, int column) {
    const char* name = sqlite3_column_name(handle, column);
    if (name)
        lua_pushstring(L, name);
    else
        lua_pushnil(L);
}

// Values of the current row, 1-based.
void pushValues(lua_State* L, sqlite3_stmt* handle) {
    // sqlite3_data_count is 0 when no row is current, which would give an empty table. A NULL
    // column leaves a hole: the row (1, NULL, 3) becomes {[1] = 1, [3] = 3}, so the table's length
    // is no measure of the column count.
    int n = sqlite3_data_count(handle);
    lua_createtable(L, n, 0);
    for (int i = 0; i < n; ++i) {
        pushColumn(L, handle, i);
        lua_rawseti(L, -2, i + 1);
    }
}

// Keys are the column names of the result. When two columns share a name the later one wins:
// SELECT 1 AS a, 2 AS a gives {a = 2}. A NULL column has no key in the table.
void pushNamedValues(lua_State* L, sqlite3_stmt* handle) {
    int n = sqlite3_data_count(handle);
    lua_createtable(L, 0, n);
    for (int i = 0; i < n; ++i) {
        pushColumnName(L, handle, i);
        // A nil key would make lua_rawset raise an error, so a column whose name cannot be had is
        // left out.
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            continue;
        }
        pushColumn(L, handle, i);
        lua_rawset(L, -3);
    }
}

// Binds the Lua value at `index` and returns the SQLite result code. An absent argument binds NULL
// just as nil does. Tables, functions and other types raise a Lua error and do not return.
int bindValue(lua_State* L, sqlite3_stmt* handle, int parameter, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return sqlite3_bind_null(handle, parameter);
    case LUA_TBOOLEAN:
        return sqlite3_bind_int(handle, parameter, lua_toboolean(L, index) ? 1 : 0);
    case LUA_TNUMBER: {
        // Scripts have only doubles; whole numbers go in as integers so that
        // integer and text columns store 3 rather than 3.0.
        lua_Number value = lua_tonumber(L, index);
        // The limits are plus and minus 2^53, the range in which a double holds every whole number
        // exactly. So 3 goes in as an integer, while 2.5 and 1e300 go in as doubles: the first is
        // not whole, the second is out of range and could overflow the cast.
        if (std::floor(value) == value && value >= -9007199254740992.0 && value <= 9007199254740992.0)
            return sqlite3_bind_int64(handle, parameter, static_cast<sqlite3_int64>(value));
        return sqlite3_bind_double(handle, parameter, value);
    }
    case LUA_TSTRING: {
        size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        // SQLITE_TRANSIENT makes SQLite copy the text. The Lua string may be collected once the
        // call returns, while the binding lasts until it is replaced or the statement finalized.
        return sqlite3_bind_text(handle, parameter, text, static_cast<int>(length), SQLITE_TRANSIENT);
    }
    default:
        return luaL_argerror(L, index, "incorrect argument type");
    }
}

// ---- module ----------------------------------------------------------------

int pushOpened(lua_State* L, const char* filename) {
    // Leaves one database object on the stack, or nil, a result code and a message. The userdata
    // is created before the file is opened, so an out-of-memory error from Lua at this point
    // leaves no SQLite handle behind.
    Db** box = static_cast<Db**>(lua_newuserdata(L, sizeof(Db*)));
    *box = nullptr;
    luaL_getmetatable(L, kDbType);
    lua_setmetatable(L, -2);
    sqlite3* handle = nullptr;
    int result = sqlite3_open(filename, &handle);
    if (result != SQLITE_OK) {
        lua_pop(L, 1);
        lua_pushnil(L);
        // A failed sqlite3_open usually still yields a handle that carries the error. Code and
        // message are read from it before it is closed; without a handle, the bare result code has
        // to do. sqlite3_close accepts null.
        lua_pushinteger(L, handle ? sqlite3_errcode(handle) : result);
        lua_pushstring(L, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result));
        sqlite3_close(handle);
        return 3;
    }
    Db* db = new Db;
    db->handle = handle;
    *box = db;
    return 1;
}

int moduleOpen(lua_State* L) {
    return pushOpened(L, luaL_checkstring(L, 1));
}
int moduleOpenMemory(lua_State* L) {
    return pushOpened(L, ":memory:");
}

// ---- database --------------------------------------------------------------

int dbClose(lua_State* L) {
    // Returns the code of sqlite3_close. Closing a database that is already closed raises an error
    // in checkDb.
    lua_pushinteger(L, closeDb(checkDb(L, 1)));
    return 1;
}

int dbIsOpen(lua_State* L) {
    lua_pushboolean(L, toDb(L, 1)->handle != nullptr);
    return 1;
}

int dbErrcode(lua_State* L) {
    lua_pushinteger(L, sqlite3_errcode(checkDb(L, 1)->handle));
    return 1;
}

int dbErrmsg(lua_State* L) {
    lua_pushstring(L, sqlite3_errmsg(checkDb(L, 1)->handle));
    return 1;
}

int dbChanges(lua_State* L) {
    lua_pushinteger(L, sqlite3_changes(checkDb(L, 1)->handle));
    return 1;
}

int dbTotalChanges(lua_State* L) {
    lua_pushinteger(L, sqlite3_total_changes(checkDb(L, 1)->handle));
    return 1;
}

int dbLastInsertRowid(lua_State* L) {
    // Pushed as a number, not through lua_pushinteger, because a rowid has 64 bits and lua_Integer
    // may be narrower on 32-bit platforms.
    lua_pushnumber(L, static_cast<lua_Number>(sqlite3_last_insert_rowid(checkDb(L, 1)->handle)));
    return 1;
}

// exec's row callback: stack 1 db, 2 sql, 3 function, 4 user value, 5 names.
int execRow(void* user, int columns, char** values, char** names) {
    lua_State* L = static_cast<lua_State*>(user);
    int top = lua_gettop(L);
    // The name table is built at the first row and kept in slot 5, so later rows pass the same
    // table to the function.
    if (lua_isnil(L, 5)) {
        lua_createtable(L, columns, 0);
        for (int i = 0; i < columns; ++i) {
            lua_pushstring(L, names[i]);
            lua_rawseti(L, -2, i + 1);
        }
        lua_replace(L, 5);
    }
    // The script function receives (user value, column count, values, names). sqlite3_exec
    // delivers values as text, so SELECT 1 gives "1" here, while the row iterators give the number
    // 1.
    lua_pushvalue(L, 3);
    lua_pushvalue(L, 4);
    lua_pushinteger(L, columns);
    // A fresh table per row, so that a NULL never shows the previous row's value.
    lua_createtable(L, columns, 0);
    for (int i = 0; i < columns; ++i) {
        if (!values[i])
            continue;
        lua_pushstring(L, values[i]);
        lua_rawseti(L, -2, i + 1);
    }
    lua_pushvalue(L, 5);
    int result = SQLITE_ABORT;
    // The call is protected because a Lua error must not jump out through sqlite3_exec's frames. A
    // failed call keeps SQLITE_ABORT. A numeric result is passed on, where non-zero stops the
    // query and makes exec return SQLITE_ABORT; a result of another type, such as nil or true,
    // counts as 0 and continues.
    if (protectedCall(L, 4, 1) == 0)
        result = lua_type(L, -1) == LUA_TNUMBER ? lua_tointeger(L, -1) : 0;
    // Drops the function's result so that the stack does not grow with the number of rows.
    lua_settop(L, top);
    return result;
}

int dbExec(lua_State* L) {
    Db* db = checkDb(L, 1);
    const char* sql = luaL_checkstring(L, 2);
    int result;
    if (lua_isnoneornil(L, 3)) {
        result = sqlite3_exec(db->handle, sql, nullptr, nullptr, nullptr);
    } else {
        luaL_checktype(L, 3, LUA_TFUNCTION);
        // Fixes the layout execRow relies on: slot 4 is the user value, nil if not given, and slot
        // 5 starts as nil to mark the names as not built yet.
        lua_settop(L, 4);
        lua_pushnil(L);
        result = sqlite3_exec(db->handle, sql, execRow, L, nullptr);
    }
    lua_pushinteger(L, result);
    return 1;
}

int dbPrepare(lua_State* L) {
    Db* db = checkDb(L, 1);
    size_t length = 0;
    const char* sql = luaL_checklstring(L, 2, &length);
    sqlite3_stmt* handle = nullptr;
    const char* tail = nullptr;
    // Compiles the first statement of the text; `tail` then points just past it. "CREATE TABLE
    // a(x); SELECT 1" leaves " SELECT 1", which the script can prepare next. On failure the script
    // gets nil and the result code.
    int result = sqlite3_prepare_v2(db->handle, sql, static_cast<int>(length), &handle, &tail);
    if (result != SQLITE_OK) {
        sqlite3_finalize(handle);
        lua_pushnil(L);
        lua_pushinteger(L, result);
        return 2;
    }
    if (!handle) {
        // Nothing but blanks or comments: there is nothing to run.
        lua_pushnil(L);
        lua_pushinteger(L, SQLITE_MISUSE);
        return 2;
    }
    pushStmt(L, 1, db, handle, false);
    lua_pushstring(L, tail ? tail : "");
    return 2;
}

// Iteration steps shared by the rows, nrows and urows of databases and statements.
enum class RowForm { Values, Named, Unpacked };

// The iterator function of a generic for: Lua calls it with the statement as the loop's state in
// slot 1. Returning no values ends the loop. A loop left by break does not reach that end, so a
// temporary statement then stays open until it is collected or its database closes.
template <RowForm form> int nextRow(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    int result = sqlite3_step(stmt->handle);
    stmt->hasRow = result == SQLITE_ROW;
    if (result == SQLITE_ROW) {
        switch (form) {
        case RowForm::Values:
            pushValues(L, stmt->handle);
            return 1;
        case RowForm::Named:
            pushNamedValues(L, stmt->handle);
            return 1;
        // A generic for stops when its first value is nil, so in this form a row whose first
        // column is NULL ends the loop.
        case RowForm::Unpacked: {
            int n = sqlite3_data_count(stmt->handle);
            // A C function is guaranteed only LUA_MINSTACK (20) free slots, and a row can have
            // more columns than that.
            luaL_checkstack(L, n, "too many columns");
            for (int i = 0; i < n; ++i)
                pushColumn(L, stmt->handle, i);
            return n;
        }
        }
    }
    if (result == SQLITE_DONE) {
        // A temporary statement is of no further use. One the script prepared itself is reset
        // instead, so that it can be run again.
        if (stmt->temporary)
            finalizeStmt(stmt);
        else
            sqlite3_reset(stmt->handle);
        return 0;
    }
    // The message is copied to the Lua stack before the clean-up, because finalizeStmt clears
    // `stmt->db`, through which it is read.
    lua_pushstring(L, stmt->db ? sqlite3_errmsg(stmt->db->handle) : sqlite3_errstr(result));
    if (stmt->temporary)
        finalizeStmt(stmt);
    else
        sqlite3_reset(stmt->handle);
    return lua_error(L);
}

template <RowForm form> int dbRows(lua_State* L) {
    Db* db = checkDb(L, 1);
    size_t length = 0;
    const char* sql = luaL_checklstring(L, 2, &length);
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(db->handle, sql, static_cast<int>(length), &handle, nullptr) != SQLITE_OK ||
        !handle) {
        sqlite3_finalize(handle);
        lua_pushstring(L, sqlite3_errmsg(db->handle));
        return lua_error(L);
    }
    // Returns the iterator and its state, as a generic for expects. The state on the loop's stack
    // also keeps the temporary statement, and through it the database, from being collected during
    // the loop.
    lua_pushcfunction(L, nextRow<form>);
    pushStmt(L, 1, db, handle, true);
    return 2;
}

int dbCollect(lua_State* L) {
    // The box is still null when pushOpened failed, so it is checked before use. closeDb unlinks
    // the statements before the Db is deleted, so none of them keeps a pointer to it.
    Db** box = static_cast<Db**>(lua_touserdata(L, 1));
    if (box && *box) {
        closeDb(*box);
        delete *box;
        *box = nullptr;
    }
    return 0;
}

int dbToString(lua_State* L) {
    Db* db = toDb(L, 1);
    if (db->handle)
        lua_pushfstring(L, "sqlite database (%p)", static_cast<void*>(db));
    else
        lua_pushliteral(L, "sqlite database (closed)");
    return 1;
}

// ---- statement -------------------------------------------------------------

int stmtIsOpen(lua_State* L) {
    lua_pushboolean(L, toStmt(L, 1)->handle != nullptr);
    return 1;
}

int stmtStep(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    // Returns the raw result code, to be compared with the module's constants such as ROW and
    // DONE. Unlike the iterators, it raises no error when the step fails and does not reset at the
    // end.
    int result = sqlite3_step(stmt->handle);
    stmt->hasRow = result == SQLITE_ROW;
    lua_pushinteger(L, result);
    return 1;
}

int stmtReset(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    // After a reset there is no current row, so the value getters refuse until the next step.
    // Bound parameters keep their values.
    stmt->hasRow = false;
    lua_pushinteger(L, sqlite3_reset(stmt->handle));
    return 1;
}

int stmtFinalize(lua_State* L) {
    lua_pushinteger(L, finalizeStmt(checkStmt(L, 1)));
    return 1;
}

int stmtColumns(lua_State* L) {
    lua_pushinteger(L, sqlite3_column_count(checkStmt(L, 1)->handle));
    return 1;
}

// Columns are counted from 0 here, as in SQLite, although the tables of values and names start at
// 1. With three columns, 0 to 2 are accepted and 3 raises an error.
int checkColumn(lua_State* L, Stmt* stmt, int index) {
    int column = luaL_checkint(L, index);
    int count = sqlite3_column_count(stmt->handle);
    if (column < 0 || column >= count)
        luaL_error(L, "index out of range [0..%d]", count - 1);
    return column;
}

// Guards the getters that read values: reading a column without a current row is undefined in
// SQLite. The row may come from step or from a rows loop over the same statement, since both set
// `hasRow`.
Stmt* checkRow(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    if (!stmt->hasRow)
        luaL_error(L, "misuse of function");
    return stmt;
}

int stmtGetValue(lua_State* L) {
    Stmt* stmt = checkRow(L);
    pushColumn(L, stmt->handle, checkColumn(L, stmt, 2));
    return 1;
}

int stmtGetValues(lua_State* L) {
    pushValues(L, checkRow(L)->handle);
    return 1;
}

int stmtGetNamedValues(lua_State* L) {
    pushNamedValues(L, checkRow(L)->handle);
    return 1;
}

int stmtGetUValues(lua_State* L) {
    Stmt* stmt = checkRow(L);
    int n = sqlite3_data_count(stmt->handle);
    luaL_checkstack(L, n, "too many columns");
    for (int i = 0; i < n; ++i)
        pushColumn(L, stmt->handle, i);
    return n;
}

int stmtGetName(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    pushColumnName(L, stmt->handle, checkColumn(L, stmt, 2));
    return 1;
}

int stmtGetNames(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    // Uses the column count of the compiled statement, not sqlite3_data_count, so names are
    // available before the first step.
    int n = sqlite3_column_count(stmt->handle);
    lua_createtable(L, n, 0);
    for (int i = 0; i < n; ++i) {
        pushColumnName(L, stmt->handle, i);
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

int stmtGetUNames(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    int n = sqlite3_column_count(stmt->handle);
    luaL_checkstack(L, n, "too many columns");
    for (int i = 0; i < n; ++i)
        pushColumnName(L, stmt->handle, i);
    return n;
}

// SQLite has a declared type only for a result that is directly a table column; an expression
// gives null. The empty string stands in, so get_types has no holes: with `id INTEGER`, SELECT id,
// id + 1 gives {"INTEGER", ""}.
void pushDeclType(lua_State* L, sqlite3_stmt* handle, int column) {
    const char* type = sqlite3_column_decltype(handle, column);
    if (type)
        lua_pushstring(L, type);
    else
        lua_pushstring(L, "");
}

int stmtGetType(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    pushDeclType(L, stmt->handle, checkColumn(L, stmt, 2));
    return 1;
}

int stmtGetTypes(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    int n = sqlite3_column_count(stmt->handle);
    lua_createtable(L, n, 0);
    for (int i = 0; i < n; ++i) {
        pushDeclType(L, stmt->handle, i);
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

// Parameters are counted from 1, unlike columns. Leaving out the value binds NULL. An index out of
// range raises an error, while a failure inside SQLite is returned as its code.
int stmtBind(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    int parameter = luaL_checkint(L, 2);
    int count = sqlite3_bind_parameter_count(stmt->handle);
    if (parameter < 1 || parameter > count)
        luaL_error(L, "bind index out of range [1..%d]", count);
    lua_pushinteger(L, bindValue(L, stmt->handle, parameter, 3));
    return 1;
}

// A separate method because `bind` stores a Lua string as text; this one stores the same bytes as
// a blob.
int stmtBindBlob(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    int parameter = luaL_checkint(L, 2);
    size_t length = 0;
    const char* bytes = luaL_checklstring(L, 3, &length);
    int count = sqlite3_bind_parameter_count(stmt->handle);
    if (parameter < 1 || parameter > count)
        luaL_error(L, "bind index out of range [1..%d]", count);
    lua_pushinteger(
        L, sqlite3_bind_blob(stmt->handle, parameter, bytes, static_cast<int>(length), SQLITE_TRANSIENT));
    return 1;
}

int stmtBindValues(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    // Everything after the statement itself counts, including trailing nils. With two parameters,
    // bind_values(7, nil) has a stack top of 3, so 2 are given: parameter 1 gets 7 and parameter 2
    // gets NULL.
    int given = lua_gettop(L) - 1;
    int count = sqlite3_bind_parameter_count(stmt->handle);
    if (given != count)
        luaL_error(L, "incorrect number of parameters to bind (%d given, %d to bind)", given, count);
    for (int i = 1; i <= count; ++i) {
        // Parameter i sits at stack slot i + 1, behind the statement. At the first failure its
        // code is returned and the parameters bound so far keep their new values.
        int result = bindValue(L, stmt->handle, i, i + 1);
        if (result != SQLITE_OK) {
            lua_pushinteger(L, result);
            return 1;
        }
    }
    lua_pushinteger(L, SQLITE_OK);
    return 1;
}

// Named parameters (":name", "$name", "@name") take the table's field of that
// name; anonymous ones ("?") its positional entry.
int stmtBindNames(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    int count = sqlite3_bind_parameter_count(stmt->handle);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt->handle, i);
        // SQLite's name includes the prefix, which is skipped: ":id" reads the field "id". A
        // numbered parameter such as "?2" has a name too, but its prefix sends it to the
        // positional branch. A missing entry reads as nil and binds NULL.
        if (name && (name[0] == ':' || name[0] == '$' || name[0] == '@'))
            lua_getfield(L, 2, name + 1);
        else
            lua_rawgeti(L, 2, i);
        int result = bindValue(L, stmt->handle, i, -1);
        lua_pop(L, 1);
        if (result != SQLITE_OK) {
            lua_pushinteger(L, result);
            return 1;
        }
    }
    lua_pushinteger(L, SQLITE_OK);
    return 1;
}

int stmtBindParameterCount(lua_State* L) {
    lua_pushinteger(L, sqlite3_bind_parameter_count(checkStmt(L, 1)->handle));
    return 1;
}

int stmtBindParameterName(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    int parameter = luaL_checkint(L, 2);
    int count = sqlite3_bind_parameter_count(stmt->handle);
    if (parameter < 1 || parameter > count)
        luaL_error(L, "bind index out of range [1..%d]", count);
    // The name is returned with its prefix, such as ":id"; a plain "?" has none and gives nil.
    const char* name = sqlite3_bind_parameter_name(stmt->handle, parameter);
    if (name)
        lua_pushstring(L, name);
    else
        lua_pushnil(L);
    return 1;
}

int stmtLastInsertRowid(lua_State* L) {
    Stmt* stmt = checkStmt(L, 1);
    // The value belongs to the whole connection: it is the latest insert made through the
    // database, not necessarily by this statement.
    lua_pushnumber(L, static_cast<lua_Number>(sqlite3_last_insert_rowid(sqlite3_db_handle(stmt->handle))));
    return 1;
}

template <RowForm form> int stmtRows(lua_State* L) {
    // Checked here so that a closed statement fails at the call. There is no reset, so a statement
    // that was already stepped continues from its current position.
    checkStmt(L, 1);
    lua_pushcfunction(L, nextRow<form>);
    lua_pushvalue(L, 1);
    return 2;
}

int stmtCollect(lua_State* L) {
    Stmt** box = static_cast<Stmt**>(lua_touserdata(L, 1));
    if (box && *box) {
        // Takes the statement out of its database's set before the memory goes, so closeDb never
        // meets a deleted Stmt. If the database was closed or collected first, `db` is already
        // null and only the delete remains.
        finalizeStmt(*box);
        delete *box;
        *box = nullptr;
    }
    return 0;
}

int stmtToString(lua_State* L) {
    Stmt* stmt = toStmt(L, 1);
    if (stmt->handle)
        lua_pushfstring(L, "sqlite virtual machine (%p)", static_cast<void*>(stmt));
    else
        lua_pushliteral(L, "sqlite virtual machine (closed)");
    return 1;
}

// What scripts can call on a database; two of the functions appear under two names. The null pair
// ends the list for luaL_register.
const luaL_Reg kDbMethods[] = {
    {"close", dbClose},
    {"isopen", dbIsOpen},
    {"exec", dbExec},
    {"prepare", dbPrepare},
    {"errcode", dbErrcode},
    {"error_code", dbErrcode},
    {"errmsg", dbErrmsg},
    {"error_message", dbErrmsg},
    {"changes", dbChanges},
    {"total_changes", dbTotalChanges},
    {"last_insert_rowid", dbLastInsertRowid},
    {"rows", dbRows<RowForm::Values>},
    {"nrows", dbRows<RowForm::Named>},
    {"urows", dbRows<RowForm::Unpacked>},
    {nullptr, nullptr},
};

// The rows, nrows and urows entries here iterate over the script's own statement, which stays open
// after the loop, unlike the database methods of the same names.
const luaL_Reg kStmtMethods[] = {
    {"isopen", stmtIsOpen},
    {"step", stmtStep},
    {"reset", stmtReset},
    {"finalize", stmtFinalize},
    {"columns", stmtColumns},
    {"get_value", stmtGetValue},
    {"get_values", stmtGetValues},
    {"get_named_values", stmtGetNamedValues},
    {"get_uvalues", stmtGetUValues},
    {"get_name", stmtGetName},
    {"get_names", stmtGetNames},
    {"get_unames", stmtGetUNames},
    {"get_type", stmtGetType},
    {"get_types", stmtGetTypes},
    {"bind", stmtBind},
    {"bind_blob", stmtBindBlob},
    {"bind_values", stmtBindValues},
    {"bind_names", stmtBindNames},
    {"bind_parameter_count", stmtBindParameterCount},
    {"bind_parameter_name", stmtBindParameterName},
    {"last_insert_rowid", stmtLastInsertRowid},
    {"rows", stmtRows<RowForm::Values>},
    {"nrows", stmtRows<RowForm::Named>},
    {"urows", stmtRows<RowForm::Unpacked>},
    {nullptr, nullptr},
};

const luaL_Reg kModule[] = {
    {"open", moduleOpen},
    {"open_memory", moduleOpenMemory},
    {nullptr, nullptr},
};

struct ResultCode {
    const char* name;
    int value;
};

// Set as fields of the module table, so a script can write sqlite3.ROW when it checks the result
// of step.
const ResultCode kResultCodes[] = {
    {"OK", SQLITE_OK},
    {"ERROR", SQLITE_ERROR},
    {"INTERNAL", SQLITE_INTERNAL},
    {"PERM", SQLITE_PERM},
    {"ABORT", SQLITE_ABORT},
    {"BUSY", SQLITE_BUSY},
    {"LOCKED", SQLITE_LOCKED},
    {"NOMEM", SQLITE_NOMEM},
    {"READONLY", SQLITE_READONLY},
    {"INTERRUPT", SQLITE_INTERRUPT},
    {"IOERR", SQLITE_IOERR},
    {"CORRUPT", SQLITE_CORRUPT},
    {"NOTFOUND", SQLITE_NOTFOUND},
    {"FULL", SQLITE_FULL},
    {"CANTOPEN", SQLITE_CANTOPEN},
    {"PROTOCOL", SQLITE_PROTOCOL},
    {"EMPTY", SQLITE_EMPTY},
    {"SCHEMA", SQLITE_SCHEMA},
    {"TOOBIG", SQLITE_TOOBIG},
    {"CONSTRAINT", SQLITE_CONSTRAINT},
    {"MISMATCH", SQLITE_MISMATCH},
    {"MISUSE", SQLITE_MISUSE},
    {"NOLFS", SQLITE_NOLFS},
    {"AUTH", SQLITE_AUTH},
    {"FORMAT", SQLITE_FORMAT},
    {"RANGE", SQLITE_RANGE},
    {"NOTADB", SQLITE_NOTADB},
    {"ROW", SQLITE_ROW},
    {"DONE", SQLITE_DONE},
};

// Creates the metatable under `type` in the registry. Methods go in a separate table set as
// `__index`, so `__gc` and `__tostring` are not reachable as methods of an object. Each
// lua_setfield pops the value it stores, and the last pop leaves the stack as it was.
void newClass(lua_State* L, const char* type, const luaL_Reg* methods, lua_CFunction collect,
              lua_CFunction toString) {
    luaL_newmetatable(L, type);
    lua_newtable(L);
    luaL_register(L, nullptr, methods);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, collect);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, toString);
    lua_setfield(L, -2, "__tostring");
    lua_pop(L, 1);
}

} // namespace

int openSqliteBinding(lua_State* L) {
    // Both metatables must exist before a script can open a database, because pushOpened and
    // pushStmt look them up by name.
    newClass(L, kDbType, kDbMethods, dbCollect, dbToString);
    newClass(L, kStmtType, kStmtMethods, stmtCollect, stmtToString);
    // luaL_register creates the global table `sqlite3`, also enters it in package.loaded, and
    // leaves it on the stack. The result codes are added to that table, which is then returned.
    luaL_register(L, "sqlite3", kModule);
    for (const ResultCode& code : kResultCodes) {
        lua_pushinteger(L, code.value);
        lua_setfield(L, -2, code.name);
    }
    return 1;
}

} // namespace engine
