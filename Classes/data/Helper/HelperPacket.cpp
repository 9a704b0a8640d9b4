/*
 * Builds each request on the stack, fills its one field and sends it before returning, so nothing
 * is kept between calls.
 */
#include "data/Helper/HelperPacket.h"

#include <cstdint>

#include "Packets/Helper/CGHelperRiseOrderAwardReq.h"
#include "Packets/Helper/CGHelperRiseOrderReq.h"
#include "common/Packet/SocketIOStream.h"

void HelperPacket::requestHelperRiseOrder(int chapter) {
    Packets::CGHelperRiseOrderReq packet;
    // The cast keeps the low eight bits: 11 stays 11, but 256 would go out as 0.
    packet.m_nChapter = static_cast<uint8_t>(chapter);
    SocketOutputStream::SendPacket(&packet);
}

void HelperPacket::requestHelperRiseOrderAward(int goalID) {
    Packets::CGHelperRiseOrderAwardReq packet;
    packet.m_nGoalID = goalID;
    SocketOutputStream::SendPacket(&packet);
}
