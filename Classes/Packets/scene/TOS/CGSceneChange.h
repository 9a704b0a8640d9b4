#pragma once
// Asks to change the scene from a grid point, with the player's mode byte.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSceneChange;
class CGSceneChangeHandler : public ClientPacketHandler<CGSceneChange> {};

class CGSceneChange : public ClientPacket<CGSceneChange, 10051, CGSceneChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOS/CGSceneChange";
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    uint8_t m_nMode = 0;
    template <class V> void Fields(V& v) { v(m_nX, m_nY, m_nMode); }
};

} // namespace Packets
