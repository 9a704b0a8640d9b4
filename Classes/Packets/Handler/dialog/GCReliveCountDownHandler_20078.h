/*
 * Declares the static entry point that handles a GCReliveCountDown message.
 */
#pragma once
namespace Packets {

class GCReliveCountDown;
class GCReliveCountDownHandler_20078 {
public:
    static int ExecuteHandler(GCReliveCountDown* packet);
};

} // namespace Packets
