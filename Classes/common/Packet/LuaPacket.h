/*
 * A message with no body: reading and writing succeed without touching the stream, its size is 0,
 * and executing it passes the object to a static handler.
 */
#pragma once
// The placeholder message scripts create: id 99999, empty body.
#include "common/Packet/Packet.h"
#include "engine/base/Ref.h"

namespace Packets {

class LuaPacket : public Packet, public engine::Ref {
public:
    static constexpr PacketID PACKET_ID = PACKET_MAX;

    bool Reads(SocketInputStream&) override { return true; }
    bool Writes(SocketOutputStream&) override { return true; }
    int Execute() override;
    PacketID GetPacketID() override { return PACKET_ID; }
    int GetPacketSize() override { return 0; }
};

class LuaPacketHandler {
public:
    static int ExecuteHandler(LuaPacket* packet);
};

} // namespace Packets
