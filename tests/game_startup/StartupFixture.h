#pragma once
// The start-up scenes over the update road's test world (the game's folders,
// the loopback HTTP peer as update and web service, a signing key, the boxes
// recorded): the check scene's layout and the Lua engine start fresh each test.
#include <lua.hpp>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game_update/UpdateTestSupport.h"
#include "support/ImageFixtures.h"

namespace engine {
class Scene;
}
class CheckScene;

class StartupTest : public updatetest::UpdateTest {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    // A check scene for the step, running; null when the layout gave none.
    CheckScene* runCheckScene(int step);
    // The running scene's first child of that class, or null.
    template <class T> static T* running();
    // The loopback update service answers the address query with the
    // installed version: nothing to update.
    void answerNothingToUpdate();
    // A global of the Lua state as text ("<nil>" when not set).
    static std::string luaGlobal(const char* name);
    static std::string luaType(const char* name);
};

template <class T> T* StartupTest::running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Array* children = scene ? scene->getChildren() : nullptr;
    for (std::size_t i = 0; children && i < children->count(); ++i)
        if (auto* found = dynamic_cast<T*>(children->objectAtIndex(i)))
            return found;
    return nullptr;
}
