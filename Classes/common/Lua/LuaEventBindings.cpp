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

// Shared by both EVENTPARAM functions below, so a bad call to either raises the same text.
constexpr const char* kCreateError = "#ferror in function 'create'.";

// Pointers come only from typed engine objects (or nil for none): a script
// must not be able to make native code read an address of its choosing.
bool pointerValue(lua_State* L, int index, void*& out) {
    // A nil clears the slot: the pointer becomes null and the call counts as a success. An omitted
    // argument is not nil to lua_isnil and is turned away by the type test below.
    if (lua_isnil(L, index)) {
        out = nullptr;
        return true;
    }
    // lua_type tells full userdata from light userdata, which is a bare address and must not get
    // as far as being read as an object.
    tolua_Error err;
    if (lua_type(L, index) != LUA_TUSERDATA || !tolua_isusertype(L, index, engine::luatype::Ref, 0, &err))
        return false;
    // The value passes through Ref before it becomes a void*, so whoever takes it out has to cast
    // it back to engine::Ref first. No reference is taken here: the object must be kept alive
    // elsewhere while the payload is in use.
    out = static_cast<engine::Ref*>(tolua_tousertype(L, index, nullptr));
    return true;
}

// The kind picks the array and the index the slot, counted from 0: param:setData(1, 0, 42) puts 42
// in nParam1[0], param:setData(3, 0, 1.5) puts 1.5 in fParam[0]. An unknown kind changes nothing.
int setData(lua_State* L) {
    auto* param = selfObject<Events::EVENTPARAM>(L);
    const int kind = argInt(L, 2);
    const int index = argInt(L, 3);
    // The index comes from the script, so it is bounded once here, ahead of every array write;
    // outside the range the call ends without a write and without an error.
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
        param->fParam[index] = argFloat(L, 4);
        break;
    case 4: {
        // A value that pointerValue refuses leaves the slot with what it held before.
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

const Binding kEventParamFunctions[] = {
    {"createEventParam",
     {classTable},
     kCreateError,
     [](lua_State* L) { return returnCollected(L, new Events::EVENTPARAM(), "EVENTPARAM"); }},
    // The value is converted by the kind, not examined.
    {"setData", {self, number, number, any}, kCreateError, setData},
};

const Binding kCallBackEventLuaFunctions[] = {
    {"create",
     {classTable, text},
     "#ferror in function 'CallBackEventLua.create'.",
     [](lua_State* L) {
         return returnPlain(L, CallBackEventLua::create(argText(L, 2)), "CallBackEventLua");
     }},
    {"registerCallBackEvent",
     {self, function, number, object("EVENTPARAM")},
     "#ferror in function 'CallBackEventLua.isBounceable'.",
     [](lua_State* L) {
         auto* listener = selfObject<CallBackEventLua>(L);
         if (!listener)
             return 0;
         // The engine turns the Lua function at stack position 2 into a number, and the listener
         // is given that number. The null test comes first so that no function is registered for a
         // listener that is gone.
         const int handler = engine::LuaEngine::defaultEngine()->addHandler(2);
         listener->registerCallBackEvent(handler, argInt(L, 3), argObject<Events::EVENTPARAM>(L, 4));
         return 0;
     }},
};

const Binding kEventInfoLuaFunctions[] = {
    {"create",
     {classTable},
     "#ferror in function 'EventInfoLua.create'.",
     [](lua_State* L) { return returnPlain(L, EventInfoLua::create(), "EventInfoLua"); }},
    {"getCallBackID",
     {self},
     "#ferror in function 'tolua_EventInfoLua_getCallBackID'.",
     [](lua_State* L) {
         auto* info = selfObject<EventInfoLua>(L);
         return returnNumber(L, info ? info->getCallBackID() : 0);
     }},
    {"getEVENTPARAM",
     {self, numberOrNone},
     "#ferror in function 'tolua_EventInfoLua_getEVENTPARAM'.",
     [](lua_State* L) {
         auto* info = selfObject<EventInfoLua>(L);
         if (!info)
             return 0;
         // info:getEVENTPARAM() and info:getEVENTPARAM(nil) both mean 1. The script receives a new
         // copy that Lua deletes, so setData on it does not alter the payload inside the info
         // object.
         const int k = lua_isnoneornil(L, 2) ? 1 : argInt(L, 2);
         return returnCollected(L, new Events::EVENTPARAM(info->getEVENTPARAM(k)), "EVENTPARAM");
     }},
};

} // namespace

// The payload is a plain struct without a reference count, hence a collector that deletes it and
// an empty base name.
void registerEventClasses(lua_State* L) {
    bindClass(L, "EVENTPARAM", "", engine::collectByDelete<Events::EVENTPARAM>, kEventParamFunctions);
}

void registerListenerClasses(lua_State* L) {
    bindClass(L, "CallBackEventLua", engine::luatype::Ref, engine::collectByRelease,
              kCallBackEventLuaFunctions);
    bindClass(L, "EventInfoLua", engine::luatype::Ref, engine::collectByRelease, kEventInfoLuaFunctions);
}

} // namespace luabind
