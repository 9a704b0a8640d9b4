#include "data/faction/FactionPacket.h"

#include "Packets/Faction/CGFactionFlagUI.h"
#include "common/Packet/SocketIOStream.h"

void FactionPacket::requestFactionFlagUI() {
    Packets::CGFactionFlagUI packet;
    SocketOutputStream out(true);
    out.WritePacket(&packet) << CNetIO::NETIO_MSG_SEND;
}
