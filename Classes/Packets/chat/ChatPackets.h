#pragma once
// The shapes the chat messages share: a server message whose body is one
// channel line, and a client message whose body is one text.
#include <string>

#include "Packets/chat/ChatLineRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

template <class Self, PacketID Id, class Handler>
class ChatLinePacket : public ServerPacket<Self, Id, Handler> {
public:
    template <class V> void Fields(V& v) { v(m_line); }

    ChatLineRecord m_line;
};

template <class Self, PacketID Id, class Handler>
class ChatTextPacket : public ClientPacket<Self, Id, Handler> {
public:
    template <class V> void Fields(V& v) { v(m_strText); }

    // Sent as typed.
    std::string m_strText;
};

// A channel line: 12 bytes, both texts, the brand block (4 to 10) and 2.
constexpr unsigned int kChatLineMaxSize = 536;

} // namespace Packets
