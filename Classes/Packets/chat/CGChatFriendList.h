#pragma once
// Asks for the friends to whisper to; the body is empty. Answered by
// GCChatFriendList.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGChatFriendList;
class CGChatFriendListHandler : public ClientPacketHandler<CGChatFriendList> {};

class CGChatFriendList : public ClientPacket<CGChatFriendList, 10349, CGChatFriendListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatFriendList";

    template <class V> void Fields(V& v) { v(); }
};

} // namespace Packets
