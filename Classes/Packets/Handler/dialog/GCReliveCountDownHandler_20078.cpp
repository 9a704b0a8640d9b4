// The revival countdown; its handler class lies with the revival windows.
#include "Packets/Handler/dialog/GCReliveCountDownHandler_20078.h"

#include "Packets/Handler/dialog/RevivalScene.h"
#include "Packets/dialog/GCReliveCountDown.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

int GCReliveCountDownHandler_20078::ExecuteHandler(GCReliveCountDown* packet) {
    try {
        Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID);
        if (player && DataManager::getInstance()->currentSceneId != GameScene::kPromptlessDeathScene)
            player->setCountDown(packet->m_nSeconds);
        if (isOwnPlayer(player))
            closeOwnRevivalPrompt(GameScene::getRunningGameScene());
    } catch (...) {
        MyAssert(GCReliveCountDown::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
