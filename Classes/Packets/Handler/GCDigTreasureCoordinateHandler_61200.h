#pragma once
namespace Packets {

class GCDigTreasureCoordinate;
class GCDigTreasureCoordinateHandler_61200 {
public:
    // Stores the target in the dig-treasure record and raises 404.
    static int ExecuteHandler(GCDigTreasureCoordinate* packet);
};

} // namespace Packets
