/*
 * Checks a goods row against the player's job and level, and brings the jade slot of the worn
 * goods in line with an item id.
 */
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/GoodsType.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"

// A job of 0 in the row skips the job test. A row with job 0 and grade limit 30 passes at level 30
// and fails at 29; with no attributes the level counts as 0.
bool DataManager::getGoodsIsUse(int itemID) {
    GoodsItem* item = GoodsItem::createGoods();
    if (DBManager* db = DBManager::getInstance(); db && item)
        db->queryGood(itemID, item);
    const int job = item ? item->f_popsinger : 0;
    const int limit = item ? item->f_limit_grade : 0;
    if (job != 0) {
        const NetPlayerData* own = m_pNetPlayerData.get();
        if (!own || job != own->m_nJob)
            return false;
    }
    const PlayerBaseAttribute* attribute = m_pPlayerBaseAttribute.get();
    const int level = attribute ? attribute->m_nLevel : 0;
    return level >= limit;
}

void DataManager::updatePlayerJade(int itemID) {
    GoodsData* goods = m_pGoodsData.get();
    if (!goods)
        return;
    // A worn piece is rewritten in place, or removed for an id of 0 or less; only an empty slot
    // with a positive id gets a new piece.
    if (BaseGoods* worn = goods->getEquipPoint(ITEM_EQUIPPOINT_JADE)) {
        if (itemID <= 0) {
            goods->removeGoodsForIndex(GOODS_TYPE_BODY, ITEM_EQUIPPOINT_JADE);
        } else {
            worn->setId(itemID);
            worn->setIndex(ITEM_EQUIPPOINT_JADE);
        }
    } else if (itemID >= 1) {
        if (BodyGoods* jade = BodyGoods::createGoods()) {
            jade->setId(itemID);
            jade->setIndex(ITEM_EQUIPPOINT_JADE);
            goods->addGoodsToDict(jade, GOODS_TYPE_BODY);
        }
    }
}
