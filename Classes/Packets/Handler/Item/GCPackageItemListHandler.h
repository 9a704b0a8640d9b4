#pragma once
namespace Packets {
class GCPackageItemList;
class GCPackageItemListHandler {
public:
    // Replaces the bag; the bag's windows hear of it only once the game scene
    // has been entered.
    static int ExecuteHandler(GCPackageItemList* packet);
};
} // namespace Packets
