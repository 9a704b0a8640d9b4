#pragma once
// A line of the horn: a chat line and a system notice.
#include "Packets/Handler/chat/GCChatHornHandler.h"
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class GCChatHorn : public ChatLinePacket<GCChatHorn, 30116, GCChatHornHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatHorn";
};

class GCChatHornFactory : public PacketFactoryT<GCChatHorn, kChatLineMaxSize> {};

} // namespace Packets
