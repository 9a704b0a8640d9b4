#pragma once
namespace Packets {
class GCPiGoodsNum;
class GCPiGoodsNumHandler {
public:
    // Hands the counts to the window that asked (event 266, the message as
    // the first pointer).
    static int ExecuteHandler(GCPiGoodsNum* packet);
};
} // namespace Packets
