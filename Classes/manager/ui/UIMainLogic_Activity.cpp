// The activity window the main script builds: the HUD layer goes to the
// script as a typed object, and what comes back is taken only when it is a
// live window. Every call leaves the Lua stack as it found it.
#include <lua.hpp>

#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaPush.h"
#include "manager/CoverManager.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainClosingSets.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

constexpr const char* kActivityIconSheet = "images/effect/comm/activityIcon.plist";

// Whether the script defines the global as a function; a missing one is logged.
bool scriptFunction(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    const bool function = lua_isfunction(L, -1);
    lua_pop(L, 1);
    if (!function)
        engine::log("The main script has no function %s", name);
    return function;
}

// Calls the global with the values pushed by `push` and one result; the
// engine object the result holds, or null.
template <class Push> engine::Ref* callForObject(const char* name, int nargs, Push push) {
    engine::LuaEngine* lua = engine::LuaEngine::defaultEngine();
    lua_State* L = lua->state();
    const int top = lua_gettop(L);
    engine::Ref* result = nullptr;
    if (scriptFunction(L, name)) {
        push(L);
        if (lua->callGlobal(name, nargs, 1))
            result = lua->objectAt(L, -1);
    }
    lua_settop(L, top);
    return result;
}

} // namespace

UIBaseLayer* UIMainLogic::createActivityLayer() {
    UIBaseLayer* hudLayer = m_pUIMain;
    auto* layer = dynamic_cast<UIBaseLayer*>(callForObject(
        "CreateUIActivity", 1, [hudLayer](lua_State* L) { engine::pushPlain(L, hudLayer, "UIBaseLayer"); }));
    if (layer)
        layer->setIsClickAndVisible(true, true);
    return layer;
}

void UIMainLogic::initActivityLayer() {
    if (!m_pUIActivity) {
        setUIActivity(createActivityLayer());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kActivityIconSheet);
    }
    if (!m_pUIActivity)
        return;
    m_pUIActivity->setIsClickAndVisible(true, true);
    m_pUIActivity->centerToParentWindow();
    CoverManager::setCoverVisible(m_pUIActivity.get(), true);
    m_pUIActivity->setIsClickAndVisible(true, true);
    engine::LuaEngine* lua = engine::LuaEngine::defaultEngine();
    lua_State* L = lua->state();
    const int top = lua_gettop(L);
    if (scriptFunction(L, "RefreshUIActivity"))
        lua->callGlobal("RefreshUIActivity", 0, 0);
    lua_settop(L, top);
}

engine::Node* UIMainLogic::getActivityChongZhiBtn() {
    return dynamic_cast<engine::Node*>(callForObject("getUIACtivityChongZhiBtn", 0, [](lua_State*) {}));
}

void UIMainLogic::closeStopActionHandler() {
    runUIMainClosingSet(*this, "closeStopActionHandler");
}
