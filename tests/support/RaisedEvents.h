#pragma once
// Counts the raises of callback events by id, for as long as it lives, and
// keeps their order and payloads. Header only: the game suites link the game
// code, test_support does not.
#include <initializer_list>
#include <map>
#include <vector>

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
        order.push_back(static_cast<int>(info.eventID));
        payloads.push_back(info.executeParam ? *info.executeParam : Events::EVENTPARAM());
        return 1;
    }
    std::map<int, int> counts;
    // Every raise heard, oldest first, with its payload (an empty one for none).
    std::vector<int> order;
    std::vector<Events::EVENTPARAM> payloads;
};
