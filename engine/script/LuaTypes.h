#pragma once
// Lua type names of the engine's classes, their inheritance, and helpers for
// bindings that register classes with tolua++.
#include <cstddef>

#include <lua.hpp>
#include <tolua++.h>

namespace engine {

namespace luatype {
constexpr const char* Ref = "Ref";
constexpr const char* Node = "Node";
constexpr const char* NodeRGBA = "NodeRGBA";
constexpr const char* Layer = "Layer";
constexpr const char* LayerRGBA = "LayerRGBA";
constexpr const char* ColourLayer = "ColourLayer";
constexpr const char* GradientLayer = "GradientLayer";
constexpr const char* Scene = "Scene";
constexpr const char* Sprite = "Sprite";
constexpr const char* LabelTTF = "LabelTTF";
constexpr const char* LabelBMFont = "LabelBMFont";
constexpr const char* NineSliceSprite = "NineSliceSprite";
constexpr const char* Menu = "Menu";
constexpr const char* MenuItem = "MenuItem";
constexpr const char* MenuItemLabel = "MenuItemLabel";
constexpr const char* MenuItemAtlasFont = "MenuItemAtlasFont";
constexpr const char* MenuItemFont = "MenuItemFont";
constexpr const char* MenuItemSprite = "MenuItemSprite";
constexpr const char* MenuItemImage = "MenuItemImage";
constexpr const char* MenuItemToggle = "MenuItemToggle";
constexpr const char* Control = "Control";
constexpr const char* ControlButton = "ControlButton";
constexpr const char* ScrollView = "ScrollView";
constexpr const char* String = "String";
constexpr const char* ParticleSystem = "ParticleSystem";
constexpr const char* ParticleSystemQuad = "ParticleSystemQuad";
constexpr const char* LayoutProxy = "LayoutProxy";
} // namespace luatype

struct LuaTypeInfo {
    const char* name;
    const char* base; // "" for none
};

// Every engine class scripts may see, bases before derived classes. The
// classes' own functions are added by their bindings later.
extern const LuaTypeInfo kEngineLuaTypes[];
extern const std::size_t kEngineLuaTypeCount;

struct LuaConstant {
    const char* name;
    double value;
};

// Scroll directions as scripts name them.
extern const LuaConstant kScrollViewConstants[];
extern const std::size_t kScrollViewConstantCount;

// Opens the tolua++ run time (once per state) and declares every engine type
// with its base in the global module, with the scroll-view constants.
void registerEngineTypes(lua_State* L);

// Declares `name` and registers it as a class of the module open on the stack
// (the global one inside tolua_module(L, NULL, 0) / tolua_beginmodule(L, NULL)).
// `collector` runs when a value registered for collection is collected.
void registerClass(lua_State* L, const char* name, const char* base, lua_CFunction collector);

// Registers constants in the module open on the stack.
void registerConstants(lua_State* L, const LuaConstant* constants, std::size_t count);

// Collector for engine classes: the collected value gives up its reference.
// Engine classes derive from Ref alone, so their address is that of the Ref.
int collectByRelease(lua_State* L);

// Collector for plain C++ classes.
template <class T> int collectByDelete(lua_State* L);

} // namespace engine

template <class T> int engine::collectByDelete(lua_State* L) {
    delete static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    return 0;
}
