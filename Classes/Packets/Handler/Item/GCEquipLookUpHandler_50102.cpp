#include "Packets/Handler/Item/GCEquipLookUpHandler_50102.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCEquipLookUp.h"
#include "common/utils/MyAssert.h"
#include "engine/base/RefPtr.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

namespace {
// The own piece worn at 15 is asked for, and answered, as 16.
constexpr int kAskedJadePosition = 16;
constexpr int kJadePosition = 15;
} // namespace

int GCEquipLookUpHandler_50102::ExecuteHandler(GCEquipLookUp* packet) {
    try {
        // Only the game scene's windows ask; a late answer has nobody left.
        if (!GameScene::getRunningGameScene())
            return 0;
        engine::RefPtr<EquipDynamicInfo> info(EquipDynamicInfo::create());
        if (!info)
            return 1;
        *info = packet->m_info;
        Player* player = FightManager::getInstance()->getCurrentPlayer();
        if (!player) {
            // The answer still reaches its requester; only the own store waits.
            MyAssert(GCEquipLookUp::SOURCE_PATH, __LINE__, "ExecuteHandler", "pPlayer", "%s", "");
        } else if (info->ownerId == player->getID()) {
            if (info->position == kAskedJadePosition)
                info->position = kJadePosition;
            if (GoodsData* store = items::store())
                store->setEquipDynamicInfo(info.get());
        }
        Events::EVENTPARAM param;
        param.pParam[0] = info.get();
        if (Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_EQUIP_LOOKMY, &param) == 0)
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_EQUIP_LOOK, &param);
    } catch (...) {
        MyAssert(GCEquipLookUp::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
