/*
 * Handles the blessing tree's answer, its badge count and its store. The answer goes to listeners
 * as a packed event and is not stored here, and the count goes straight to the HUD. The store
 * message rebuilds the GOODS_TYPE_BLESSING_TREE goods in GoodsData from scratch and then raises an
 * event without values, which leaves listeners to read the goods themselves.
 */
#include "Packets/Handler/Activity/BlessTreeHandlers.h"

#include "Packets/Activity/blessTree/BlessTreeMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/StaticVariable.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

namespace {
constexpr int kTreeAnswer = 464;
constexpr int kStoreChanged = 465;
} // namespace

int GCBlessTreeUIHandler_90246::ExecuteHandler(GCBlessTreeUI* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nKind;
        param.nParam1[1] = packet->m_nFreeShakes;
        param.nParam1[2] = packet->m_nShownCount;
        // Each reward takes three int slots in a row: k = 0 fills 4 to 6, k = 1 fills 7 to 9 and k
        // = 2 fills 10 to 12. Slot 3 is left to the results pointer and 13 to the hanging ids, so
        // a fourth reward would run into 13.
        for (int k = 0; k < 3; ++k) {
            param.nParam1[4 + 3 * k] = packet->m_rewards[k].m_nItemId;
            param.nParam1[5 + 3 * k] = packet->m_rewards[k].m_nCount;
            param.nParam1[6 + 3 * k] = packet->m_rewards[k].m_nFigure;
        }
        // Points into the message, so a listener must copy what it wants to keep.
        param.pParam[3] = &packet->m_results;
        // The ids are boxed one by one as Integer objects, in message order; with no ids the
        // listener gets an empty array, not null.
        engine::Array* hanging = engine::Array::create();
        for (int id : packet->m_hanging)
            hanging->addObject(engine::Integer::create(id));
        param.pParam[13] = hanging;
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(kTreeAnswer),
                                                     &param);
    });
}

int GCBlessTreeNumHandler_90242::ExecuteHandler(GCBlessTreeNum* packet) {
    return guardedHandler(packet, [packet] {
        GameScene* scene = GameScene::getRunningGameScene();
        // Without a running scene or HUD the count is dropped, since nothing here stores it.
        if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
            hud->refreshTreeNum(packet->m_nCount);
    });
}

int GCBlessPackageHandler_90244::ExecuteHandler(GCBlessPackage* packet) {
    try {
        GoodsData* goods = DataManager::getInstance()->getGoodsData();
        if (!goods) {
            MyAssert(GCBlessPackage::SOURCE_PATH, __LINE__, "ExecuteHandler", "pGoodsData", "%s", "");
            return 1;
        }
        // Both checks come before the clear, so a failure here returns 1 with the present goods
        // untouched.
        if (!goods->getGoods(GOODS_TYPE_BLESSING_TREE)) {
            MyAssert(GCBlessPackage::SOURCE_PATH, __LINE__, "ExecuteHandler", "pItems", "%s", "");
            return 1;
        }
        // The message is the whole store, not a change to it: an empty list leaves no goods of
        // this type. Clearing must come before the loop, or old and new records would mix.
        goods->clearGoods(GOODS_TYPE_BLESSING_TREE);
        for (const BlessPackageItem& item : packet->m_list.m_list) {
            PackageGoods* record = PackageGoods::createGoods();
            if (!record)
                return 1;
            record->setId(item.m_nId);
            record->setIndex(item.m_nIndex);
            record->setCount(item.m_nCount);
            record->setQuality(static_cast<int8_t>(item.m_nQuality));
            record->setBinding(static_cast<int8_t>(item.m_nBinding));
            record->setCreateTime(item.m_nCreateTime);
            record->setExpire(static_cast<int8_t>(item.m_nExpire));
            goods->addGoodsToDict(record, GOODS_TYPE_BLESSING_TREE);
        }
        // While s_uEnterSceneCount is 0 the store is filled without raising the event.
        if (StaticVariable::s_uEnterSceneCount != 0)
            Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(kStoreChanged));
    } catch (...) {
        MyAssert(GCBlessPackage::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
