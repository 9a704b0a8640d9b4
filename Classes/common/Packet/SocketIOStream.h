#pragma once
// The stream a client message writes itself into, and the stream a received
// body is read from.
#include "common/Packet/NetIO.h"

namespace Packets {
class Packet;
}

class SocketOutputStream : public CNetIO {
public:
    explicit SocketOutputStream(bool isHtoN = true) : CNetIO(isHtoN) {}
    // The message's id as a 4-byte int, then its fields. A message whose
    // Writes fails is reported and leaves the stream failed, so it is not sent.
    SocketOutputStream& WritePacket(Packets::Packet* packet);
    // Writes the message into a stream of its own and hands the frame to the
    // socket: how every part of the game sends a message.
    static void SendPacket(Packets::Packet* packet);
};

class SocketInputStream : public CNetIO {
public:
    SocketInputStream(const char* data, int length) : CNetIO(data, length, true) {}
    // Over a body buffer that the caller keeps alive for the stream's life
    // (the receive dispatcher's lent one); not retained.
    explicit SocketInputStream(NetData* body) : CNetIO(body) {}
};
