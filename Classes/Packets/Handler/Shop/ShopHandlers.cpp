/*
 * Passes the mall, quick-buy and VIP replies on to the UI, mostly as callback events and in one
 * case by a direct call on the HUD. The slot numbers of an event parameter are a contract with its
 * listeners, gaps included, so a value must not move to another slot on one side alone. Lists
 * travel as pointers into the packet and are valid only as long as the packet is. The gift prompt
 * and the VIP privileges are also written to records of the DataManager. Each body runs inside
 * guardedHandler.
 */
#include "Packets/Handler/Shop/ShopHandlers.h"

#include "Packets/GCVipPacket.h"
#include "Packets/Handler/HandlerGuard.h"
#include "Packets/Shop/GCMallList.h"
#include "Packets/Shop/GCShopItemInfo.h"
#include "Packets/Shop/GCVipGiftGet.h"
#include "Packets/Shop/GCVipGiftPrompt.h"
#include "Packets/Shop/GCVipGoodInformation.h"
#include "Packets/Shop/GCVipInformation.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/activity/VipGiftData.h"
#include "data/vip/VipData.h"
#include "engine/scene/Director.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace Packets {

namespace {
// The parameter lives on the calling handler's stack, so a listener must copy what it wants to
// keep past the event.
void raise(int event, Events::EVENTPARAM& param) {
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}
} // namespace

int GCMallListHandler::ExecuteHandler(GCMallList* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nMallType;
        param.nParam1[1] = packet->m_nFirstAmount;
        // Number 2 belongs to the goods pointer, so the second amount goes to integer slot 3.
        param.nParam1[3] = packet->m_nSecondAmount;
        param.pParam[2] = &packet->m_list;
        raise(Events::CE_UI_SHOW_MALL_LIST, param);
    });
}

int GCShopItemInfoHandler::ExecuteHandler(GCShopItemInfo* packet) {
    return guardedHandler(packet, [packet] {
        // The way from the running scene to the HUD is checked step by step, so that a failed
        // assertion names the link that was missing. Each failure ends the handling without
        // opening the dialog.
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) {
            MyAssert(GCShopItemInfo::SOURCE_PATH, __LINE__, "ExecuteHandler", "pScene", "%s", "");
            return;
        }
        // The game scene is looked up as a tagged child of the running scene; it is not the
        // running scene itself.
        engine::Node* node = scene->getChildByTag(GAME_SCENE_TAG);
        if (!node) {
            MyAssert(GCShopItemInfo::SOURCE_PATH, __LINE__, "ExecuteHandler", "pNode", "%s", "");
            return;
        }
        // A node that bears the tag but is of another type gives null here and is reported as a
        // missing game scene.
        auto* game = dynamic_cast<GameScene*>(node);
        if (!game) {
            MyAssert(GCShopItemInfo::SOURCE_PATH, __LINE__, "ExecuteHandler", "pGameScene", "%s", "");
            return;
        }
        UIMain_0316* hud = game->getUIMain();
        UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
        // A missing UI and a UI without its logic end in the same assertion.
        if (!logic) {
            MyAssert(GCShopItemInfo::SOURCE_PATH, __LINE__, "ExecuteHandler", "pUIMain", "%s", "");
            return;
        }
        logic->showBuying(packet->m_nShopItemID, packet->m_nGoodsID, packet->m_nPrice, packet->m_nMaxCount,
                          packet->m_nValue, 1, true);
    });
}

int GCVipInformationHandler::ExecuteHandler(GCVipInformation* packet) {
    return guardedHandler(packet, [packet] {
        if (packet->m_nValid == 0)
            return;
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nVipLevel;
        param.nParam1[1] = packet->m_nCurrent;
        param.nParam1[2] = packet->m_nNeeded;
        // The gift lists follow the three integers, so slots 3 and 4 have to be read as pointers.
        param.pParam[3] = &packet->m_firstGifts;
        param.pParam[4] = &packet->m_secondGifts;
        raise(Events::CE_UI_XJFY_INFORMATION, param);
    });
}

