#pragma once
// The shape of the small records that answer messages carry in their lists.
// `Values` holds the fields and their one wire list (Fields); the record reads
// itself from that list, sizes its current values by it and copies every field
// of another record of its kind. `Self::SOURCE_PATH` names the source in
// reports.
#include "common/Packet/PacketFields.h"
#include "engine/base/Ref.h"

template <class Self, class Values, int MaxSize> class WireRecord : public engine::Ref, public Values {
public:
    // False when the body ended early or a field could not be read.
    bool Reads(SocketInputStream& in) {
        try {
            return Packets::readFields(in, static_cast<Values&>(*this));
        } catch (...) {
            // An empty message through "%s": code that includes this header is not
            // exempt from the check against empty printf formats.
            MyAssert(Self::SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
            return false;
        }
    }
    // Bytes of the current values on the wire.
    int GetSize() { return Packets::fieldsSize(static_cast<Values&>(*this)); }
    static constexpr int GetMaxSize() { return MaxSize; }
    // Copies every field, texts included; a null record changes nothing.
    void updateData(const Self* other) {
        if (other && other != this)
            Values::operator=(*other);
    }
};
