/*
 * Applies a change of one cell to the goods store, for containers marked updatable. The existing
 * record is changed in place, or a new one is added when the cell was empty. The container's
 * window is told after all fields are set, and containers that report counts also send count
 * events by goods id.
 */
#include "Packets/Handler/Item/GCPackageItemUpdateHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCPackageItemUpdate.h"
#include "common/utils/MyAssert.h"
#include "data/item/GoodsContainers.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace Packets {

int GCPackageItemUpdateHandler::ExecuteHandler(GCPackageItemUpdate* packet) {
    try {
        const int index = packet->m_nIndex;
        const GoodsContainer* container = goodsContainerOfCell(index);
        GoodsData* store = items::store();
        engine::IntDictionary* cells = store && container ? store->getGoods(container->type) : nullptr;
        // Worn and stall cells change through their own messages.
        if (!container || !container->updatable || !cells) {
            engine::logAt(engine::LogLevel::Warning, "nPackageIndex:%d", index);
            return 1;
        }
        engine::RefPtr<PackageGoods> goods(cells->objectForKeyAs<PackageGoods>(index));
        // An empty cell has no old id, so the new one stands in and the comparison further down
        // raises no second count event.
        const int oldId = goods ? goods->getId() : packet->m_nId;
        if (!goods) {
            goods = PackageGoods::createGoods();
            // The cell is set before the record is added because the store files it by that
            // number. A reused record already carries its cell.
            goods->setIndex(static_cast<int16_t>(index));
            store->addGoodsToDict(goods.get(), container->type);
        }
        goods->setId(packet->m_nId);
        goods->setQuickIndex(packet->m_nQuickIndex);
        goods->setCount(packet->m_nCount);
        goods->setQuality(static_cast<int8_t>(packet->m_nQuality));
        goods->setBinding(static_cast<int8_t>(packet->m_nBinding));
        goods->setDurability(packet->m_nDurability);
        goods->setCreateTime(packet->m_nCreateTime);
        goods->setExpire(static_cast<int8_t>(packet->m_nExpire));
        // Another piece, or changed: its details are asked for again.
        goods->setEquipDynamicInfo(nullptr);

        items::raise(container->changedEvent);
        if (container->reportsCounts) {
            items::raiseCount(packet->m_nId, packet->m_nCount, index);
            // When the id changes, listeners of the old goods must hear that they left. If cell 7
            // held goods 100 and now holds 3 of goods 200, the events are (200, 3, 7) and then
            // (100, 0, 7).
            if (oldId != packet->m_nId)
                items::raiseCount(oldId, 0, index);
        }
    } catch (...) {
        MyAssert(GCPackageItemUpdate::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
