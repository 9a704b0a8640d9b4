/*
 * Mirrors the server's view of a stall in the goods store: name first, then the goods, then an
 * event that makes the windows redraw.
 */
#include "Packets/Handler/Goods/GCSellGoodsHandler_10042.h"

#include "Packets/Goods/GCSellGoods.h"
#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/uimain/Stall/StallEvents.h"

namespace Packets {

int GCSellGoodsHandler_10042::ExecuteHandler(GCSellGoods* packet) {
    try {
        GoodsData* store = items::store();
        if (!store)
            return 1;
        // Not undone if storing the goods fails below, so the new name can stand beside the old
        // goods.
        store->setStallName(packet->m_strName);
        const bool stored = items::storeRecords<BoothGoods>(
            GOODS_TYPE_BOOTH, packet->m_list, [](BoothGoods& goods, const CSellGoodList::CSellGood& item) {
                goods.setId(item.m_nId);
                goods.setIndex(item.m_nIndex);
                goods.setCount(item.m_nCount);
                goods.setCash(item.m_nCash);
                goods.setGameGold(item.m_nGameGold);
                // Quality and binding are narrowed to eight bits; values from -128 to 127 keep
                // their meaning.
                goods.setQuality(static_cast<int8_t>(item.m_nQuality));
                goods.setBinding(static_cast<int8_t>(item.m_nBinding));
                goods.setDurability(item.m_nDurability);
            });
        // Leaves before the event, so a failed store triggers no redraw.
        if (!stored)
            return 1;
        // An own stall on show redraws with the goods just stored.
        items::raise(stall::kOwnStallChanged);
    } catch (...) {
        MyAssert(GCSellGoods::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
