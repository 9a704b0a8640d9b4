#pragma once
namespace Packets {
class GCEmailRead;
class GCEmailReadHandler {
public:
    // Marks every stored mail of the id read when the result is 1, raising 230 once for each.
    static int ExecuteHandler(GCEmailRead* packet);
};
} // namespace Packets
