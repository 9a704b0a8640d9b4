/*
 * Declares the attack target handler against a forward-declared message type.
 */
#pragma once
namespace Packets {
class GCAttackTagretList;
class GCAttackTagretListHandler_10088 {
public:
    static int ExecuteHandler(GCAttackTagretList* packet);
};
} // namespace Packets
