#pragma once
namespace Packets {
class GCTempPackageItemList;
class GCTempPackageItemListHandler {
public:
    // Replaces the temporary bag; its window hears of it only once the game
    // scene has been entered.
    static int ExecuteHandler(GCTempPackageItemList* packet);
};
} // namespace Packets
