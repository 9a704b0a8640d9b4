/*
 * Declares the handler that stores the answer about the analogy animation.
 */
#pragma once
namespace Packets {

class GCAnalogyAnimation;
class GCAnalogyAnimationHandler_54002 {
public:
    static int ExecuteHandler(GCAnalogyAnimation* packet);
};

} // namespace Packets
