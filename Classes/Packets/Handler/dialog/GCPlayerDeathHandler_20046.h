/*
 * Declares the static entry point that handles a GCPlayerDeath message.
 */
#pragma once
namespace Packets {

class GCPlayerDeath;
class GCPlayerDeathHandler_20046 {
public:
    static int ExecuteHandler(GCPlayerDeath* packet);
};

} // namespace Packets
