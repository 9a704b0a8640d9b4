#pragma once
// Opens the wing page: the own player's role id.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGWingOpenUI;
class CGWingOpenUIHandler : public ClientPacketHandler<CGWingOpenUI> {};

class CGWingOpenUI : public ClientPacket<CGWingOpenUI, 53951, CGWingOpenUIHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/wing/CGWingOpenUI";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGWingOpenUIFactory : public PacketFactoryT<CGWingOpenUI, 4> {};

} // namespace Packets
