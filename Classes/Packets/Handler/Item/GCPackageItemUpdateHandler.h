#pragma once
namespace Packets {
class GCPackageItemUpdate;
class GCPackageItemUpdateHandler {
public:
    // Fills or changes the cell and tells the container's window; cells of
    // other containers are refused.
    static int ExecuteHandler(GCPackageItemUpdate* packet);
};
} // namespace Packets
