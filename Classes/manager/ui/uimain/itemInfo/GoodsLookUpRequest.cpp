/*
 * Sends the two detail requests for a goods model and tells whether an answer belongs to the worn
 * piece that was asked about. The worn request goes out only after a chain of checks, while the
 * shop request is sent unconditionally. Answers are matched by equip point.
 */
#include "manager/ui/uimain/itemInfo/GoodsLookUpRequest.h"

#include "Packets/NPCShop/CGNPCShopItemInfo.h"
#include "common/Packet/SocketIOStream.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/item/ItemPacket.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace goods_lookup {

namespace {
constexpr int kEquipmentKind = 2;
// The second jade cell is asked under the number the server knows it by.
constexpr int kJadeCell = 15;
constexpr int kJadeCellAsked = 16;
} // namespace

bool requestMyWornDetails(const GoodsItem& goods) {
    if (goods.f_kind != kEquipmentKind)
        return false;
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    BaseGoods* worn = store ? store->getEquipPoint(static_cast<ITEM_EQUIPPOINT>(goods.f_position)) : nullptr;
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    // A worn piece that already has its record is not asked for again.
    if (!worn || worn->getEquipDynamicInfo() || !own)
        return false;
    // Cell 15 is sent as 16; other cells keep their number, so 3 stays 3.
    const int cell = worn->getIndex() == kJadeCell ? kJadeCellAsked : worn->getIndex();
    ItemPacket::requestEquipLook(own->getID(), cell, 0);
    return true;
}

void requestShopDetails(int goodsId) {
    Packets::CGNPCShopItemInfo ask;
    ask.m_nId = goodsId;
    ask.m_nValue = 0;
    SocketOutputStream::SendPacket(&ask);
}

int myWornAnswerResult(const Events::EventInfo& info) {
    // The static_cast is unchecked, so slot 0 must hold an engine::Ref; only the dynamic_cast
    // tests for the record type.
    auto* ref = info.executeParam ? static_cast<engine::Ref*>(info.executeParam->pParam[0]) : nullptr;
    auto* record = ref ? dynamic_cast<EquipDynamicInfo*>(ref) : nullptr;
    const int point = info.pushParam ? info.pushParam->nParam1[0] : -1;
    // Registered with point 7, a record at position 7 gives 0, while one at position 8 or a
    // missing record gives 3.
    return record && record->position == point ? 0 : 3;
}

} // namespace goods_lookup
