#pragma once
// Counts the raises of callback events by id, for as long as it lives. Header
// only: the game suites link the game code, test_support does not.
#include <initializer_list>
#include <map>

#include "common/Event/EventInterface.h"
#include "engine/base/Ref.h"

class Raised : public engine::Ref {
public:
    explicit Raised(std::initializer_list<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&Raised::onEvent));
    }
    ~Raised() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        ++counts[info.eventID];
        return 1;
    }
    std::map<int, int> counts;
};
