// Event payloads and the Lua listeners of the event bus.
#include "common/Event/EventDefine.h"
#include "common/Lua/CallBackEventLua.h"
#include "common/Lua/EventInfoLua.h"
#include "common/Lua/LuaBindingSupport.h"
#include "engine/base/Ref.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaPush.h"
#include "engine/script/LuaTypes.h"

namespace luabind {
namespace {

constexpr const char* kCreateError = "#ferror in function 'create'.";

int createEventParam(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "EVENTPARAM", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, kCreateError, &err);
    engine::pushCollected(L, new Events::EVENTPARAM(), "EVENTPARAM");
    return 1;
}

// Pointers come only from typed engine objects (or nil for none): a script
// must not be able to make native code read an address of its choosing.
bool pointerValue(lua_State* L, int index, void*& out) {
    if (lua_isnil(L, index)) {
        out = nullptr;
        return true;
    }
    tolua_Error err;
    if (lua_type(L, index) != LUA_TUSERDATA || !tolua_isusertype(L, index, engine::luatype::Ref, 0, &err))
        return false;
    out = static_cast<engine::Ref*>(tolua_tousertype(L, index, nullptr));
    return true;
}

int setData(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "EVENTPARAM", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
        !tolua_isnumber(L, 3, 0, &err) || !tolua_isnoobj(L, 5, &err))
        return argError(L, kCreateError, &err);
    auto* param = static_cast<Events::EVENTPARAM*>(tolua_tousertype(L, 1, nullptr));
    const int kind = argInt(L, 2);
    const int index = argInt(L, 3);
    if (!param || index < 0 || index >= Events::EVENTPARAM_COUNT)
        return 0;
    switch (kind) {
    case 1:
        param->nParam1[index] = argInt(L, 4);
        break;
    case 2:
        param->nParam2[index] = argInt(L, 4);
        break;
    case 3:
        param->fParam[index] = static_cast<float>(lua_tonumber(L, 4));
        break;
    case 4: {
        void* pointer = nullptr;
        if (pointerValue(L, 4, pointer))
            param->pParam[index] = pointer;
        break;
    }
    default:
        break;
    }
    return 0;
}

int callBackEventLuaCreate(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "CallBackEventLua", 0, &err) || !tolua_isstring(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 3, &err))
        return argError(L, "#ferror in function 'CallBackEventLua.create'.", &err);
    engine::pushPlain(L, CallBackEventLua::create(tolua_tostring(L, 2, "")), "CallBackEventLua");
    return 1;
}

int registerCallBackEvent(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "CallBackEventLua", 0, &err) || !lua_isfunction(L, 2) ||
        !tolua_isnumber(L, 3, 0, &err) || !tolua_isusertype(L, 4, "EVENTPARAM", 0, &err) ||
        !tolua_isnoobj(L, 5, &err)) {
        if (!lua_isfunction(L, 2)) {
            err.index = 2;
            err.array = 0;
            err.type = "function";
        }
        return argError(L, "#ferror in function 'CallBackEventLua.isBounceable'.", &err);
    }
    auto* listener = static_cast<CallBackEventLua*>(tolua_tousertype(L, 1, nullptr));
    if (!listener)
        return 0;
    const int handler = engine::LuaEngine::defaultEngine()->addHandler(2);
    listener->registerCallBackEvent(handler, argInt(L, 3),
                                    static_cast<Events::EVENTPARAM*>(tolua_tousertype(L, 4, nullptr)));
    return 0;
}

int eventInfoLuaCreate(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "EventInfoLua", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, "#ferror in function 'EventInfoLua.create'.", &err);
    engine::pushPlain(L, EventInfoLua::create(), "EventInfoLua");
    return 1;
}

int getCallBackID(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "EventInfoLua", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, "#ferror in function 'tolua_EventInfoLua_getCallBackID'.", &err);
    auto* info = static_cast<EventInfoLua*>(tolua_tousertype(L, 1, nullptr));
    lua_pushnumber(L, info ? info->getCallBackID() : 0);
    return 1;
}

int getEVENTPARAM(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "EventInfoLua", 0, &err) || !tolua_isnumber(L, 2, 1, &err) ||
        !tolua_isnoobj(L, 3, &err))
        return argError(L, "#ferror in function 'tolua_EventInfoLua_getEVENTPARAM'.", &err);
    auto* info = static_cast<EventInfoLua*>(tolua_tousertype(L, 1, nullptr));
    if (!info)
        return 0;
    const int k = lua_isnoneornil(L, 2) ? 1 : argInt(L, 2);
    engine::pushCollected(L, new Events::EVENTPARAM(info->getEVENTPARAM(k)), "EVENTPARAM");
    return 1;
}

} // namespace

void registerEventClasses(lua_State* L) {
    engine::registerClass(L, "EVENTPARAM", "", engine::collectByDelete<Events::EVENTPARAM>);
    tolua_beginmodule(L, "EVENTPARAM");
    tolua_function(L, "createEventParam", createEventParam);
    tolua_function(L, "setData", setData);
    tolua_endmodule(L);
}

void registerListenerClasses(lua_State* L) {
    engine::registerClass(L, "CallBackEventLua", engine::luatype::Ref, engine::collectByRelease);
    tolua_beginmodule(L, "CallBackEventLua");
    tolua_function(L, "create", callBackEventLuaCreate);
    tolua_function(L, "registerCallBackEvent", registerCallBackEvent);
    tolua_endmodule(L);

    engine::registerClass(L, "EventInfoLua", engine::luatype::Ref, engine::collectByRelease);
    tolua_beginmodule(L, "EventInfoLua");
    tolua_function(L, "create", eventInfoLuaCreate);
    tolua_function(L, "getCallBackID", getCallBackID);
    tolua_function(L, "getEVENTPARAM", getEVENTPARAM);
    tolua_endmodule(L);
}

} // namespace luabind
