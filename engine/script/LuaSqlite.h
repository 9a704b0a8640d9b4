#pragma once
// The global table "sqlite3" for scripts: databases and prepared statements
// with method calls (db:exec, stmt:step), bound parameters and row iterators.
struct lua_State;

namespace engine {

// Registers the global "sqlite3" and leaves it on the stack; returns 1.
int openSqliteBinding(lua_State* L);

} // namespace engine
