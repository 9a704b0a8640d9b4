/*
 * Passes one ChatWorldLineRecord to the visitor as the whole body.
 */
#pragma once
// A world line: read whole and dropped.
#include "Packets/Handler/chat/GCChatWorldHandler.h"
#include "Packets/chat/ChatLineRecords.h"

namespace Packets {

class GCChatWorld : public ServerPacket<GCChatWorld, 30114, GCChatWorldHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatWorld";

    template <class V> void Fields(V& v) { v(m_line); }

    ChatWorldLineRecord m_line;
};

// The role ID takes 4, the texts 2 * (2 + 256), the largest brand block 10 and the closing bytes
// 2: 532.
class GCChatWorldFactory : public PacketFactoryT<GCChatWorld, 532> {};

} // namespace Packets
