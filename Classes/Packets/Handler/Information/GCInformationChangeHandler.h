#pragma once
namespace Packets {
class GCInformationChange;
class GCInformationChangeHandler {
public:
    // Raises 231 with the text as an engine string in its second pointer.
    static int ExecuteHandler(GCInformationChange* packet);
};
} // namespace Packets
