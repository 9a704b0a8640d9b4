/*
 * Sends a message with no body, so its packet id alone carries the meaning.
 */
#pragma once
// The game scene's heartbeat, every 30 seconds.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGheartBeat;
class CGheartBeatHandler : public ClientPacketHandler<CGheartBeat> {};

class CGheartBeat : public ClientPacket<CGheartBeat, 40301, CGheartBeatHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOS/CGheartBeat";
    // Empty on purpose: there are no members to visit.
    template <class V> void Fields(V&) {}
};

} // namespace Packets
