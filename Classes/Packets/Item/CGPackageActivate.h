#pragma once
// Opens a bag page; the position counts the pages without those the VIP
// level opens.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPackageActivate;
class CGPackageActivateHandler : public ClientPacketHandler<CGPackageActivate> {};

class CGPackageActivate : public ClientPacket<CGPackageActivate, 11189, CGPackageActivateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGPackageActivate";
    uint8_t m_nPosition = 0;
    template <class V> void Fields(V& v) { v(m_nPosition); }
};

class CGPackageActivateFactory : public PacketFactoryT<CGPackageActivate, 1> {};

} // namespace Packets
