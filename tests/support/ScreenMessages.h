#pragma once
// What the running game scene has queued to show over the map: its floating
// screen messages or its special notices (empty without a game scene).
#include <vector>

#include "data/msg/MsgData.h"
#include "engine/base/Array.h"
#include "manager/scene/game/GameScene.h"

namespace testsupport {

inline std::vector<MsgData*> screenMessages(bool special = false) {
    std::vector<MsgData*> out;
    GameScene* scene = GameScene::getRunningGameScene();
    engine::Array* queue = !scene    ? nullptr
                           : special ? scene->getSpecialMessageQueue()
                                     : scene->getMessageQueue();
    if (queue)
        for (unsigned int i = 0; i < queue->count(); ++i)
            if (auto* data = dynamic_cast<MsgData*>(queue->objectAtIndex(i)))
                out.push_back(data);
    return out;
}

} // namespace testsupport
