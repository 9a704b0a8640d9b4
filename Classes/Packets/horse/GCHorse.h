/*
 * Describes the full record of one mount as a single flat body, which Fields walks from front to
 * back with no optional part. Equipment and skills are visited by their own record types in the
 * middle, so an error in their length would shift everything after them.
 */
#pragma once
// The detail of a carried mount: its values, worn equipment, skills and
// attributes (the first seven shown by the mount window).
#include <cstdint>
#include <string>

#include "Packets/Handler/horse/HorseHandlers.h"
#include "Packets/horse/HorseRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCHorse : public ServerPacket<GCHorse, 50032, GCHorseHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorse";
    int32_t m_nValue1 = 0;
    int32_t m_nHorseID = 0;
    std::string m_strName;
    int32_t m_nValues[4] = {};
    uint8_t m_nBloodline = 0;
    int32_t m_nValue9 = 0;
    int32_t m_nValue10 = 0;
    int16_t m_nLevel = 0;
    double m_dValue12 = 0;
    double m_dValue13 = 0;
    int32_t m_nBlock[18] = {};
    CHorseEquip m_equip;
    CHorseSkill m_skill;
    int32_t m_nAttribute[19] = {};
    std::string m_strText1;
    std::string m_strText2;
    uint8_t m_nFlag = 0;
    int32_t m_nLateValues[10] = {};
    uint8_t m_nFinalFlag1 = 0;
    uint8_t m_nFinalFlag2 = 0;

    // The order of the calls is the wire order, and arrays are passed one element at a time.
    // Leaving out the three strings, the equipment and the skills, the body takes 242 bytes, 72 of
    // them from the 18 values of m_nBlock.
    template <class V> void Fields(V& v) {
        v(m_nValue1, m_nHorseID, m_strName);
        for (int32_t& value : m_nValues)
            v(value);
        v(m_nBloodline, m_nValue9, m_nValue10, m_nLevel, m_dValue12, m_dValue13);
        for (int32_t& value : m_nBlock)
            v(value);
        v(m_equip, m_skill);
        for (int32_t& value : m_nAttribute)
            v(value);
        v(m_strText1, m_strText2, m_nFlag);
        for (int32_t& value : m_nLateValues)
            v(value);
        v(m_nFinalFlag1, m_nFinalFlag2);
    }
};

class GCHorseFactory : public PacketFactoryT<GCHorse, 1120> {};

} // namespace Packets
