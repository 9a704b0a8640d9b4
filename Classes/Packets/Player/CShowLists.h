#pragma once
// The shown buffs, VIP buffs and shown equipment of a role message: a count
// byte, then that many fixed-size entries.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/PacketFields.h"

namespace Packets {

// A count byte and the entries; a list of more than 255 entries is not written.
template <class Item> class CountedList {
public:
    std::vector<Item> m_list;

    bool Reads(SocketInputStream& in) {
        uint8_t count = 0;
        in >> count;
        m_list.assign(in.IsFailed() ? 0 : count, Item{});
        for (Item& item : m_list)
            if (!readFields(in, item))
                return false;
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        if (m_list.size() > 255)
            return false;
        out << static_cast<uint8_t>(m_list.size());
        for (Item& item : m_list)
            if (!writeFields(out, item))
                return false;
        return !out.IsFailed();
    }
    std::size_t GetSize() const {
        Item item{};
        return 1 + m_list.size() * static_cast<std::size_t>(fieldsSize(item));
    }
};

struct CShowBuffListItem {
    int32_t m_nBuffID = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    template <class V> void Fields(V& v) { v(m_nBuffID, m_nValue1, m_nValue2, m_nValue3, m_nValue4); }
};

struct CVipBuffListItem {
    int32_t m_nBuffID = 0;
    double m_dValue = 0;
    template <class V> void Fields(V& v) { v(m_nBuffID, m_dValue); }
};

struct CShowEquipListItem {
    int32_t m_nKey = 0;
    uint8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nKey, m_nValue); }
};

class CShowBuffList : public CountedList<CShowBuffListItem> {
public:
    using CShowBuff = CShowBuffListItem;
};

class CVipBuffList : public CountedList<CVipBuffListItem> {
public:
    using CVipBuff = CVipBuffListItem;
};

class CShowEquipList : public CountedList<CShowEquipListItem> {
public:
    using ShowEquip = CShowEquipListItem;
};

} // namespace Packets
