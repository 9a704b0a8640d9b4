/*
 * Takes GCMagicBufPlayer by pointer, so a forward declaration is enough.
 */
#pragma once
namespace Packets {

class GCMagicBufPlayer;
class GCMagicBufPlayerHandler_10162 {
public:
    static int ExecuteHandler(GCMagicBufPlayer* packet);
};

} // namespace Packets
