/*
 * Puts the stall messages into the client's data and then raises an event, so listeners find the
 * new state in place. The player's own stall lives in the goods store under GOODS_TYPE_BOOTH.
 * Other players' stalls live in one NetOtherPlayerStallList, keyed by owner id: the list message
 * rebuilds it, and the player message fills the goods of one entry. A missing container is thrown
 * as a runtime_error inside guardedHandler, which skips the event.
 */
#include "Packets/Handler/BaiTanHandler/BaiTanHandlers.h"

#include <stdexcept>

#include "Packets/BaiTanPacket/TOC/GCGoodToShelves.h"
#include "Packets/BaiTanPacket/TOC/GCModifyTanWeiName.h"
#include "Packets/BaiTanPacket/TOC/GCTanWeiGoodUpdate.h"
#include "Packets/BaiTanPacket/TOC/GCTanWeiList.h"
#include "Packets/BaiTanPacket/TOC/GCTanWeiPlayerList.h"
#include "Packets/Handler/HandlerGuard.h"
#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "data/other/NetOtherPlayerStallList.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/uimain/Stall/StallEvents.h"

namespace Packets {

namespace {

// Only borrows the pointer that DataManager holds. It may be null, so callers check it and its
// m_dicStall before use.
NetOtherPlayerStallList* stallList() {
    return DataManager::getInstance()->m_pNetOtherPlayerStallList.get();
}

} // namespace

int GCGoodToShelvesHandler_13002::ExecuteHandler(GCGoodToShelves* packet) {
    return guardedHandler(packet, [&] {
        GoodsData* store = items::store();
        BoothGoods* goods = BoothGoods::createGoods();
        // All three are checked before the first change, so a throw here leaves the store
        // untouched.
        if (!store || !store->getGoods(GOODS_TYPE_BOOTH) || !goods)
            throw std::runtime_error("no stall container");
        goods->setIndex(packet->m_nIndex);
        goods->setId(packet->m_nGoodsID);
        goods->setCount(packet->m_nCount);
        goods->setCash(packet->m_nCash);
        goods->setGameGold(packet->m_nGameGold);
        // Quality and binding are narrowed to 8 bits and keep their value only from -128 to 127.
        goods->setQuality(static_cast<int8_t>(packet->m_nQuality));
        goods->setBinding(static_cast<int8_t>(packet->m_nBinding));
        store->addGoodsToDict(goods, GOODS_TYPE_BOOTH);
        items::raise(stall::kOwnStallChanged);
    });
}

int GCModifyTanWeiNameHandler_13016::ExecuteHandler(GCModifyTanWeiName* packet) {
    return guardedHandler(packet, [&] {
        GoodsData* store = items::store();
        if (!store)
            throw std::runtime_error("no goods store");
        store->setStallName(packet->m_strName);
        items::raise(stall::kStallNameChanged);
    });
}

// This message changes no data and raises no event here.
int GCTanWeiGoodUpdateHandler_13018::ExecuteHandler(GCTanWeiGoodUpdate* /*packet*/) {
    return 0;
}

int GCTanWeiListHandler_13006::ExecuteHandler(GCTanWeiList* packet) {
    return guardedHandler(packet, [&] {
        NetOtherPlayerStallList* list = stallList();
        if (!list || !list->m_dicStall)
            throw std::runtime_error("no stall list");
        // Replaces the whole list, so it holds only the stalls of the page just sent. Goods loaded
        // into the old entries leave the list with them; the new entries get theirs from
        // GCTanWeiPlayerList.
        list->m_dicStall->removeAllObjects();
        list->m_nPageCount = packet->m_nPageCount;
        list->m_nPage = packet->m_nPage;
        // Counts the stalls in this message, not those of all pages: 8 stalls on page 2 of 5 give
        // 8.
        list->m_nStallCount = packet->m_items.count();
        for (const PlayerStallItem& item : packet->m_items.m_list) {
            OtherPlayStallListItem* entry = OtherPlayStallListItem::create();
            if (!entry)
                throw std::runtime_error("no stall entry");
            entry->m_nRoleID = item.m_nOwnerID;
            entry->m_strName = item.m_strOwnerName;
            entry->m_nStallValue = item.m_nValue;
            entry->m_strStallName = item.m_strStallName;
            entry->m_nStallShowValue = item.m_nShowValue;
            // The owner's id as key is what lets the player message find this entry again.
            list->m_dicStall->setObject(entry, item.m_nOwnerID);
        }
        items::raise(stall::kStallListChanged);
    });
}

int GCTanWeiPlayerListHandler_13012::ExecuteHandler(GCTanWeiPlayerList* packet) {
    return guardedHandler(packet, [&] {
        NetOtherPlayerStallList* list = stallList();
        if (!list || !list->m_dicStall)
            throw std::runtime_error("no stall list");
        // The stall may belong to an owner who isn't on the current page. Then an entry is made
        // from the id and the two names, and its m_nStallValue and m_nStallShowValue stay as
        // create() left them. An entry already listed keeps its names and values, and only its
        // goods change.
        auto* entry = list->m_dicStall->objectForKeyAs<OtherPlayStallListItem>(packet->m_nOwnerID);
        if (!entry) {
            entry = OtherPlayStallListItem::create();
            if (!entry)
                throw std::runtime_error("no stall entry");
            entry->m_nRoleID = packet->m_nOwnerID;
            entry->m_strName = packet->m_strOwnerName;
            entry->m_strStallName = packet->m_strStallName;
            list->m_dicStall->setObject(entry, packet->m_nOwnerID);
        }
        if (!entry->m_dicGoods)
            throw std::runtime_error("no stall goods");
        // Cleared first, so goods no longer on the stall disappear and an empty message empties
        // it.
        entry->m_dicGoods->removeAllObjects();
        for (const EveryGood& item : packet->m_goods.m_list) {
            BoothGoods* goods = BoothGoods::createGoods();
            if (!goods)
                throw std::runtime_error("no stall goods");
            goods->setId(item.m_nGoodsID);
            goods->setIndex(item.m_nIndex);
            goods->setCount(item.m_nCount);
            goods->setCash(item.m_nCash);
            goods->setGameGold(item.m_nGameGold);
            goods->setQuality(static_cast<int8_t>(item.m_nQuality));
            goods->setGoodStrengthCount(item.m_nStrengthCount);
            goods->setGoodIsFullStar(item.m_nFullStar);
            // The key is the position on the stall, not the goods id, so the same goods can lie at
            // positions 2 and 5 as two separate offers.
            entry->m_dicGoods->setObject(goods, item.m_nIndex);
        }
        Events::EVENTPARAM param;
        // Any listed stall may be the one that changed, so the event names its owner; listeners
        // can then look the entry up by that id.
        param.nParam1[0] = packet->m_nOwnerID;
        Events::EventInterface::ExecuteCallbackEvent(stall::kStallGoodsArrived, &param);
    });
}

} // namespace Packets
