#include "engine/script/LuaTypes.h"

#include <lua.hpp>
#include <tolua++.h>

#include <cstdio>

#include "engine/base/Ref.h"
#include "engine/script/LuaEngine.h"

namespace engine {

const LuaTypeInfo kEngineLuaTypes[] = {
    {luatype::Ref, ""},
    {luatype::Node, luatype::Ref},
    {luatype::NodeRGBA, luatype::Node},
    {luatype::Layer, luatype::Node},
    {luatype::LayerRGBA, luatype::Layer},
    {luatype::ColourLayer, luatype::Layer},
    {luatype::GradientLayer, luatype::ColourLayer},
    {luatype::Scene, luatype::Node},
    {luatype::Sprite, luatype::NodeRGBA},
    {luatype::LabelTTF, luatype::Sprite},
    {luatype::LabelBMFont, luatype::NodeRGBA},
    {luatype::NineSliceSprite, luatype::NodeRGBA},
    {luatype::Menu, luatype::LayerRGBA},
    {luatype::MenuItem, luatype::NodeRGBA},
    {luatype::MenuItemLabel, luatype::MenuItem},
    {luatype::MenuItemAtlasFont, luatype::MenuItemLabel},
    {luatype::MenuItemFont, luatype::MenuItemLabel},
    {luatype::MenuItemSprite, luatype::MenuItem},
    {luatype::MenuItemImage, luatype::MenuItemSprite},
    {luatype::MenuItemToggle, luatype::MenuItem},
    {luatype::Control, luatype::LayerRGBA},
    {luatype::ControlButton, luatype::Control},
    {luatype::ScrollView, luatype::Layer},
    {luatype::String, luatype::Ref},
    {luatype::ParticleSystem, luatype::Node},
    {luatype::ParticleSystemQuad, luatype::ParticleSystem},
    {luatype::LayoutProxy, luatype::Layer},
};
const std::size_t kEngineLuaTypeCount = sizeof(kEngineLuaTypes) / sizeof(kEngineLuaTypes[0]);

const LuaConstant kScrollViewConstants[] = {
    {"ScrollViewDirectionNone", -1},
    {"ScrollViewDirectionHorizontal", 0},
    {"ScrollViewDirectionVertical", 1},
    {"ScrollViewDirectionBoth", 2},
};
const std::size_t kScrollViewConstantCount = sizeof(kScrollViewConstants) / sizeof(kScrollViewConstants[0]);

void registerClass(lua_State* L, const char* name, const char* base, lua_CFunction collector) {
    tolua_usertype(L, name);
    tolua_cclass(L, name, name, base ? base : "", collector);
}

void registerConstants(lua_State* L, const LuaConstant* constants, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        tolua_constant(L, constants[i].name, constants[i].value);
}

int collectByRelease(lua_State* L) {
    if (Ref* ref = static_cast<Ref*>(tolua_tousertype(L, 1, nullptr)))
        ref->release();
    return 0;
}

namespace {

// The reference counting every engine object offers scripts.
int scriptRefCall(lua_State* L, const char* function, bool retain, bool autorelease) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, luatype::Ref, 0, &err) || !tolua_isnoobj(L, 2, &err)) {
        // The error leaves this frame at once: nothing here needs a destructor.
        char text[64];
        std::snprintf(text, sizeof text, "#ferror in function '%s'.", function);
        tolua_error(L, text, &err);
        return 0;
    }
    LuaEngine* engine = LuaEngine::defaultEngine();
    Ref* ref = engine->objectAt(L, 1);
    if (!ref)
        return luaL_error(L, "invalid 'self' in function '%s': the object is gone", function);
    if (retain)
        engine->retainForScript(ref);
    else if (!engine->releaseForScript(ref, autorelease))
        return luaL_error(L, "%s: the script holds no reference to this object (retain it first)", function);
    return 0;
}

int refRetain(lua_State* L) {
    return scriptRefCall(L, "retain", true, false);
}
int refRelease(lua_State* L) {
    return scriptRefCall(L, "release", false, false);
}
int refAutorelease(lua_State* L) {
    return scriptRefCall(L, "autorelease", false, true);
}

} // namespace

void registerEngineTypes(lua_State* L) {
    tolua_open(L);
    for (std::size_t i = 0; i < kEngineLuaTypeCount; ++i)
        tolua_usertype(L, kEngineLuaTypes[i].name);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    for (std::size_t i = 0; i < kEngineLuaTypeCount; ++i)
        tolua_cclass(L, kEngineLuaTypes[i].name, kEngineLuaTypes[i].name, kEngineLuaTypes[i].base,
                     collectByRelease);
    // Every engine class derives from Ref in Lua too, so all of them have these.
    tolua_beginmodule(L, luatype::Ref);
    tolua_function(L, "retain", refRetain);
    tolua_function(L, "release", refRelease);
    tolua_function(L, "autorelease", refAutorelease);
    tolua_endmodule(L);
    registerConstants(L, kScrollViewConstants, kScrollViewConstantCount);
    tolua_endmodule(L);
}

} // namespace engine
