#pragma once
// The program's side of the Lua bridge.
#include <map>
#include <string>

// Received message id -> name of the global Lua function that takes its body.
// Filled by scripts; the first registration of an id wins and entries stay for
// the whole run.
extern std::map<int, std::string>* g_pLuaPacketHandlerManager;
