#pragma once
// A line of the team channel.
#include "Packets/Handler/chat/GCChatTeamHandler.h"
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class GCChatTeam : public ChatLinePacket<GCChatTeam, 30110, GCChatTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatTeam";
};

class GCChatTeamFactory : public PacketFactoryT<GCChatTeam, kChatLineMaxSize> {};

} // namespace Packets
