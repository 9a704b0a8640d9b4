/*
 * Binds message 30108 to its handler and size limit; the body and its Fields come from
 * ChatLinePacket, shared with the other channel lines.
 */
#pragma once
// A line of the guild channel.
#include "Packets/Handler/chat/GCChatFactionHandler.h"
#include "Packets/chat/ChatPackets.h"

namespace Packets {

class GCChatFaction : public ChatLinePacket<GCChatFaction, 30108, GCChatFactionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatFaction";
};

class GCChatFactionFactory : public PacketFactoryT<GCChatFaction, kChatLineMaxSize> {};

} // namespace Packets
