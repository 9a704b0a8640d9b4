#pragma once
// A line typed on the guild channel.
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class CGChatFaction;
class CGChatFactionHandler : public ClientPacketHandler<CGChatFaction> {};

class CGChatFaction : public ChatTextPacket<CGChatFaction, 30107, CGChatFactionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatFaction";
};

} // namespace Packets
