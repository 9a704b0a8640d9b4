/*
 * Raises by one the stored grade of the player a packet names, and for the current player also
 * refreshes the monster names, the HUD and the guide. The packet supplies only the player id: the
 * new grade is counted up here, not received. The grade changes before the events and refreshes
 * that follow it, and the guide steps come last.
 */
#include "Packets/Handler/scene/GCPlayerUpdateHandler.h"

#include "Packets/scene/GCPlayerUpdate.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace Packets {

namespace {
constexpr int kGrowthPrompt = 257;
constexpr int kGradeUpdated = 239;
constexpr int kInstance2Level = 30;
constexpr int kInstance3Level = 50;

// The guide opens the second and third instance systems at their levels,
// while the new-player guide is on.
void openGuideSteps() {
    DataManager* state = DataManager::getInstance();
    PlayerBaseAttribute* attributes = state->getPlayerBaseAttribute();
    if (state->guideOff || !attributes)
        return;
    // The level is read from the attribute record, not from the grade ExecuteHandler has just
    // raised, and must match exactly: 30 opens the second system, 31 opens nothing, 50 opens the
    // third.
    if (attributes->m_nLevel == kInstance2Level)
        UIGuideLogic::getInstance()->openInstance2System();
    else if (attributes->m_nLevel == kInstance3Level)
        UIGuideLogic::getInstance()->openInstance3System();
}
} // namespace

int GCPlayerUpdateHandler::ExecuteHandler(GCPlayerUpdate* packet) {
    try {
        FightManager* registry = FightManager::getInstance();
        Player* player = registry->getCurrentPlayer(packet->m_nPlayerID);
        if (!player)
            return 0;
        player->isUpGrade();
        if (player == registry->getCurrentPlayer()) {
            Utils::gameUpgrade();
            player->setGrade(player->getGrade() + 1);
            // Tested on the grade already raised: going from 9 to 10 prompts, going from 10 to 11
            // does not.
            if (player->getGrade() % 5 == 0)
                Events::EventInterface::ExecuteCallbackEvent(kGrowthPrompt);
            registry->refreshMonsterName();
            UIMain_0316* hud = UIMain_0316::getExistingInstance();
            // With no HUD, or one without its logic, only these two refreshes are skipped; the
            // event and the guide steps still run.
            if (UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr) {
                logic->refreshUIAttribute();
                logic->refreshPlayerHead();
            }
            Events::EventInterface::ExecuteCallbackEvent(kGradeUpdated);
            openGuideSteps();
        } else {
            player->setGrade(player->getGrade() + 1);
        }
    } catch (...) {
        MyAssert(GCPlayerUpdate::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
