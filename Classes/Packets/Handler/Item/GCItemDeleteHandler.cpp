/*
 * Removes the goods of one cell, with the cell number alone deciding which container is meant.
 * Mount equipment cells take their own path, since those pieces live on the mount's record and not
 * in the goods store. For the other cells the record leaves the store first and the events follow,
 * so a window that redraws on them finds the cell empty.
 */
#include "Packets/Handler/Item/GCItemDeleteHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCItemDelete.h"
#include "common/utils/MyAssert.h"
#include "data/GoodsItem.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/item/GoodsContainers.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

namespace {

// The carried mount's first equipment piece whose goods row sits on the
// point comes off its record; the goods store holds no mount equipment.
void takeOffMountEquipment(int mountId, int point) {
    HorseData* horses = DataManager::getInstance()->getHorseData();
    engine::IntDictionary* carried = horses ? horses->getHorseData(GOODS_TYPE_PACKAGE) : nullptr;
    HorseDataItem* mount = carried ? carried->objectForKeyAs<HorseDataItem>(mountId) : nullptr;
    DBManager* db = DBManager::getInstance();
    if (!mount || !db)
        return;
    // Slots hold goods ids, not cells, so each id is looked up in the database for its position.
    // If the row of slot 2 is the first whose f_position equals the point, slot 2 is cleared and
    // slots 3 onward are left alone.
    for (int slot = 0; slot < mount->getEquipSlots(); ++slot) {
        // A fresh row per slot, so nothing from the previous query can be taken for this one's
        // result.
        GoodsItem* row = GoodsItem::createGoods();
        if (db->queryGood(mount->m_nEquipID[slot], row) && row->f_position == point) {
            mount->removeEquip(slot);
            return;
        }
    }
}

} // namespace

int GCItemDeleteHandler::ExecuteHandler(GCItemDelete* packet) {
    try {
        const int index = packet->m_nIndex;
        const GoodsContainer* container = goodsContainerOfCell(index);
        if (!container) {
            engine::logAt(engine::LogLevel::Warning, "nPackageIndex:%d", index);
            return 1;
        }
        if (isMountEquipmentCell(index)) {
            // Without a running HUD the mount's record is left unchanged too, and the message
            // still counts as handled.
            UIMainLogic* hud = items::runningHud();
            if (!hud)
                return 0;
            takeOffMountEquipment(packet->m_nId, index);
            // Redrawn even when nothing came off: the window shows the record.
            hud->refreshHorseUI();
            return 0;
        }
        GoodsData* store = items::store();
        engine::IntDictionary* cells = store ? store->getGoods(container->type) : nullptr;
        auto* goods = cells ? cells->objectForKeyAs<BaseGoods>(index) : nullptr;
        // An already empty cell is no error: a repeated delete ends here and raises no event.
        if (!goods)
            return 0;
        // Read before the removal, since the record may be gone afterwards and the count event
        // still needs its id.
        const int goodsId = goods->getId();
        store->removeGoodsForIndex(container->type, index);
        items::raise(container->changedEvent);
        if (container->reportsCounts)
            items::raiseCount(goodsId, 0, index);
    } catch (...) {
        MyAssert(GCItemDelete::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
