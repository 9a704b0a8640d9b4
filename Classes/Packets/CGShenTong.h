#pragma once
// Asks for the divine-power profile of the role of that id.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGShenTong;
class CGShenTongHandler : public ClientPacketHandler<CGShenTong> {};

class CGShenTong : public ClientPacket<CGShenTong, 40029, CGShenTongHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGShenTong";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGShenTongFactory : public PacketFactoryT<CGShenTong, 4> {};

} // namespace Packets
