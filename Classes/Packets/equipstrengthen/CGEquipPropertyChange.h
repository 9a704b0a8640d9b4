#pragma once
// The choice after an attribute re-roll.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGEquipPropertyChange;
class CGEquipPropertyChangeHandler : public ClientPacketHandler<CGEquipPropertyChange> {};

class CGEquipPropertyChange
    : public ClientPacket<CGEquipPropertyChange, 50191, CGEquipPropertyChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/CGEquipPropertyChange";
    int16_t m_nIndex = 0;
    // 1 takes the re-rolled lines, 0 keeps the current ones.
    int8_t m_nChoice = 0;
    template <class V> void Fields(V& v) { v(m_nIndex, m_nChoice); }
};

class CGEquipPropertyChangeFactory : public PacketFactoryT<CGEquipPropertyChange, 3> {};

} // namespace Packets
