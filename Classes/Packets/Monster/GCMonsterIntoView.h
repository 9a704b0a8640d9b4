#pragma once
// A monster enters the own player's view: who it is, where, its HP, its
// special flags and level, and its buffs. The name travels only when the
// name flag is 1.
#include <cstdint>
#include <string>

#include "Packets/Handler/Monster/GCMonsterIntoViewHandler.h"
#include "Packets/Monster/CMonsterBuffList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonsterIntoView : public ServerPacket<GCMonsterIntoView, 10032, GCMonsterIntoViewHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Monster/GCMonsterIntoView";
    static constexpr int kSpecialFlags = 7;

    template <class V> void Fields(V& v) {
        v(m_nMonsterID, m_nModelID, m_nLevel, m_nNameFlag);
        if (m_nNameFlag == 1)
            v(m_strName);
        v(m_nMoveSpeed, m_nHp, m_nMaxHp, m_nX, m_nY);
        for (uint8_t& flag : m_nSpecialFlags)
            v(flag);
        v(m_nSpecialLevel, m_buffs, m_nValue1, m_nValue2);
    }

    int32_t m_nMonsterID = 0;
    int32_t m_nModelID = 0;
    int16_t m_nLevel = 0;
    uint8_t m_nNameFlag = 0;
    std::string m_strName;
    int16_t m_nMoveSpeed = 0;
    int32_t m_nHp = 0;
    int32_t m_nMaxHp = 0;
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    uint8_t m_nSpecialFlags[kSpecialFlags] = {};
    int32_t m_nSpecialLevel = 0;
    CMonsterBuffList m_buffs;
    uint8_t m_nValue1 = 0;
    uint8_t m_nValue2 = 0;
};

class GCMonsterIntoViewFactory : public PacketFactoryT<GCMonsterIntoView, 497> {};

} // namespace Packets
