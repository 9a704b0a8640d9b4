#pragma once
// A line typed on the common channel.
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class CGChatCommon;
class CGChatCommonHandler : public ClientPacketHandler<CGChatCommon> {};

class CGChatCommon : public ChatTextPacket<CGChatCommon, 30111, CGChatCommonHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatCommon";
};

} // namespace Packets
