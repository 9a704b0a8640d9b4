#pragma once
// Asks the server about a scripted sequence of a kind.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGAnalogyAnimation;
class CGAnalogyAnimationHandler : public ClientPacketHandler<CGAnalogyAnimation> {};

class CGAnalogyAnimation : public ClientPacket<CGAnalogyAnimation, 54001, CGAnalogyAnimationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/analogyanimation/CGAnalogyAnimation";
    int32_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class CGAnalogyAnimationFactory : public PacketFactoryT<CGAnalogyAnimation, 4> {};

} // namespace Packets
