#pragma once
namespace Packets {
class GCLoseGoods;
class GCLoseGoodsHandler {
public:
    // Tells the guide which goods went, while it runs.
    static int ExecuteHandler(GCLoseGoods* packet);
};
} // namespace Packets
