/*
 * Defines a client request with id 11173 whose body is one int32, which is the 4 bytes given to
 * the factory.
 */
#pragma once
// A boss-notice request; nothing in the client builds it.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared early because the handler names the packet and the packet names the handler.
class CGGamePlayBossInfo;
class CGGamePlayBossInfoHandler : public ClientPacketHandler<CGGamePlayBossInfo> {};

class CGGamePlayBossInfo : public ClientPacket<CGGamePlayBossInfo, 11173, CGGamePlayBossInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/gamePlay/CGGamePlayBossInfo";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class CGGamePlayBossInfoFactory : public PacketFactoryT<CGGamePlayBossInfo, 4> {};

} // namespace Packets
