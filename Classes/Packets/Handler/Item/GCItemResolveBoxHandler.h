#pragma once
namespace Packets {
class GCItemResolveBox;
class GCItemResolveBox2;
class GCItemResolveBox3;

// The three confirmation boxes of a single decomposition, one behaviour: the
// piece the player asked to break down is confirmed (CGItemResolve with 1)
// once, and only while its bag cell still holds those goods.
class GCItemResolveBoxHandler {
public:
    static int ExecuteHandler(GCItemResolveBox* packet);
};
class GCItemResolveBox2Handler {
public:
    static int ExecuteHandler(GCItemResolveBox2* packet);
};
class GCItemResolveBox3Handler {
public:
    static int ExecuteHandler(GCItemResolveBox3* packet);
};
} // namespace Packets
