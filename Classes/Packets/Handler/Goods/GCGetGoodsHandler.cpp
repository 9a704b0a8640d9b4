/*
 * Accepts the message and reports success without reading it.
 */
#include "Packets/Handler/Goods/GCGetGoodsHandler.h"

namespace Packets {

int GCGetGoodsHandler::ExecuteHandler(GCGetGoods* /*packet*/) {
    return 0;
}

} // namespace Packets
