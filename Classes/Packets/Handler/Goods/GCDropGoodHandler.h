#pragma once
namespace Packets {
class GCDropGood;
class GCDropGoodHandler {
public:
    // One drop record per entry into the client state's drop list.
    static int ExecuteHandler(GCDropGood* packet);
};
} // namespace Packets
