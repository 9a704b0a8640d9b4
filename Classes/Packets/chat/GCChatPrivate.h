#pragma once
// A private line, from another player or the own line echoed back.
#include "Packets/Handler/chat/GCChatPrivateHandler.h"
#include "Packets/chat/ChatLineRecords.h"

namespace Packets {

class GCChatPrivate : public ServerPacket<GCChatPrivate, 30106, GCChatPrivateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatPrivate";

    template <class V> void Fields(V& v) { v(m_line); }

    ChatPrivateLineRecord m_line;
};

class GCChatPrivateFactory : public PacketFactoryT<GCChatPrivate, 804> {};

} // namespace Packets