int GCVipGoodInformationHandler::ExecuteHandler(GCVipGoodInformation* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // Slot 0 stays unset; the two lists are expected in pointer slots 1 and 2.
        param.pParam[1] = &packet->m_pageGifts;
        param.pParam[2] = &packet->m_nextGifts;
        raise(Events::CE_UI_XJFY_GOOD_INFORMATION, param);
    });
}

int GCVipGiftGetHandler::ExecuteHandler(GCVipGiftGet* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // The result goes to slot 1, not slot 0.
        param.nParam1[1] = packet->m_nResult;
        raise(Events::CE_UI_XJFY_GIFT_GET_RESULT, param);
    });
}

int GCVipGiftPromptHandler::ExecuteHandler(GCVipGiftPrompt* packet) {
    return guardedHandler(packet, [packet] {
        VipGiftData* gift = DataManager::getInstance()->getVipGiftData();
        // The record is filled before the event, so a listener that consults it finds the new
        // gift. Without a record the event is still raised, and its parameter carries the grade
        // and the goods by itself.
        if (gift) {
            gift->setIsHaveVipGift(true);
            gift->setGrade(packet->m_nGrade);
            gift->setXJFYEGoodsList(packet->m_goods);
        }
        Events::EVENTPARAM param;
        param.nParam1[1] = packet->m_nGrade;
        param.pParam[2] = &packet->m_goods;
        raise(Events::CE_UI_XJFY_GIFT_PROMPT, param);
    });
}

int GCVipPacketHandler_50084::ExecuteHandler(GCVipPacket* packet) {
    return guardedHandler(packet, [packet] {
        VipData* vip = DataManager::getInstance()->getVipData();
        // Without a VIP record the player's badge is not updated either.
        if (!vip)
            return;
        // Each value goes to the field with the same number. A privilege added to the packet needs
        // a line of its own here, or it will not reach the record.
        vip->m_nVip1 = packet->m_nVip1;
        vip->m_nVip2 = packet->m_nVip2;
        vip->m_nVip3 = packet->m_nVip3;
        vip->m_nVip4 = packet->m_nVip4;
        vip->m_nVip5 = packet->m_nVip5;
        vip->m_nVip6 = packet->m_nVip6;
        vip->m_nVip7 = packet->m_nVip7;
        vip->m_nVip8 = packet->m_nVip8;
        vip->m_nVip9 = packet->m_nVip9;
        vip->m_nVip10 = packet->m_nVip10;
        vip->m_nVip11 = packet->m_nVip11;
        vip->m_nVip12 = packet->m_nVip12;
        vip->m_nVip13 = packet->m_nVip13;
        vip->m_nVip14 = packet->m_nVip14;
        vip->m_nVip15 = packet->m_nVip15;
        vip->m_nVip16 = packet->m_nVip16;
        vip->m_nVip17 = packet->m_nVip17;
        vip->m_nVip18 = packet->m_nVip18;
        vip->m_nVip19 = packet->m_nVip19;
        vip->m_nVip20 = packet->m_nVip20;
        vip->m_nVip21 = packet->m_nVip21;
        vip->m_nVip22 = packet->m_nVip22;
        vip->m_nVip23 = packet->m_nVip23;
        vip->m_nVip24 = packet->m_nVip24;
        vip->m_nVip25 = packet->m_nVip25;
        vip->m_nVip26 = packet->m_nVip26;
        vip->m_nVip27 = packet->m_nVip27;
        vip->m_nVip28 = packet->m_nVip28;
        vip->m_nVip29 = packet->m_nVip29;
        vip->m_nVip30 = packet->m_nVip30;
        vip->m_nVip31 = packet->m_nVip31;
        vip->m_nVipLevelCode = packet->m_nVipLevelCode;
        vip->m_nVipFlag = packet->m_nVipFlag;
        // The record takes the level code whatever it is, but only a code that isVipLevelCode
        // accepts goes on to the player's sprite. With another code the sprite keeps the level it
        // had.
        if (!VipData::isVipLevelCode(packet->m_nVipLevelCode))
            return;
        if (Player* own = FightManager::getInstance()->getCurrentPlayer())
            own->setVIPLevel(packet->m_nVipLevelCode);
    });
}

} // namespace Packets
