#pragma once
namespace Packets {
class GCItemResolveResult;
class GCItemResolveResultHandler {
public:
    // A non-zero result redraws the decomposition window's counts.
    static int ExecuteHandler(GCItemResolveResult* packet);
};
} // namespace Packets
