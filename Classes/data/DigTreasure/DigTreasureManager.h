#pragma once
// The dig-treasure finder's listener, one of the quest engine's five.
// Provisional: it listens to nothing yet; the finder's search walk comes
// with the dig-treasure feature.
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

class DigTreasureManager : public engine::Ref {
public:
    // Created on first use.
    static DigTreasureManager* getInstance();
    // Ends its registrations, then destroys it.
    static void destroyInstance();
    virtual bool init() { return true; }
    // Registers nothing yet.
    void registerEvent() {}
};
