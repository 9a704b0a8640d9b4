/*
 * Stores worn goods through the shared record helper, which takes the goods type, the message's
 * list and a function that fills one record from one entry.
 */
#include "Packets/Handler/Goods/GCBodyGoodsHandler.h"

#include "Packets/Goods/GCBodyGoods.h"
#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCBodyGoodsHandler::ExecuteHandler(GCBodyGoods* packet) {
    try {
        const bool stored = items::storeRecords<BodyGoods>(
            GOODS_TYPE_BODY, packet->m_list, [](BodyGoods& goods, const CBodyGoodList::CBodyGood& item) {
                items::fillWornPiece(goods, item);
            });
        // A refusal by the helper becomes the failure result without a report.
        if (!stored)
            return 1;
    } catch (...) {
        MyAssert(GCBodyGoods::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
