/*
 * Takes GCMagicBufXishou by pointer, so a forward declaration is enough.
 */
#pragma once
namespace Packets {

class GCMagicBufXishou;
class GCMagicBufXishouHandler_90100 {
public:
    static int ExecuteHandler(GCMagicBufXishou* packet);
};

} // namespace Packets
