#pragma once
// The engine's touch dispatcher with one more operation: a registered
// delegate can be queued to be inserted again, in priority order, at the next
// dispatch (after its priority changed).
#include "engine/input/TouchDispatcher.h"

class CustomTouchDispatcher : public engine::TouchDispatcher {
public:
    bool isContainsFromAdd(engine::TouchHandler* /*handler*/) { return false; }
    bool isContainsFromRemove(engine::TargetedTouchDelegate* /*delegate*/) { return false; }
    // Removes the delegate from the director's dispatcher and queues its
    // registration to be added again; nothing for a delegate this dispatcher
    // does not hold.
    void waitSortDelegate(engine::TargetedTouchDelegate* delegate);
};
