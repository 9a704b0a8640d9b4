#pragma once
// Asks another player to sit and cultivate together with the own player
// (kind 1).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialTraining;
class CGSocialTrainingHandler : public ClientPacketHandler<CGSocialTraining> {};

class CGSocialTraining : public ClientPacket<CGSocialTraining, 50509, CGSocialTrainingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialTraining";
    // 1: the request to sit together.
    uint8_t m_nKind = 1;
    // The partner's player id.
    int32_t m_nPartnerID = 0;
    template <class V> void Fields(V& v) { v(m_nKind, m_nPartnerID); }
};

class CGSocialTrainingFactory : public PacketFactoryT<CGSocialTraining, 5> {};

} // namespace Packets
