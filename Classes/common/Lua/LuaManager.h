#pragma once
// The program's side of the Lua bridge: what registerLua installs in a state,
// and the table of Lua message handlers the receive dispatcher consults.
#include <map>
#include <string>

struct lua_State;

// Received message id -> name of the global Lua function that takes its body.
// Filled by scripts; the first registration of an id wins and entries stay for
// the whole run.
extern std::map<int, std::string>* g_pLuaPacketHandlerManager;

class LuaManager {
public:
    // Opens the tolua++ run time, declares the program's types and registers
    // its classes, constants and global functions, then "sqlite3".
    static void registerLua(lua_State* L);
    static void toluaRegTypes(lua_State* L);
    static void toluaCocos2dOpen(lua_State* L);
};
