#pragma once
// Re-rolls the extra attributes of a piece of equipment (mode 0) or resets
// their values keeping the locked lines (mode 1). The lock vector holds the
// state of the four lines: 0 open, 1 locked, 2 no such line.
#include <array>
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEquipPropertyReset;
class CGEquipPropertyResetHandler : public ClientPacketHandler<CGEquipPropertyReset> {};

class CGEquipPropertyReset : public ClientPacket<CGEquipPropertyReset, 50109, CGEquipPropertyResetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/CGEquipPropertyReset";
    static constexpr int8_t MODE_REROLL = 0;
    static constexpr int8_t MODE_RESET_VALUES = 1;
    int8_t m_nMode = MODE_REROLL;
    int16_t m_nIndex = 0;
    int32_t m_nGoodsID = 0;
    uint8_t m_nReserved = 0;
    std::string m_strLocks = "0,0,0,0";

    // The lock vector of four line states.
    void setLocks(const std::array<int, 4>& locks) {
        m_strLocks = std::to_string(locks[0]) + "," + std::to_string(locks[1]) + "," +
                     std::to_string(locks[2]) + "," + std::to_string(locks[3]);
    }
    template <class V> void Fields(V& v) { v(m_nMode, m_nIndex, m_nGoodsID, m_nReserved, m_strLocks); }
};

class CGEquipPropertyResetFactory : public PacketFactoryT<CGEquipPropertyReset, 64> {};

} // namespace Packets
