#pragma once
// Whole frames of server messages for the stand-in world, made from the
// client's own message classes, and client messages read back from a body.
#include <string>

#include "common/Packet/NetData.h"
#include "common/Packet/PacketFields.h"
#include "common/Packet/SocketIOStream.h"
#include "support/GameServerPeer.h"

namespace standin {

// A whole frame of a server message: the id, then what `write` puts in the
// stream.
template <class Write> std::string frameOf(int id, Write write) {
    SocketOutputStream out(true);
    write(out);
    NetData* data = out.getNetData();
    const std::string body(data->getData() + NetData::HEADER_SIZE,
                           data->getDataLength() - NetData::HEADER_SIZE);
    return testsupport::GameServerPeer::frame(testsupport::GameServerPeer::payload(id, body));
}

template <class Message> std::string frameOf(Message& message) {
    return frameOf(Message::PACKET_ID, [&](SocketOutputStream& out) { Packets::writeFields(out, message); });
}

// Reads a client message's fields from a received body; false when it is cut.
template <class Message> bool decode(const std::string& body, Message& message) {
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    return Packets::readFields(in, message) && !in.IsFailed();
}

} // namespace standin
