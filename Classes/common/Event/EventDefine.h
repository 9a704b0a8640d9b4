#pragma once
// The payload, the handler argument and the handler signature of the event bus.
#include <cstdint>
#include <cstring>

#include "common/Event/CallbackEventID.h"
#include "common/Packet/Packet.h"

namespace engine {
class Ref;
}

namespace Events {

using GameEventID = int;

// The registries, by the value their GetType answers.
enum EventType { EVENTTYPE_CALLBACK = 0, EVENTTYPE_PACKET = 1, EVENTTYPE_GAME = 2 };

constexpr int EVENTPARAM_COUNT = 15;

// Listeners write into the payload to answer synchronous queries, so it is a
// plain record that raisers keep on their stack.
struct EVENTPARAM {
    int32_t nParam1[EVENTPARAM_COUNT];
    int32_t nParam2[EVENTPARAM_COUNT];
    float fParam[EVENTPARAM_COUNT];
    void* pParam[EVENTPARAM_COUNT];

    EVENTPARAM() { clear(); }
    explicit EVENTPARAM(void* pointer) {
        clear();
        pParam[0] = pointer;
    }

    // Compared array by array, byte for byte, so that padding between the
    // arrays (present with 8-byte pointers) never takes part.
    bool operator==(const EVENTPARAM& other) const {
        return std::memcmp(nParam1, other.nParam1, sizeof nParam1) == 0 &&
               std::memcmp(nParam2, other.nParam2, sizeof nParam2) == 0 &&
               std::memcmp(fParam, other.fParam, sizeof fParam) == 0 &&
               std::memcmp(pParam, other.pParam, sizeof pParam) == 0;
    }
    bool operator!=(const EVENTPARAM& other) const { return !(*this == other); }

private:
    void clear() {
        std::memset(nParam1, 0, sizeof nParam1);
        std::memset(nParam2, 0, sizeof nParam2);
        std::memset(fParam, 0, sizeof fParam);
        std::memset(pParam, 0, sizeof pParam);
    }
};

struct EventInfo {
    virtual ~EventInfo() = default;
    int eventID = -1;
    // The copy kept in the listener's record; never null during a delivery.
    EVENTPARAM* pushParam = nullptr;
    // What the raiser handed over; null when it passed nothing.
    EVENTPARAM* executeParam = nullptr;
};

// Handler results: 0 counted and dropped, 1 counted and kept, 2 dropped
// uncounted, anything else kept uncounted.
using EVENT_EXE = int (engine::Ref::*)(EventInfo&);

} // namespace Events
