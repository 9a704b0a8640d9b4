#pragma once
// The two lists of the skill-list message.
//
// CSkillList: a byte count, then that many skills. A skill is its id and a
// form byte; form 1 carries the full form (seven values and a flag
// character, 34 bytes in all), any other form the short one (one value and a
// flag character, 10 bytes).
//
// COtherDataList: a byte count, then that many pairs of key and value.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/CountedList.h"
#include "common/Packet/SocketIOStream.h"

namespace Packets {

class CSkillList {
public:
    struct CSkill {
        static constexpr uint8_t FULL_FORM = 1;
        int32_t m_nSkillID = 0;
        uint8_t m_uForm = 0;
        // The full form, in wire order.
        int32_t m_nLevel = 0;
        int32_t m_nSecondValue = 0;
        int32_t m_nNextLevelExp = 0;
        int32_t m_nNextLevelStones = 0;
        int32_t m_nExp = 0;
        int32_t m_nSixthValue = 0;
        int32_t m_nRequiredLevel = 0;
        // The short form.
        int32_t m_nShortValue = 0;
        // A character: a code above '0' sets the record's flag.
        uint8_t m_uFlag = 0;

        bool isFullForm() const { return m_uForm == FULL_FORM; }
        bool flagSet() const { return m_uFlag > '0'; }
        bool Reads(SocketInputStream& in);
        bool Writes(SocketOutputStream& out);
        std::size_t GetSize() const { return isFullForm() ? 34 : 10; }
    };

    std::vector<CSkill> m_list;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize() const;
};

struct COtherData {
    int32_t m_nKey = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nKey, m_nValue); }
};

class COtherDataList : public CountedList<COtherData> {
public:
    using COtherData = Packets::COtherData;
};

} // namespace Packets
