#pragma once
namespace Packets {
class GCPackageActivate;
class GCPackageActivateHandler {
public:
    // Keeps the number and tells the bag.
    static int ExecuteHandler(GCPackageActivate* packet);
};
} // namespace Packets
