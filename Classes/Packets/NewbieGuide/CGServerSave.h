#pragma once
// Three bytes of guide state for the server; nothing sends it.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGServerSave;
class CGServerSaveHandler : public ClientPacketHandler<CGServerSave> {};

class CGServerSave : public ClientPacket<CGServerSave, 50653, CGServerSaveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/CGServerSave";
    uint8_t m_nValue0 = 0;
    uint8_t m_nValue1 = 0;
    uint8_t m_nValue2 = 0;
    template <class V> void Fields(V& v) { v(m_nValue0, m_nValue1, m_nValue2); }
};

class CGServerSaveFactory : public PacketFactoryT<CGServerSave, 3> {};

} // namespace Packets
