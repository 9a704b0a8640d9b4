// The layout proxy, the two functions added to engine classes and the HUD
// controller.
#include "common/Lua/CustomCCBProxy.h"
#include "common/Lua/LuaBindingSupport.h"
#include "engine/graphics/Sprite.h"
#include "engine/script/LuaPush.h"
#include "engine/script/LuaTypes.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace luabind {
namespace {

// Opens layout files, sprite frames, scroll views and the HUD controller to scripts. Each table
// holds the functions of one class, and the register functions below bind it under the class name
// together with a parent class. The class table or the object itself is argument 1, so a
// function's own arguments begin at 2. Scripts create a proxy, read a layout through it and can
// then ask it for the type name of a node.
constexpr const char* kCreateError = "#ferror in function 'create'.";

const Binding kProxyFunctions[] = {
    {"create",
     {classTable},
     kCreateError,
     [](lua_State* L) { return returnTracked(L, CustomCCBProxy::create(), "CustomCCBProxy"); }},
    // Reads a layout file through the proxy and hands the root back typed.
    {"readCCBFromFile",
     {self, text},
     "#ferror in function 'readCCBFromFile'.",
     [](lua_State* L) {
         // A null proxy leads to a null node, which takes the same return path as a layout that
         // could not be read.
         auto* proxy = selfObject<CustomCCBProxy>(L);
         engine::Node* node = proxy ? proxy->readCCBFromFile(argText(L, 2)) : nullptr;
         return returnTracked(L, node, engine::luatype::Node);
     }},
    {"getNodeTypeName",
     {self, object(engine::luatype::Node)},
     "#ferror in function 'getNodeTypeName'.",
     [](lua_State* L) {
         auto* proxy = selfObject<CustomCCBProxy>(L);
         const char* name = proxy ? proxy->getNodeTypeName(argObject<engine::Node>(L, 2)) : nullptr;
         // With no name, zero results are returned, so the script sees nil when it assigns the
         // result. Otherwise lua_pushstring makes Lua's own copy, and the C string need not
         // outlive the call.
         if (!name)
             return 0;
         lua_pushstring(L, name);
         return 1;
     }},
};

const Binding kSpriteFunctions[] = {
    {"initWithSpriteFrameName",
     {self, text},
     nullptr,
     [](lua_State* L) {
         auto* sprite = selfObject<engine::Sprite>(L);
         // tolua_error raises a Lua error and does not come back, so the call below is reached
         // only with a sprite.
         if (!sprite)
             tolua_error(L, "invalid 'self' in function 'initWithSpriteFrameName'", nullptr);
         // The script receives the sprite's own success flag and can react to a frame that did not
         // load.
         return returnFlag(L, sprite->initWithSpriteFrameName(argText(L, 2)));
     }},
};

const Binding kScrollViewFunctions[] = {
    {"create",
     {classTable},
     kCreateError,
     [](lua_State* L) { return returnPlain(L, engine::ScrollView::create(), engine::luatype::ScrollView); }},
};

const Binding kUIMainLogicFunctions[] = {
    {"create",
     {classTable},
     "#ferror in function 'UIMainLogic.create'.",
     [](lua_State* L) {
         // The HUD layer's own controller; nothing is created here (nil
         // while the HUD's layout cannot be read).
         UIMain_0316* hud = UIMain_0316::getInstance();
         return returnPlain(L, hud ? hud->getUIMainLogic() : nullptr, "UIMainLogic");
     }},
    {"setIsActivityBtnParticleShow",
     {self, flag, number},
     "#ferror in function 'UIMainLogic.tolua_UIMainLogic_setIsActivityBtnParticleShow'.",
     [](lua_State* L) {
         // The script name and the method name differ: this forwards to isShowActivityPar. Without
         // a controller the call does nothing.
         if (UIMainLogic* logic = selfObject<UIMainLogic>(L))
             logic->isShowActivityPar(argFlag(L, 2), argInt(L, 3));
         return 0;
     }},
};

} // namespace

// Naming LayoutProxy as the parent lets scripts use its functions on a CustomCCBProxy as well.
void registerProxyClass(lua_State* L) {
    bindClass(L, "CustomCCBProxy", engine::luatype::LayoutProxy, engine::collectByRelease, kProxyFunctions);
}

// Adds one function each to two engine classes. The names and parents given here are the engine's
// own, so scripts find the additions on the classes they already use.
void registerEngineAdditions(lua_State* L) {
    bindClass(L, engine::luatype::Sprite, engine::luatype::NodeRGBA, engine::collectByRelease,
              kSpriteFunctions);
    bindClass(L, engine::luatype::ScrollView, engine::luatype::Layer, engine::collectByRelease,
              kScrollViewFunctions);
}

// With withFunctions false only the type is registered: a controller can still be handed to
// scripts under its class name, but create and setIsActivityBtnParticleShow are not bound. The
// parent and the collector are the same in both cases, so the choice affects nothing but the
// functions.
void registerUIMainLogic(lua_State* L, bool withFunctions) {
    if (withFunctions)
        bindClass(L, "UIMainLogic", engine::luatype::Ref, engine::collectByRelease, kUIMainLogicFunctions);
    else
        engine::registerClass(L, "UIMainLogic", engine::luatype::Ref, engine::collectByRelease);
}

} // namespace luabind
