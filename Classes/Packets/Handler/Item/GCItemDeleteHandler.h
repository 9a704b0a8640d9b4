#pragma once
namespace Packets {
class GCItemDelete;
class GCItemDeleteHandler {
public:
    // Empties the cell (or takes the piece off the mount's record) and tells
    // the container's window.
    static int ExecuteHandler(GCItemDelete* packet);
};
} // namespace Packets
