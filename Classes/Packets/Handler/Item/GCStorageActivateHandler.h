#pragma once
namespace Packets {
class GCStorageActivate;
class GCStorageActivateHandler {
public:
    // Keeps the number and tells the warehouse.
    static int ExecuteHandler(GCStorageActivate* packet);
};
} // namespace Packets
