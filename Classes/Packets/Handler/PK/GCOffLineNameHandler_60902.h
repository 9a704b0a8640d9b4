/*
 * Declares the player name handler against a forward-declared message type.
 */
#pragma once
namespace Packets {
class GCOffLineName;
class GCOffLineNameHandler_60902 {
public:
    static int ExecuteHandler(GCOffLineName* packet);
};
} // namespace Packets
