#pragma once
namespace Packets {
class GCItemMove;
class GCItemMoveHandler {
public:
    // Shows the server's reason.
    static int ExecuteHandler(GCItemMove* packet);
};
} // namespace Packets
