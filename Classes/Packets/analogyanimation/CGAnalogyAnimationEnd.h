/*
 * Declares a client message whose body is one 32-bit kind, together with its empty handler type
 * and its factory.
 */
#pragma once
// Tells the server a scripted sequence of a kind ended.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGAnalogyAnimationEnd;
class CGAnalogyAnimationEndHandler : public ClientPacketHandler<CGAnalogyAnimationEnd> {};

class CGAnalogyAnimationEnd
    : public ClientPacket<CGAnalogyAnimationEnd, 54003, CGAnalogyAnimationEndHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/analogyanimation/CGAnalogyAnimationEnd";
    int32_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

// The lone int32 makes 4 bytes; a field added to Fields has to be counted here too.
class CGAnalogyAnimationEndFactory : public PacketFactoryT<CGAnalogyAnimationEnd, 4> {};

} // namespace Packets
