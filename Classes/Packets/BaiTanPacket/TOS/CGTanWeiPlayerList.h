#pragma once
// Asks for the stall of a player.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTanWeiPlayerList;
class CGTanWeiPlayerListHandler : public ClientPacketHandler<CGTanWeiPlayerList> {};

class CGTanWeiPlayerList : public ClientPacket<CGTanWeiPlayerList, 13011, CGTanWeiPlayerListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOS/CGTanWeiPlayerList";
    // The stall owner.
    int32_t m_nOwnerID = 0;
    template <class V> void Fields(V& v) { v(m_nOwnerID); }
};

class CGTanWeiPlayerListFactory : public PacketFactoryT<CGTanWeiPlayerList, 4> {};

} // namespace Packets
