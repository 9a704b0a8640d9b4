#pragma once
namespace Packets {
class GCEquipBodyAddOrDelete;
class GCEquipBodyAddOrDeleteHandler {
public:
    // Stores the piece with its details forgotten, then redraws the
    // character's attributes and tells the guide.
    static int ExecuteHandler(GCEquipBodyAddOrDelete* packet);
};
} // namespace Packets
