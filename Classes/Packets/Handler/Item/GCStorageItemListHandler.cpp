/*
 * Rebuilds the warehouse container from a full server list and then has its window clear and
 * redraw. The store is complete before either event goes out. Unlike the bag lists, the events do
 * not wait for the first scene entry.
 */
#include "Packets/Handler/Item/GCStorageItemListHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCStorageItemList.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"

namespace Packets {

int GCStorageItemListHandler::ExecuteHandler(GCStorageItemList* packet) {
    try {
        const bool stored = items::replaceContainer<PackageGoods>(
            GOODS_TYPE_STORAGE, packet->m_list, [](PackageGoods& goods, const StorageItemList::CItem& item) {
                goods.setId(item.m_nId);
                // Needed for storing, not just for display: the record is filed under this cell,
                // and two entries with one cell would leave only the later.
                goods.setIndex(item.m_nIndex);
                goods.setCount(item.m_nCount);
                goods.setQuality(static_cast<int8_t>(item.m_nQuality));
                goods.setBinding(static_cast<int8_t>(item.m_nBinding));
                goods.setDurability(item.m_nDurability);
            });
        if (!stored)
            return 1;
        // Clear comes before update; the other way round would wipe what was just drawn.
        items::raise(Events::CE_UI_STORAGE_CLEARALLITEM);
        items::raise(Events::CE_UI_STORAGE_UPDATE);
    } catch (...) {
        MyAssert(GCStorageItemList::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
