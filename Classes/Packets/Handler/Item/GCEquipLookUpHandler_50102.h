#pragma once
namespace Packets {
class GCEquipLookUp;
class GCEquipLookUpHandler_50102 {
public:
    // In the game scene: keeps a copy of an own piece's information on its
    // goods record, then hands the copy to whoever asked (event 31, else 30).
    static int ExecuteHandler(GCEquipLookUp* packet);
};
} // namespace Packets
