#pragma once
namespace Packets {
class GCEmailAllRead;
class GCEmailAllReadHandler {
public:
    // Raises 447 with 0: the HUD's mail tip hides; the stored flags stay.
    static int ExecuteHandler(GCEmailAllRead* packet);
};
} // namespace Packets
