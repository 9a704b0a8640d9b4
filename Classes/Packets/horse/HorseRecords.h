#pragma once
// The records the mount messages carry: mount-list rows (whose stall prices
// come only in the stall list), worn mount equipment, mount skills, and the
// stable look-up's goods and skill ids.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The list kind whose rows carry the two stall prices.
constexpr int kHorseBoothList = 4;

struct CHorseListItem {
    // The list kind the row is read with; not on the wire.
    int m_nListKind = 0;
    int32_t m_nHorseID = 0;
    int32_t m_nModelID = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    uint8_t m_nRiding = 0;
    uint8_t m_nByte = 0;
    int32_t m_nBoothValue1 = 0;
    int32_t m_nBoothValue2 = 0;
    int32_t m_nLast = 0;
    template <class V> void Fields(V& v) {
        v(m_nHorseID, m_nModelID, m_strName, m_nLevel, m_nRiding, m_nByte);
        if (m_nListKind == kHorseBoothList)
            v(m_nBoothValue1, m_nBoothValue2);
        v(m_nLast);
    }
};

// The rows of one mount list, read with the list's kind.
class CHorseList {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CHorseList";
    int m_nListKind = 0;
    std::vector<CHorseListItem> m_list;

    int count() const { return static_cast<int>(m_list.size()); }
    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize();
};

struct CHorseEquipItem {
    int32_t m_nItemID = 0;
    int16_t m_nValue = 0;
    // The second is the quality colour of the slot.
    uint8_t m_nBytes[5] = {};
    template <class V> void Fields(V& v) {
        v(m_nItemID, m_nValue, m_nBytes[0], m_nBytes[1], m_nBytes[2], m_nBytes[3], m_nBytes[4]);
    }
};
using CHorseEquip = CountedList<CHorseEquipItem, uint8_t>;

struct CHorseSkillItem {
    int32_t m_nSkillID = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID, m_nValue); }
};
using CHorseSkill = CountedList<CHorseSkillItem, uint8_t>;

struct CUIGoodListItem {
    int32_t m_nItemID = 0;
    int16_t m_nValue = 0;
    int8_t m_nByte1 = 0;
    int8_t m_nByte2 = 0;
    template <class V> void Fields(V& v) { v(m_nItemID, m_nValue, m_nByte1, m_nByte2); }
};
using CUIGoodList = CountedList<CUIGoodListItem, int8_t>;

struct CUISkillListItem {
    int32_t m_nSkillID = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID); }
};
using CUISkillList = CountedList<CUISkillListItem, uint8_t>;

} // namespace Packets
