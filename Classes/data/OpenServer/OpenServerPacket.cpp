/*
 * Builds each open-server request as a local packet, fills in its arguments and hands it to
 * SocketOutputStream::SendPacket through one helper. The requests return nothing and keep no
 * state, so a caller learns no result from them.
 */
#include "data/OpenServer/OpenServerPacket.h"

#include <cstdint>

#include "Packets/Activity/CGActivityOpenServerAwardReq.h"
#include "Packets/Activity/CGActivityOpenServerReq.h"
#include "Packets/Activity/CGUIOSN.h"
#include "Packets/Activity/CGUIOSNBoss.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "common/Packet/SocketIOStream.h"

namespace {

// The packet is a local of the calling request and is gone once that returns, so its address must
// not be kept.
void send(Packets::Packet& packet) {
    SocketOutputStream::SendPacket(&packet);
}

} // namespace

void OpenServerPacket::requestOpenServerUI() {
    Packets::CGUIOSN packet;
    send(packet);
}

void OpenServerPacket::requestOpenServerUIBoss() {
    Packets::CGUIOSNBoss packet;
    send(packet);
}

void OpenServerPacket::requestOpenServerItem(int activityID, int page) {
    Packets::CGActivityOpenServerReq packet;
    // The cast keeps the low 8 bits: 257 goes out as 1 and -1 as 255.
    packet.m_nActivityID = static_cast<uint8_t>(activityID);
    packet.m_nPage = static_cast<uint8_t>(page);
    send(packet);
}

void OpenServerPacket::requestOpenServerAward(int activityID, int awardIndex) {
    Packets::CGActivityOpenServerAwardReq packet;
    packet.m_nActivityID = static_cast<uint8_t>(activityID);
    packet.m_nAwardIndex = static_cast<uint8_t>(awardIndex);
    send(packet);
}

void OpenServerPacket::requestLookPlayerAttributeInfo(int roleID) {
    Packets::CGPlayerAttributeInfo packet;
    packet.m_nRoleID = roleID;
    send(packet);
}
