#pragma once
// Shared pieces of the program's Lua bindings.
//
// Every bound function is one row of its class's table: the Lua name, what it
// examines at each argument position, the error text it raises when an
// argument does not match, and the native call that runs once they all do.
// One checker reads the rows, so every function checks the same way and a new
// function is one more row.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <lua.hpp>
#include <tolua++.h>

#include "engine/script/LuaPush.h"

namespace luabind {

// Lua number to int by truncation, wrapping like the 32-bit conversion the
// scripts were written against; NaN and infinities give 0 instead of
// undefined behaviour.
inline int32_t toInt(double value) {
    if (!std::isfinite(value))
        return 0;
    if (value >= 9.2e18 || value <= -9.2e18)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(value)));
}

// Argument readers for native calls; the row's checks have already run.
inline int32_t argInt(lua_State* L, int index) {
    return toInt(lua_tonumber(L, index));
}
inline float argFloat(lua_State* L, int index) {
    return static_cast<float>(lua_tonumber(L, index));
}
inline bool argFlag(lua_State* L, int index) {
    return tolua_toboolean(L, index, 0) != 0;
}
inline const char* argText(lua_State* L, int index) {
    return tolua_tostring(L, index, "");
}
template <class T> T* argObject(lua_State* L, int index) {
    return static_cast<T*>(tolua_tousertype(L, index, nullptr));
}
// The object an object function is called on (null for a stale value).
template <class T> T* selfObject(lua_State* L) {
    return argObject<T>(L, 1);
}

// A native call's one result; each returns the number of results.
inline int returnNumber(lua_State* L, double value) {
    lua_pushnumber(L, value);
    return 1;
}
inline int returnFlag(lua_State* L, bool value) {
    lua_pushboolean(L, value);
    return 1;
}
inline int returnText(lua_State* L, const std::string& text) {
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}
// An object, pushed in one of the three ways objects reach Lua
// (engine/script/LuaPush.h).
template <class T> int returnTracked(lua_State* L, T* object, const char* type) {
    engine::pushTracked(L, object, type);
    return 1;
}
template <class T> int returnPlain(lua_State* L, T* object, const char* type) {
    engine::pushPlain(L, object, type);
    return 1;
}
template <class T> int returnCollected(lua_State* L, T* object, const char* type) {
    engine::pushCollected(L, object, type);
    return 1;
}

// Raises the binding's argument error; never returns.
inline int argError(lua_State* L, const char* text, tolua_Error* err) {
    tolua_error(L, text, err);
    return 0;
}

// What a function examines at one argument position, each with the tolua++
// check of that kind (tolua_isnumber, tolua_isstring, ...).
struct Arg {
    enum Kind : uint8_t {
        End,          // no argument here (tolua_isnoobj)
        Number,       // tolua_isnumber
        NumberOrNone, // tolua_isnumber with a default: may also be left out
        Text,         // tolua_isstring
        Flag,         // tolua_isboolean
        Function,     // a Lua function
        Object,       // tolua_isusertype of `type`
        ObjectNotNil, // the same, refusing nil (tolua_isvaluenil)
        Self,         // tolua_isusertype of the bound class (object functions)
        Class,        // tolua_isusertable of the bound class (class functions)
        Any,          // read by the function but not examined
        Rest,         // this and later arguments are not examined
    };
    Kind kind = End;
    const char* type = nullptr; // Object and ObjectNotNil
    bool orNil = false;         // also matches when absent or nil
};

constexpr Arg number{Arg::Number};
constexpr Arg numberOrNone{Arg::NumberOrNone};
constexpr Arg text{Arg::Text};
constexpr Arg flag{Arg::Flag};
constexpr Arg function{Arg::Function};
constexpr Arg self{Arg::Self};
constexpr Arg classTable{Arg::Class};
constexpr Arg any{Arg::Any};
constexpr Arg rest{Arg::Rest};
constexpr Arg object(const char* type) {
    return Arg{Arg::Object, type};
}
constexpr Arg objectNotNil(const char* type) {
    return Arg{Arg::ObjectNotNil, type};
}
constexpr Arg optional(Arg arg) {
    arg.orNil = true;
    return arg;
}

// Positions a row can describe; the one after the last described position is
// checked to be empty unless the row ends with `rest`.
constexpr int kMaxArgs = 8;

// One bound function.
struct Binding {
    const char* name;
    Arg args[kMaxArgs];
    // Raised through tolua_error when an argument does not match (a text that
    // starts with "#f" gets the argument's position and types appended);
    // nullptr: a mismatch returns no value and raises nothing.
    const char* error;
    lua_CFunction call;
};

// Installs one row in the module or class table open on the stack. `type` is
// the class that Self and Class positions name ("" for global functions).
// A call checks the row's positions in order and raises for the first that
// does not match, except that a Function position is checked before all the
// others.
void bindFunction(lua_State* L, const char* type, const Binding& row);

template <std::size_t N> void bindFunctions(lua_State* L, const char* type, const Binding (&rows)[N]) {
    for (const Binding& row : rows)
        bindFunction(L, type, row);
}

// Declares a class (engine::registerClass) and installs its table in it.
void bindClass(lua_State* L, const char* name, const char* base, lua_CFunction collector, const Binding* rows,
               std::size_t count);
template <std::size_t N>
void bindClass(lua_State* L, const char* name, const char* base, lua_CFunction collector,
               const Binding (&rows)[N]) {
    bindClass(L, name, base, collector, rows, N);
}

// Copies of points and sizes handed to and taken from scripts.
constexpr const char* kPointType = "Point";
constexpr const char* kSizeType = "Size";

// The callback-event constants, the scroll directions.
void registerEventConstants(lua_State* L);

// Steps of toluaCocos2dOpen, each in the module open on the stack.
void registerGlobalFunctions(lua_State* L);
void registerStreamClasses(lua_State* L);
void registerEventClasses(lua_State* L);
void registerListenerClasses(lua_State* L);
void registerProxyClass(lua_State* L);
void registerEngineAdditions(lua_State* L);
void registerUIMainLogic(lua_State* L, bool withFunctions);
void registerGeometryTypes(lua_State* L);
void registerLabelLink(lua_State* L);
void registerBaseLayer(lua_State* L);
void registerCustomTime(lua_State* L);
void registerControlButton(lua_State* L);
void registerEffectEquipColor(lua_State* L);
void registerCustomScrollView(lua_State* L);

} // namespace luabind
