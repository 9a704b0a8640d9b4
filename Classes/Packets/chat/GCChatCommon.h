#pragma once
// A line of the common channel.
#include "Packets/Handler/chat/GCChatCommonHandler.h"
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class GCChatCommon : public ChatLinePacket<GCChatCommon, 30112, GCChatCommonHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatCommon";
};

class GCChatCommonFactory : public PacketFactoryT<GCChatCommon, kChatLineMaxSize> {};

} // namespace Packets
