#pragma once
// The chat service's answer to the role's attachment.
#include <cstdint>

#include "Packets/Handler/chat/GCChatConnectHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCChatConnect : public ServerPacket<GCChatConnect, 30102, GCChatConnectHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatConnect";

    template <class V> void Fields(V& v) { v(m_nResult); }

    // 1: attached.
    uint8_t m_nResult = 0;
};

class GCChatConnectFactory : public PacketFactoryT<GCChatConnect, 1> {};

} // namespace Packets
