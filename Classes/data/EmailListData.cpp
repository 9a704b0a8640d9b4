/*
 * Gives the three mail lists their wire form through the shared counted-record helpers, with an
 * int32_t count for each list. A mail has its attachment list as one of its fields, so one counted
 * list can sit inside a record of another.
 */
#include "data/EmailListData.h"

#include "common/Packet/CountedRecords.h"

namespace {
constexpr const char* kSource = "Classes/data/EmailListData";
}

// Reading, writing and sizing must use the same count type, or the announced size would not match
// the bytes; one macro keeps them in step.
#define EMAIL_LIST_WIRE(List, Items)                                                                         \
    bool List::Reads(SocketInputStream& in) {                                                                \
        return Packets::counted::read<int32_t>(in, Items, kSource);                                          \
    }                                                                                                        \
    bool List::Writes(SocketOutputStream& out) {                                                             \
        return Packets::counted::write<int32_t>(out, Items, kSource);                                        \
    }                                                                                                        \
    std::size_t List::GetSize() {                                                                            \
        return Packets::counted::size<int32_t>(Items);                                                       \
    }

EMAIL_LIST_WIRE(CGoodsList, goods)
EMAIL_LIST_WIRE(CEamilList, mails)
EMAIL_LIST_WIRE(CEmailDeleteList, deletes)
#undef EMAIL_LIST_WIRE
