#include "common/Lua/LuaManager.h"

namespace {
std::map<int, std::string> s_luaPacketHandlers;
}

std::map<int, std::string>* g_pLuaPacketHandlerManager = &s_luaPacketHandlers;
