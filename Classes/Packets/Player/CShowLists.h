#pragma once
// The shown buffs, VIP buffs and shown equipment of a role message: a count
// byte, then that many fixed-size entries.
#include <cstdint>

#include "common/Packet/CountedList.h"

namespace Packets {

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
