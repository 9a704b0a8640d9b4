#pragma once
// Why the chat service refused a line, as a server text.
#include <cstdint>

#include "Packets/Handler/chat/GCChatErrorHandler.h"
#include "common/Packet/InterUTF.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCChatError : public ServerPacket<GCChatError, 30120, GCChatErrorHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatError";

    template <class V> void Fields(V& v) { v(m_nSpare, m_text); }

    uint8_t m_nSpare = 0;
    InterUTF m_text;
};

class GCChatErrorFactory : public PacketFactoryT<GCChatError, 262> {};

} // namespace Packets
