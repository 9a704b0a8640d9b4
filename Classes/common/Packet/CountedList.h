#pragma once
// A list on the wire: a count, then that many fixed-size records, each with
// its own Fields. The count is a byte unless a list says otherwise; a negative
// count reads as an empty list. A count whose records do not fit the rest of
// the body is refused before anything is read or allocated, so a peer's count
// never reserves more than the body holds.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "common/Packet/PacketFields.h"

namespace Packets {
namespace counted {

// The smallest wire size of a record: every text empty, every nested list empty.
template <class Item> int smallestSize() {
    Item item{};
    return fieldsSize(item);
}

// Reads a count, then that many records. A count of 0 or below is an empty
// list; a count whose records could not fit the rest of the body even at their
// smallest is refused before anything is read or allocated.
template <class Count, class Item> bool readItems(SocketInputStream& in, std::vector<Item>& items) {
    Count count = 0;
    in >> count;
    if (in.IsFailed())
        return false;
    long long wanted = static_cast<long long>(count);
    if (wanted < 0)
        wanted = 0;
    NetData* data = in.getNetData();
    if (!data || wanted * smallestSize<Item>() > data->getReadRemaining()) {
        in.SetFailed();
        return false;
    }
    // The list grows only by records actually read.
    items.clear();
    for (long long i = 0; i < wanted; ++i) {
        Item item{};
        if (!readFields(in, item))
            return false;
        items.push_back(std::move(item));
    }
    return !in.IsFailed();
}

// Writes the count, then each record; a list too long for its count is not written.
template <class Count, class Item> bool writeItems(SocketOutputStream& out, std::vector<Item>& items) {
    if (items.size() > static_cast<std::size_t>(std::numeric_limits<Count>::max()))
        return false;
    out << static_cast<Count>(items.size());
    for (Item& item : items)
        if (!writeFields(out, item))
            return false;
    return !out.IsFailed();
}

} // namespace counted

template <class Item, class Count = uint8_t> class CountedList {
public:
    std::vector<Item> m_list;

    static int itemSize() { return counted::smallestSize<Item>(); }

    bool Reads(SocketInputStream& in) { return counted::readItems<Count>(in, m_list); }
    bool Writes(SocketOutputStream& out) { return counted::writeItems<Count>(out, m_list); }
    std::size_t GetSize() const {
        return sizeof(Count) + m_list.size() * static_cast<std::size_t>(itemSize());
    }
};

} // namespace Packets
