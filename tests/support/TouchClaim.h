#pragma once
// A layer that claims every targeted touch at a given priority and counts
// the touches it began, for tests that check which handler a touch reaches.
#include "engine/scene/Layer.h"

namespace testsupport {

struct TouchClaim : engine::Layer {
    int began = 0;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return ++began, true; }

    // Autoreleased, registered one-by-one at `priority`.
    static TouchClaim* create(int priority) {
        auto* claim = new TouchClaim();
        claim->init();
        claim->autorelease();
        claim->setTouchMode(engine::TouchMode::OneByOne);
        claim->setTouchPriority(priority);
        claim->setTouchEnabled(true);
        return claim;
    }
};

} // namespace testsupport
