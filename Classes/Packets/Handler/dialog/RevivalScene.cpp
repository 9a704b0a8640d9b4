/*
 * Recognises the own player and ends that player's revival prompt.
 */
#include "Packets/Handler/dialog/RevivalScene.h"

#include "data/DataManager.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

bool isOwnPlayer(const Player* player) {
    // The null test comes first, or a missing player would equal a missing own player.
    return player && player == FightManager::getInstance()->getCurrentPlayer();
}

void closeOwnRevivalPrompt(GameScene* scene) {
    UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr;
    // Without a HUD the scene's prompt time is left alone too.
    if (!hud)
        return;
    if (DataManager::getInstance()->currentSceneId != GameScene::kPromptlessDeathScene)
        scene->setPromptForDeathTime(-1.0f);
    hud->hidUIReborn();
}

} // namespace Packets
