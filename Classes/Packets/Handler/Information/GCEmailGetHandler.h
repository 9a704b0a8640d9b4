#pragma once
namespace Packets {
class GCEmailGet;
class GCEmailGetHandler {
public:
    // Marks every stored mail of the id taken when the result is 1, raising 230 once for each.
    static int ExecuteHandler(GCEmailGet* packet);
};
} // namespace Packets
