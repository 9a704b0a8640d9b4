#pragma once
// Enters the demon-suppressing tower of a scene.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGZhenmotaEnter;
class CGZhenmotaEnterHandler : public ClientPacketHandler<CGZhenmotaEnter> {};

class CGZhenmotaEnter : public ClientPacket<CGZhenmotaEnter, 85357, CGZhenmotaEnterHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/ActivityScene/CGZhenmotaEnter";
    int32_t m_nSceneID = 0;
    template <class V> void Fields(V& v) { v(m_nSceneID); }
};

class CGZhenmotaEnterFactory : public PacketFactoryT<CGZhenmotaEnter, 4> {};

} // namespace Packets
