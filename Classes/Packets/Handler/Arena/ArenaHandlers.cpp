/*
 * Handles the two arena messages that need work of their own: the shop list refills DataManager's
 * rows, and the fight's answer goes straight to the HUD without being stored.
 */
#include "Packets/Handler/Arena/ArenaHandlers.h"

#include "Packets/Arena/ArenaAnswers.h"
#include "Packets/Handler/HandlerGuard.h"
#include "data/DataManager.h"
#include "data/arena/ShengWangData.h"
#include "engine/base/Array.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

int GCJJCShengWangListHandler_53252::ExecuteHandler(GCJJCShengWangList* packet) {
    return guardedHandler(packet, [packet] {
        engine::Array* rows = DataManager::getInstance()->getShengWangShopDatas();
        if (!rows)
            return;
        // The old rows go first, so an empty message leaves an empty shop.
        rows->removeAllObjects();
        for (const CShengwangRow& row : packet->m_rows.m_list) {
            ShengWangData* data = ShengWangData::create();
            // A row that can't be created is left out and the rest still go in.
            if (!data)
                continue;
            data->m_nShopValue1 = row.m_nValue1;
            data->m_nShopID = row.m_nModelID;
            data->m_nShopValue2 = row.m_nValue2;
            // The price ends up in m_nShopValue3, which its name doesn't show.
            data->m_nShopValue3 = row.m_nPrice;
            rows->addObject(data);
        }
    });
}

int GCJJCRequestFightHandler_85718::ExecuteHandler(GCJJCRequestFight* packet) {
    return guardedHandler(packet, [packet] {
        // Done before the HUD is looked up, so the guide duel ends even when no scene is running
        // and no result can be shown.
        DataManager::getInstance()->setDuelGuide(false);
        GameScene* scene = GameScene::getRunningGameScene();
        UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr;
        if (!hud)
            return;
        hud->showJJCResult(packet->m_nWin != 0, packet->m_nReward1, packet->m_nReward2, packet->m_nReward3,
                           packet->m_nValue4, packet->m_nChestItemID, packet->m_strText, packet->m_nRank);
    });
}

} // namespace Packets
