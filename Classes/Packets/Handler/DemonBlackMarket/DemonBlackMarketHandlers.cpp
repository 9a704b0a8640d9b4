/*
 * Replaces the client's black market data with the server's update and then raises event 416. The
 * item list is rebuilt from new objects each time, not merged with the old one.
 */
#include "Packets/Handler/DemonBlackMarket/DemonBlackMarketHandlers.h"

#include "Packets/DemonBlackMarket/DemonBlackMarketPackets.h"
#include "Packets/Handler/instance/DungeonHandlerSupport.h"
#include "data/DataManager.h"
#include "data/DemonBlackMarket/DemonBlackMarketData.h"
#include "data/DemonBlackMarket/DemonUpdateItem.h"

namespace Packets {

namespace {
constexpr int kMarketUpdated = 416;
} // namespace

int GCDemonBlackMarketUpdateHandler::ExecuteHandler(GCDemonBlackMarketUpdate* packet) {
    return dungeon::guarded(GCDemonBlackMarketUpdate::SOURCE_PATH, [&] {
        DemonBlackMarketData* market = DataManager::getInstance()->m_pDemonBlackMarketData.get();
        // An update marked as not valid, or a missing record, ends here before the first write:
        // the earlier data stays and no event is raised.
        if (!packet->m_nValid || !market)
            return;
        market->m_nValid = packet->m_nValid;
        market->m_nTier = packet->m_nTier;
        market->m_nProgress = packet->m_nProgress;
        market->m_nItemCount = packet->m_nItemCount;
        // Items of the previous update must go first, as the loop only appends.
        market->m_arrItems->removeAllObjects();
        for (int i = 0; i < packet->m_nItemCount; ++i) {
            DemonUpdateItem* item = DemonUpdateItem::create();
            item->m_nCount = packet->m_items[i].m_nCount;
            item->m_nGoodsID = packet->m_items[i].m_nGoodsID;
            market->m_arrItems->addObject(item);
        }
        market->m_nCount1 = packet->m_nCount1;
        market->m_nCount2 = packet->m_nCount2;
        // Raised last, so listeners find the items and both counts already in place.
        dungeon::raise(kMarketUpdated);
    });
}

} // namespace Packets
