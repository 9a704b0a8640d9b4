#pragma once
// A list on the wire: a count, then that many fixed-size records, each with
// its own Fields. The count is a byte unless a list says otherwise; a negative
// count reads as an empty list. A count whose records do not fit the rest of
// the body is refused before anything is read or allocated, so a peer's count
// never reserves more than the body holds.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/Packet/PacketFields.h"

namespace Packets {

template <class Item, class Count = uint8_t> class CountedList {
public:
    std::vector<Item> m_list;

    static int itemSize() {
        Item item{};
        return fieldsSize(item);
    }

    bool Reads(SocketInputStream& in) {
        Count count = 0;
        in >> count;
        if (in.IsFailed())
            return false;
        long long wanted = static_cast<long long>(count);
        if (wanted < 0)
            wanted = 0;
        NetData* data = in.getNetData();
        if (!data || wanted * itemSize() > data->getReadRemaining()) {
            in.SetFailed();
            return false;
        }
        m_list.assign(static_cast<std::size_t>(wanted), Item{});
        for (Item& item : m_list)
            if (!readFields(in, item))
                return false;
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        if (m_list.size() > static_cast<std::size_t>(std::numeric_limits<Count>::max()))
            return false;
        out << static_cast<Count>(m_list.size());
        for (Item& item : m_list)
            if (!writeFields(out, item))
                return false;
        return !out.IsFailed();
    }
    std::size_t GetSize() const {
        return sizeof(Count) + m_list.size() * static_cast<std::size_t>(itemSize());
    }
};

} // namespace Packets
