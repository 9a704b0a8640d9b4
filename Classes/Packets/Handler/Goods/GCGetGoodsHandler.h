#pragma once
namespace Packets {
class GCGetGoods;
class GCGetGoodsHandler {
public:
    // Does nothing.
    static int ExecuteHandler(GCGetGoods* packet);
};
} // namespace Packets
