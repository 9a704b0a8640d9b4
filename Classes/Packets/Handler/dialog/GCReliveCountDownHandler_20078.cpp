// The server's revival count-down: shown over the dead figure and, for the
// own player, the end of the death prompt.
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
        // The own player for its id, else the other player of that id.
        Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID);
        // The duel scene shows no count-down and keeps its own prompt time.
        const bool duel = DataManager::getInstance()->currentSceneId == GameScene::kPromptlessDeathScene;
        if (player && !duel)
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
