/*
 * Takes one worn-piece message into the body container of the goods store, reusing the record
 * already in that cell or making a new one. The record is filled before it is stored, because the
 * store files it under the record's own cell. The HUD and the guide come last, so they already
 * find the new piece in the store.
 */
#include "Packets/Handler/Item/GCEquipBodyAddOrDeleteHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCEquipBodyAddOrDelete.h"
#include "common/utils/MyAssert.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

int GCEquipBodyAddOrDeleteHandler::ExecuteHandler(GCEquipBodyAddOrDelete* packet) {
    try {
        GoodsData* store = items::store();
        engine::IntDictionary* worn = store ? store->getGoods(GOODS_TYPE_BODY) : nullptr;
        if (!worn)
            return 1;
        // The counted reference keeps a reused record alive while it is stored again over its own
        // entry.
        engine::RefPtr<BodyGoods> goods(worn->objectForKeyAs<BodyGoods>(packet->m_nIndex));
        if (!goods)
            goods = BodyGoods::createGoods();
        items::fillWornPiece(*goods, *packet);
        // The next look at the piece asks the server again.
        goods->setEquipDynamicInfo(nullptr);
        store->addGoodsToDict(goods.get(), GOODS_TYPE_BODY);

        if (UIMainLogic* hud = items::runningHud()) {
            hud->refreshUIAttribute();
            if (items::guideRuns())
                UIGuideLogic::getInstance()->saveEquipWeaponProgress();
        }
    } catch (...) {
        MyAssert(GCEquipBodyAddOrDelete::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
