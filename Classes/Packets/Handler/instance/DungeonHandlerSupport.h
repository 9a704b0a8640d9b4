#pragma once
// What the handlers of the dungeon, gameplay, hook and tower messages share:
// the guarded body, the event raise and the two ways to the HUD.
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace Packets {
namespace dungeon {

// Runs the handler's body; an exception is reported with the message's
// source and answers 1.
template <class Body> int guarded(const char* source, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(source, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

inline void raise(int event, Events::EVENTPARAM* param = nullptr) {
    Events::EventInterface::ExecuteCallbackEvent(event, param);
}

// The HUD's controller of the running game scene; null when none runs.
inline UIMainLogic* sceneHud() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

// The HUD's controller when the HUD has been built (it outlives map
// changes); a message never builds one. Null, with a log line naming the
// message, otherwise.
inline UIMainLogic* existingHud(const char* message) {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    if (!logic)
        engine::log("%s dropped: no HUD", message);
    return logic;
}

} // namespace dungeon
} // namespace Packets
