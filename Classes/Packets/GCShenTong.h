#pragma once
// The server's profile of a character, of which the client shows the divine
// power. Its layout depends on the kind: kind 0 adds one value after the
// divine power and an equipment list at the end.
#include <cstdint>
#include <string>

#include "Packets/Handler/ShenTongHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// One worn piece of the profile: a value and a byte the client keeps.
struct ShenTongEquip {
    int32_t m_nValue = 0;
    uint8_t m_nByte = 0;
    template <class V> void Fields(V& v) { v(m_nValue, m_nByte); }
};
class CEquipmentList : public CountedList<ShenTongEquip, uint8_t> {};

class GCShenTong : public ServerPacket<GCShenTong, 40028, GCShenTongHandler_40028> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCShenTong";
    static constexpr int VALUE_COUNT = 39;
    int8_t m_nKind = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    std::string m_strName;
    int16_t m_nValue3 = 0;
    std::string m_strSchool;
    std::string m_strSpouse;
    int8_t m_nValue4 = 0;
    int32_t m_nShenTong = 0;
    // Only with kind 0.
    int32_t m_nKindValue = 0;
    int32_t m_nValues[VALUE_COUNT] = {};
    bool m_bFlag = false;
    // Only with kind 0.
    CEquipmentList m_equipment;

    template <class V> void Fields(V& v) {
        v(m_nKind, m_nValue1, m_nValue2, m_strName, m_nValue3, m_strSchool, m_strSpouse, m_nValue4,
          m_nShenTong);
        if (m_nKind == 0)
            v(m_nKindValue);
        for (int32_t& value : m_nValues)
            v(value);
        v(m_bFlag);
        if (m_nKind == 0)
            v(m_equipment);
    }
};

class GCShenTongFactory : public PacketFactoryT<GCShenTong, 976> {};

} // namespace Packets
