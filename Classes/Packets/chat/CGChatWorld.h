#pragma once
// A world line; nothing sends it.
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class CGChatWorld;
class CGChatWorldHandler : public ClientPacketHandler<CGChatWorld> {};

class CGChatWorld : public ChatTextPacket<CGChatWorld, 30113, CGChatWorldHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatWorld";
};

} // namespace Packets
