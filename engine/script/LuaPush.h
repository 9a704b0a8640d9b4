#pragma once
// The three ways a native object reaches Lua.
#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/script/LuaEngine.h"

namespace engine {

// Tracked: while any Lua value refers to the object Lua holds one reference to
// it, released when those values are collected. Should the object die anyway,
// its Lua values stop pointing at it.
template <class T> void pushTracked(lua_State* L, T* object, const char* type) {
    static_assert(std::is_base_of<Ref, T>::value, "tracked objects are reference counted");
    LuaEngine::defaultEngine()->pushRef(L, object, object, type, LuaEngine::Hold::Tracked);
}

// Plain: no ownership. Engine objects are still invalidated when they die, so
// a stale Lua value reads as a null object rather than freed memory.
template <class T> void pushPlain(lua_State* L, T* object, const char* type) {
    if constexpr (std::is_base_of<Ref, T>::value)
        LuaEngine::defaultEngine()->pushRef(L, object, object, type, LuaEngine::Hold::Plain);
    else
        LuaEngine::pushPointer(L, const_cast<std::remove_const_t<T>*>(object), type);
}

// Collected: Lua's collector deletes the object. A reference-counted object
// hands the caller's reference to Lua instead, so it goes when Lua lets go and
// nothing else holds it.
template <class T> void pushCollected(lua_State* L, T* object, const char* type) {
    if constexpr (std::is_base_of<Ref, T>::value) {
        LuaEngine::defaultEngine()->pushRef(L, object, object, type, LuaEngine::Hold::Tracked);
        if (object)
            object->release();
    } else {
        if (!LuaEngine::pushPointer(L, object, type)) {
            delete object;
            return;
        }
        LuaEngine::own(L, -1, object, [](void* p) { delete static_cast<T*>(p); });
    }
}

} // namespace engine
