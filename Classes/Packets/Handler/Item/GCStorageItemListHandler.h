#pragma once
namespace Packets {
class GCStorageItemList;
class GCStorageItemListHandler {
public:
    // Replaces the warehouse and tells its window.
    static int ExecuteHandler(GCStorageItemList* packet);
};
} // namespace Packets
