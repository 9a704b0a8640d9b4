/*
 * Sends a message by writing its id and then its fields into a stream, and streaming the send
 * marker last.
 */
#include "common/Packet/SocketIOStream.h"

#include "common/Packet/Packet.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kSource = "Classes/common/Packet/SocketIOStream";
}

SocketOutputStream& SocketOutputStream::WritePacket(Packets::Packet* packet) {
    try {
        if (!packet)
            return *this;
        const PacketID id = packet->GetPacketID();
        *this << id;
        const bool bRet = packet->Writes(*this);
        engine::log("SENG MSG ID: %d", id);
        // The id is already in the stream by now, so a refused field leaves a partial message that
        // only the failed state marks as unfit to send.
        if (!bRet) {
            SetFailed();
            MyAssert(kSource, __LINE__, "WritePacket", "bRet", "Packet::Writes PacketID:%d", id);
        }
    } catch (...) {
        SetFailed();
        MyAssert(kSource, __LINE__, "WritePacket", "FALSE", "");
    }
    return *this;
}

void SocketOutputStream::SendPacket(Packets::Packet* packet) {
    SocketOutputStream out(true);
    out.WritePacket(packet) << CNetIO::NETIO_MSG_SEND;
}
