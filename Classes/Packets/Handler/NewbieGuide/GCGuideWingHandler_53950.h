/*
 * Declares the wing guide handler against a forward-declared message type.
 */
#pragma once
namespace Packets {

class GCGuideWing;
class GCGuideWingHandler_53950 {
public:
    static int ExecuteHandler(GCGuideWing* packet);
};

} // namespace Packets
