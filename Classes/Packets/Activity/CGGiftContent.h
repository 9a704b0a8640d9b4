#pragma once
// Asks for the content of a gift by its kind and sub-kind.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGGiftContent;
class CGGiftContentHandler : public ClientPacketHandler<CGGiftContent> {};

class CGGiftContent : public ClientPacket<CGGiftContent, 57003, CGGiftContentHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGGiftContent";
    template <class V> void Fields(V& v) { v(m_nKind, m_nSubKind); }

    uint8_t m_nKind = 0;
    uint8_t m_nSubKind = 0;
};

class CGGiftContentFactory : public PacketFactoryT<CGGiftContent, 2> {};

} // namespace Packets
