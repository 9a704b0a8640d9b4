#pragma once
// Shared pieces of the program's Lua bindings.
#include <cmath>
#include <cstdint>

#include <lua.hpp>
#include <tolua++.h>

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

inline int32_t argInt(lua_State* L, int index) {
    return toInt(lua_tonumber(L, index));
}

// Raises the binding's argument error; never returns.
inline int argError(lua_State* L, const char* text, tolua_Error* err) {
    tolua_error(L, text, err);
    return 0;
}

// The tables of functions each registration step installs.
struct Function {
    const char* name;
    lua_CFunction fn;
};

template <std::size_t N> void registerFunctions(lua_State* L, const Function (&functions)[N]) {
    for (const Function& f : functions)
        tolua_function(L, f.name, f.fn);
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
void registerUIMainLogicFunctions(lua_State* L);

} // namespace luabind
