#pragma once
// A line typed on the horn.
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class CGChatHorn;
class CGChatHornHandler : public ClientPacketHandler<CGChatHorn> {};

class CGChatHorn : public ChatTextPacket<CGChatHorn, 30151, CGChatHornHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatHorn";
};

} // namespace Packets
