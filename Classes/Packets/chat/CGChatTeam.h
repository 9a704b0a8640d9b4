#pragma once
// A line typed on the team channel.
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class CGChatTeam;
class CGChatTeamHandler : public ClientPacketHandler<CGChatTeam> {};

class CGChatTeam : public ChatTextPacket<CGChatTeam, 30109, CGChatTeamHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatTeam";
};

} // namespace Packets
