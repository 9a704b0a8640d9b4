#pragma once
// Asks for the gifts of a page of VIP levels.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGVipGoodInformation;
class CGVipGoodInformationHandler : public ClientPacketHandler<CGVipGoodInformation> {};

class CGVipGoodInformation : public ClientPacket<CGVipGoodInformation, 58031, CGVipGoodInformationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/CGVipGoodInformation";
    // The lower of the two VIP levels to show.
    uint8_t m_nPage = 0;
    template <class V> void Fields(V& v) { v(m_nPage); }
};

class CGVipGoodInformationFactory : public PacketFactoryT<CGVipGoodInformation, 1> {};

} // namespace Packets
