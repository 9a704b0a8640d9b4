#include "manager/fight/AutoPlayerManager.h"

#include "Packets/AutoPlayer/CGAutoState.h"
#include "common/Packet/SocketIOStream.h"

void AutoPlayerManager::start() {
    requestState(true);
}

void AutoPlayerManager::stop() {
    requestState(false);
}

void AutoPlayerManager::requestState(bool on) {
    Packets::CGAutoState packet;
    packet.m_nState = on ? 1 : 0;
    SocketOutputStream out(true);
    out.WritePacket(&packet) << CNetIO::NETIO_MSG_SEND;
}
