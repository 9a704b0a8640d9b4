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

// The first argument must be the class table itself, so scripts write CustomCCBProxy:create() with
// a colon; with a dot the check fails.
int proxyCreate(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "CustomCCBProxy", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, "#ferror in function 'create'.", &err);
    engine::pushTracked(L, CustomCCBProxy::create(), "CustomCCBProxy");
    return 1;
}

// Reads a layout file through the proxy and hands the root back typed.
int proxyReadCCBFromFile(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "CustomCCBProxy", 0, &err) || !tolua_isstring(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 3, &err))
        return argError(L, "#ferror in function 'readCCBFromFile'.", &err);
    auto* proxy = static_cast<CustomCCBProxy*>(tolua_tousertype(L, 1, nullptr));
    // A nil proxy passes the type check, so it is caught here: no file is read and a null node is
    // pushed.
    engine::Node* node = proxy ? proxy->readCCBFromFile(tolua_tostring(L, 2, "")) : nullptr;
    engine::pushTracked(L, node, engine::luatype::Node);
    return 1;
}

int proxyGetNodeTypeName(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "CustomCCBProxy", 0, &err) ||
        !tolua_isusertype(L, 2, engine::luatype::Node, 0, &err) || !tolua_isnoobj(L, 3, &err))
        return argError(L, "#ferror in function 'getNodeTypeName'.", &err);
    auto* proxy = static_cast<CustomCCBProxy*>(tolua_tousertype(L, 1, nullptr));
    auto* node = static_cast<engine::Node*>(tolua_tousertype(L, 2, nullptr));
    // The node may be null, as nil passes the check, and goes to the proxy as it is. If no name
    // comes back the script gets no value, and lua_pushstring is not called.
    const char* name = proxy ? proxy->getNodeTypeName(node) : nullptr;
    if (!name)
        return 0;
    lua_pushstring(L, name);
    return 1;
}

// Wrong arguments end the call quietly with no result, whereas a nil sprite raises an error.
// Otherwise the script gets the engine's success flag as a boolean.
int spriteInitWithSpriteFrameName(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, engine::luatype::Sprite, 0, &err) || !tolua_isstring(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 3, &err))
        return 0;
    auto* sprite = static_cast<engine::Sprite*>(tolua_tousertype(L, 1, nullptr));
    // tolua_error does not return, so the sprite is known to be non-null in the call below.
    if (!sprite)
        tolua_error(L, "invalid 'self' in function 'initWithSpriteFrameName'", nullptr);
    lua_pushboolean(L, sprite->initWithSpriteFrameName(tolua_tostring(L, 2, "")));
    return 1;
}

int scrollViewCreate(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, engine::luatype::ScrollView, 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, "#ferror in function 'create'.", &err);
    engine::pushPlain(L, engine::ScrollView::create(), engine::luatype::ScrollView);
    return 1;
}

// Despite its name, a second call does not give a second controller: it asks the HUD layer again
// and passes on whatever that layer holds at the moment.
int uiMainLogicCreate(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "UIMainLogic", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, "#ferror in function 'UIMainLogic.create'.", &err);
    // The HUD layer's own controller; nothing is created here.
    engine::pushPlain(L, UIMain_0316::getInstance()->getUIMainLogic(), "UIMainLogic");
    return 1;
}

} // namespace

// The class has to be registered before tolua_beginmodule, which looks its table up by name in the
// module that is open. Each begin needs its end, or later registrations would land inside this
// class.
void registerProxyClass(lua_State* L) {
    engine::registerClass(L, "CustomCCBProxy", engine::luatype::LayoutProxy, engine::collectByRelease);
    tolua_beginmodule(L, "CustomCCBProxy");
    tolua_function(L, "create", proxyCreate);
    tolua_function(L, "readCCBFromFile", proxyReadCCBFromFile);
    tolua_function(L, "getNodeTypeName", proxyGetNodeTypeName);
    tolua_endmodule(L);
}

// Both classes belong to the engine. The bases named here should agree with the engine's own
// hierarchy, because type checks follow them, for instance when a ScrollView is passed where a
// Layer is wanted.
void registerEngineAdditions(lua_State* L) {
    engine::registerClass(L, engine::luatype::Sprite, engine::luatype::NodeRGBA, engine::collectByRelease);
    tolua_beginmodule(L, engine::luatype::Sprite);
    tolua_function(L, "initWithSpriteFrameName", spriteInitWithSpriteFrameName);
    tolua_endmodule(L);

    engine::registerClass(L, engine::luatype::ScrollView, engine::luatype::Layer, engine::collectByRelease);
    tolua_beginmodule(L, engine::luatype::ScrollView);
    tolua_function(L, "create", scrollViewCreate);
    tolua_endmodule(L);
}

// Called twice by LuaManager: with false it registers the class alone, and with true it registers
// the class again and then adds the functions.
void registerUIMainLogic(lua_State* L, bool withFunctions) {
    engine::registerClass(L, "UIMainLogic", engine::luatype::Ref, engine::collectByRelease);
    if (!withFunctions)
        return;
    tolua_beginmodule(L, "UIMainLogic");
    tolua_function(L, "create", uiMainLogicCreate);
    tolua_endmodule(L);
    // That function opens the class module itself, so it runs after tolua_endmodule. Inside the
    // open module it would look for "UIMainLogic" within the class table instead of the global
    // one.
    registerUIMainLogicFunctions(L);
}

} // namespace luabind
