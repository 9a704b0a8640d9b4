#pragma once
namespace Packets {
class GCSellGoods;
class GCSellGoodsHandler_10042 {
public:
    // Keeps the stall's name and puts each of its goods into the stall's
    // cells; the stall's other cells stay as they are. Raises 383.
    static int ExecuteHandler(GCSellGoods* packet);
};
} // namespace Packets
