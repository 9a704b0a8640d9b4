/*
 * Prepares a Lua state for the program's scripts in two passes: first the type names are declared,
 * then the classes, constants and functions are registered in the global table, followed by the
 * SQLite binding. registerLua runs both passes in that order and keeps the Lua stack balanced
 * around them. The map of script message handlers also lives here; it belongs to the process, not
 * to one state, and is reached from outside through a pointer.
 */
#include "common/Lua/LuaManager.h"

#include <lua.hpp>
#include <tolua++.h>

#include "common/Lua/LuaBindingSupport.h"
#include "engine/script/LuaSqlite.h"
#include "engine/script/LuaTypes.h"

namespace {
std::map<int, std::string> s_luaPacketHandlers;

// The program's types and their Lua bases, in the order they are declared.
struct ProgramType {
    const char* name;
    const char* base;
};
const ProgramType kProgramTypes[] = {
    {"CustomLabelTTFLink", engine::luatype::LabelTTF},
    {"UIMainLogic", engine::luatype::Ref},
    {"UIBaseLayer", engine::luatype::Layer},
    {"SocketOutputStream", "NetIO"},
    {"LuaPacket", engine::luatype::Ref},
    {"SocketInputStream", "NetIO"},
    {"CustomTime", engine::luatype::LabelTTF},
    {"EVENTPARAM", ""},
    {"CustomScrollView", engine::luatype::Layer},
    {"CustomControlButton", engine::luatype::ControlButton},
    {"CallBackEventLua", engine::luatype::Ref},
    {"EventInfoLua", engine::luatype::Ref},
    {"EffectEquipColor", engine::luatype::Sprite},
    {engine::luatype::ScrollView, engine::luatype::Layer},
    {"CustomCCBProxy", engine::luatype::LayoutProxy},
};
} // namespace

// The address is fixed before any constructor runs, but the map behind it is built during static
// initialisation, so constructors of other static objects must not use it.
std::map<int, std::string>* g_pLuaPacketHandlerManager = &s_luaPacketHandlers;

// tolua_open comes first because it creates the registry tables the other tolua++ calls rely on.
// Beginning a module with a null name puts the global table on the stack, and that is where the
// registrations land.
void LuaManager::registerLua(lua_State* L) {
    tolua_open(L);
    toluaRegTypes(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    toluaCocos2dOpen(L);
    engine::openSqliteBinding(L);
    // Takes one value off after the SQLite binding, so that tolua_endmodule finds the global table
    // on top and removes it.
    lua_pop(L, 1);
    tolua_endmodule(L);
}

// Gives each type its metatable before any class is registered, so a class can name a base or
// argument type whatever the order in toluaCocos2dOpen.
void LuaManager::toluaRegTypes(lua_State* L) {
    // The streams' common base and the geometry copies are not among the
    // engine's own types.
    tolua_usertype(L, "NetIO");
    tolua_usertype(L, luabind::kPointType);
    tolua_usertype(L, luabind::kSizeType);
    for (const ProgramType& type : kProgramTypes)
        tolua_usertype(L, type.name);
}

void LuaManager::toluaCocos2dOpen(lua_State* L) {
    // NetIO has no functions and no collector of its own; it has to exist before
    // registerStreamClasses names it as the base of both streams.
    tolua_cclass(L, "NetIO", "NetIO", "", nullptr);
    luabind::registerGeometryTypes(L);
    luabind::registerLabelLink(L);
    luabind::registerUIMainLogic(L, false);
    luabind::registerBaseLayer(L);
    luabind::registerStreamClasses(L);
    luabind::registerCustomTime(L);
    luabind::registerControlButton(L);
    luabind::registerEventClasses(L);
    luabind::registerEventConstants(L);
    luabind::registerGlobalFunctions(L);
    luabind::registerProxyClass(L);
    luabind::registerEngineAdditions(L);
    luabind::registerCustomScrollView(L);
    luabind::registerListenerClasses(L);
    luabind::registerEffectEquipColor(L);
    // The second call for this class: the earlier one, with false, registered the bare class, and
    // this one adds its functions.
    luabind::registerUIMainLogic(L, true);
}
