/*
 * Takes the demon pot skill value from the server's reply into the player's attributes, then lets
 * the skill window update itself from there. The attribute is written first and does not depend on
 * the UI, so the value is kept even when no game scene, HUD or skill window exists.
 */
#include "Packets/Handler/RefiningMonsterPot/TOC/GCRefiningMonsterpotSkillPacketHandler.h"

#include "Packets/RefiningMonsterPot/TOC/GCRefiningMonsterpotSkillPacket.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/skill0327/UISkillLogic.h"

namespace Packets {

int GCRefiningMonsterpotSkillPacketHandler::ExecuteHandler(GCRefiningMonsterpotSkillPacket* packet) {
    try {
        if (PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute())
            attributes->m_nDemonPotSkill = packet->m_nValue;
        GameScene* scene = GameScene::getRunningGameScene();
        UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr;
        // The cast gives null when the slot is empty or holds another kind of logic, and the
        // update is then skipped.
        if (auto* skills =
                hud ? dynamic_cast<UISkillLogic*>(hud->getUILogic(UISkillLogic::UILOGIC_SLOT)) : nullptr)
            skills->updateMonpotSkillMid3();
    } catch (...) {
        MyAssert(GCRefiningMonsterpotSkillPacket::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
