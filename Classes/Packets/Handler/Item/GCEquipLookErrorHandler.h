#pragma once
namespace Packets {
class GCEquipLookError;
class GCEquipLookErrorHandler {
public:
    // Releases whoever waits for a look-up: event 30 without a record.
    static int ExecuteHandler(GCEquipLookError* packet);
};
} // namespace Packets
