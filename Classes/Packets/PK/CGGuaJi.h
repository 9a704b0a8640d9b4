#pragma once
// Starts an offline hook with a number of hook charms.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGGuaJi;
class CGGuaJiHandler : public ClientPacketHandler<CGGuaJi> {};

class CGGuaJi : public ClientPacket<CGGuaJi, 50585, CGGuaJiHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/CGGuaJi";
    // Hook charms (item 900006) to spend.
    uint8_t m_nCharms = 0;
    // 0 or 1.
    uint8_t m_nOption = 0;
    template <class V> void Fields(V& v) { v(m_nCharms, m_nOption); }
};

class CGGuaJiFactory : public PacketFactoryT<CGGuaJi, 2> {};

} // namespace Packets
