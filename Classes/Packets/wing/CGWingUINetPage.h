#pragma once
// Asks for a neighbouring stage's data: direction 0 or 1 from the stage shown.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGWingUINetPage;
class CGWingUINetPageHandler : public ClientPacketHandler<CGWingUINetPage> {};

class CGWingUINetPage : public ClientPacket<CGWingUINetPage, 53953, CGWingUINetPageHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/wing/CGWingUINetPage";
    int8_t m_nDirection = 0;
    int32_t m_nWingID = 0;
    template <class V> void Fields(V& v) { v(m_nDirection, m_nWingID); }
};

class CGWingUINetPageFactory : public PacketFactoryT<CGWingUINetPage, 5> {};

} // namespace Packets
