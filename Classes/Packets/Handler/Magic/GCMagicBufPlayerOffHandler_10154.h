/*
 * Takes GCMagicBufPlayerOff by pointer, so a forward declaration is enough.
 */
#pragma once
namespace Packets {

class GCMagicBufPlayerOff;
class GCMagicBufPlayerOffHandler_10154 {
public:
    static int ExecuteHandler(GCMagicBufPlayerOff* packet);
};

} // namespace Packets
