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
    {"CustomTime", engine::luatype::Node},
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

std::map<int, std::string>* g_pLuaPacketHandlerManager = &s_luaPacketHandlers;

void LuaManager::registerLua(lua_State* L) {
    tolua_open(L);
    toluaRegTypes(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    toluaCocos2dOpen(L);
    engine::openSqliteBinding(L);
    lua_pop(L, 1);
    tolua_endmodule(L);
}

void LuaManager::toluaRegTypes(lua_State* L) {
    // The streams' common base is not one of the engine's own types.
    tolua_usertype(L, "NetIO");
    for (const ProgramType& type : kProgramTypes)
        tolua_usertype(L, type.name);
}

void LuaManager::toluaCocos2dOpen(lua_State* L) {
    tolua_cclass(L, "NetIO", "NetIO", "", nullptr);
    // Classes whose functions come with their widgets are declared with their
    // bases so that type checks on them hold.
    engine::registerClass(L, "CustomLabelTTFLink", engine::luatype::LabelTTF, engine::collectByRelease);
    luabind::registerUIMainLogic(L, false);
    engine::registerClass(L, "UIBaseLayer", engine::luatype::Layer, engine::collectByRelease);
    luabind::registerStreamClasses(L);
    engine::registerClass(L, "CustomTime", engine::luatype::Node, engine::collectByRelease);
    engine::registerClass(L, "CustomControlButton", engine::luatype::ControlButton, engine::collectByRelease);
    luabind::registerEventClasses(L);
    luabind::registerEventConstants(L);
    luabind::registerGlobalFunctions(L);
    luabind::registerProxyClass(L);
    luabind::registerEngineAdditions(L);
    engine::registerClass(L, "CustomScrollView", engine::luatype::Layer, engine::collectByRelease);
    luabind::registerListenerClasses(L);
    engine::registerClass(L, "EffectEquipColor", engine::luatype::Sprite, engine::collectByRelease);
    luabind::registerUIMainLogic(L, true);
}
