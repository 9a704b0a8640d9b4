#pragma once
// The own player's answer to an invitation to sit and cultivate together.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialTrainingDecide;
class CGSocialTrainingDecideHandler : public ClientPacketHandler<CGSocialTrainingDecide> {};

class CGSocialTrainingDecide
    : public ClientPacket<CGSocialTrainingDecide, 50511, CGSocialTrainingDecideHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialTrainingDecide";
    // 1: the answer to an invitation.
    uint8_t m_nKind = 1;
    // The inviting player's id.
    int32_t m_nPlayerID = 0;
    // 1: accepted.
    uint8_t m_nAccept = 1;
    template <class V> void Fields(V& v) { v(m_nKind, m_nPlayerID, m_nAccept); }
};

class CGSocialTrainingDecideFactory : public PacketFactoryT<CGSocialTrainingDecide, 6> {};

} // namespace Packets
