#pragma once
// The server's answer whether the opening battle is to be played.
#include <cstdint>

#include "Packets/Handler/GCAnalogyAnimationHandler_54002.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAnalogyAnimation : public ServerPacket<GCAnalogyAnimation, 54002, GCAnalogyAnimationHandler_54002> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/analogyanimation/GCAnalogyAnimation";
    // Non-zero: play it.
    int8_t m_nPlay = 0;
    template <class V> void Fields(V& v) { v(m_nPlay); }
};

class GCAnalogyAnimationFactory : public PacketFactoryT<GCAnalogyAnimation, 1> {};

} // namespace Packets
