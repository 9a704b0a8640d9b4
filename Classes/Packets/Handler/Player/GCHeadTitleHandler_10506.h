/*
 * Declares the head title handler against a forward-declared message type.
 */
#pragma once
namespace Packets {
class GCHeadTitle;
class GCHeadTitleHandler_10506 {
public:
    static int ExecuteHandler(GCHeadTitle* packet);
};
} // namespace Packets
