#pragma once
// A list on the wire whose records vary in size (texts, nested lists): a
// count, then that many records, each with its own Fields. A count of 0 or
// below means no records. A count whose records could not fit the rest of the
// body even at their smallest (every text empty, every nested list empty) is
// refused before anything is read or allocated, so a peer's count never
// reserves more than the body holds. The list's size is the sum of its
// records' sizes.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {
namespace counted {

// `source` names the record's source in the report of an exception.
template <class Count, class Item>
bool read(SocketInputStream& in, std::vector<Item>& items, const char* source) {
    try {
        return readItems<Count>(in, items);
    } catch (...) {
        MyAssert(source, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

template <class Count, class Item>
bool write(SocketOutputStream& out, std::vector<Item>& items, const char* source) {
    try {
        return writeItems<Count>(out, items);
    } catch (...) {
        MyAssert(source, __LINE__, "Writes", "FALSE", "%s", "");
        return false;
    }
}

template <class Count, class Item> std::size_t size(std::vector<Item>& items) {
    std::size_t total = sizeof(Count);
    for (Item& item : items)
        total += static_cast<std::size_t>(fieldsSize(item));
    return total;
}

} // namespace counted

// A list object of such records: the count is the vector's length.
template <class Item, class Count> struct CountedRecordList {
    static constexpr const char* SOURCE_PATH = "Classes/common/Packet/CountedRecords";
    std::vector<Item> m_list;

    int count() const { return static_cast<int>(m_list.size()); }
    bool Reads(SocketInputStream& in) { return counted::read<Count>(in, m_list, SOURCE_PATH); }
    bool Writes(SocketOutputStream& out) { return counted::write<Count>(out, m_list, SOURCE_PATH); }
    std::size_t GetSize() { return counted::size<Count>(m_list); }
};

} // namespace Packets
