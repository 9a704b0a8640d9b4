#pragma once
// The bases of every game-server message and of the factories that make them.
#include <cstdint>

using PacketID = int32_t;

class SocketInputStream;
class SocketOutputStream;

namespace Packets {

// Ids below this are filed by the factory manager; this one is the Lua
// placeholder message.
constexpr PacketID PACKET_MAX = 99999;

class Packet {
public:
    virtual ~Packet() = default;
    // Read the body in wire order; false when reading failed.
    virtual bool Reads(SocketInputStream& in) = 0;
    // Write the body in wire order; false when writing failed.
    virtual bool Writes(SocketOutputStream& out) = 0;
    virtual int Execute() = 0;
    virtual PacketID GetPacketID() = 0;
    // Body size on the wire for the current field values.
    virtual int GetPacketSize() = 0;
};

class PacketFactory {
public:
    virtual ~PacketFactory() = default;
    // A new message, owned by the caller.
    virtual Packet* CreatePacket() = 0;
    virtual PacketID GetPacketID() = 0;
    virtual unsigned int GetPacketMaxSize() = 0;
};

// The shape every registered factory shares: it makes `Message` with its
// default constructor, files it under `Message::PACKET_ID` and declares a fixed
// maximum body size. A factory whose
// maximum is computed from nested records overrides GetPacketMaxSize.
template <class Message, unsigned int MaxSize> class PacketFactoryT : public PacketFactory {
public:
    Packet* CreatePacket() override { return new Message; }
    PacketID GetPacketID() override { return Message::PACKET_ID; }
    unsigned int GetPacketMaxSize() override { return MaxSize; }
};

// Handlers of client messages do nothing: those messages are only sent.
template <class Message> class ClientPacketHandler {
public:
    static int ExecuteHandler(Message*) { return 0; }
};

} // namespace Packets
