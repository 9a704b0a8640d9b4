/*
 * Sends two bytes, the activity id and then the award index, which matches the factory's 2. Both
 * are uint8_t, so values above 255 do not fit: 256 would be stored as 0.
 */
#pragma once
// Claims one open-server reward.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGActivityOpenServerAwardReq;
class CGActivityOpenServerAwardHandler : public ClientPacketHandler<CGActivityOpenServerAwardReq> {};

class CGActivityOpenServerAwardReq
    : public ClientPacket<CGActivityOpenServerAwardReq, 51719, CGActivityOpenServerAwardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityOpenServerAwardReq";
    uint8_t m_nActivityID = 0;
    uint8_t m_nAwardIndex = 0;
    template <class V> void Fields(V& v) { v(m_nActivityID, m_nAwardIndex); }
};

class CGActivityOpenServerAwardFactory : public PacketFactoryT<CGActivityOpenServerAwardReq, 2> {};

} // namespace Packets
