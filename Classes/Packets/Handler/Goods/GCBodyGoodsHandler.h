#pragma once
namespace Packets {
class GCBodyGoods;
class GCBodyGoodsHandler {
public:
    // Stores each piece among the worn ones; the others stay.
    static int ExecuteHandler(GCBodyGoods* packet);
};
} // namespace Packets
