#pragma once
// The friends to whisper to.
#include "Packets/Handler/chat/GCChatFriendListHandler.h"
#include "common/Packet/PacketFields.h"
#include "data/chat/ChatFriendList.h"

namespace Packets {

class GCChatFriendList : public ServerPacket<GCChatFriendList, 10350, GCChatFriendListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatFriendList";

    template <class V> void Fields(V& v) { v(m_list); }

    ChatFriendList m_list;
};

// 100 friends with names of up to 256 bytes.
class GCChatFriendListFactory : public PacketFactoryT<GCChatFriendList, 26501> {};

} // namespace Packets
