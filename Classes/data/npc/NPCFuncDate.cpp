/*
 * Builds the shop entry of an NPC: the NPC's comma-separated goods text becomes a list of goods
 * records, looked up one by one in the database. A null NPC or a list that cannot be made ends the
 * creation with null.
 */
#include "data/npc/NPCFuncDate.h"

#include <string>
#include <vector>

#include "common/utils/Decimal.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "data/HeldContainer.h"
#include "data/npc/NpcData.h"
#include "db/DBManager.h"
#include "engine/base/Create.h"

NpcShop* NpcShop::createNpcShop(NpcItem* item) {
    return engine::createRefWith<NpcShop>([&](NpcShop* shop) { return shop->initdate(item); });
}

NpcShop::~NpcShop() {
    releaseHeld(m_arrGoods);
}

bool NpcShop::initdate(NpcItem* item) {
    if (!item || !createHeld(m_arrGoods))
        return false;
    m_nNpcID = item->m_nNpcID;
    std::vector<std::string> ids;
    Utils::split(item->m_strShopGoods, ",", ids);
    DBManager* db = DBManager::getInstance();
    for (const std::string& id : ids) {
        GoodsItem* goods = GoodsItem::createGoods();
        if (db)
            db->queryGood(decimal::leading(id), goods);
        // The record is added even when there was no database to fill it, so the list keeps one
        // entry per piece of the split text, in the same order.
        m_arrGoods->addObject(goods);
    }
    m_nShopType = item->m_nShopType;
    m_nFuncType = 2;
    return true;
}

engine::Array* NpcShop::getShopArray(int) const {
    // Callers get their own array, so adding or removing entries there leaves m_arrGoods alone;
    // the records themselves are shared.
    engine::Array* goods = engine::Array::create();
    for (engine::Ref* entry : m_arrGoods->data())
        goods->addObject(entry);
    return goods;
}
