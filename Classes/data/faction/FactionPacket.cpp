#include "data/faction/FactionPacket.h"

#include "Packets/ActivityScene/CGZhenmotaEnter.h"
#include "Packets/Faction/CGFactionFlagInsert.h"
#include "Packets/Faction/CGFactionFlagUI.h"
#include "Packets/Faction/CGFactionMijingEnter2.h"
#include "Packets/Faction/CGFactionWarEnter.h"
#include "Packets/Faction/CGFactionWarTakeFlag.h"
#include "common/Packet/SocketIOStream.h"

namespace {
template <class Message> void send(Message& packet) {
    SocketOutputStream::SendPacket(&packet);
}
} // namespace

void FactionPacket::requestFactionFlagUI() {
    Packets::CGFactionFlagUI packet;
    send(packet);
}

void FactionPacket::requestZhenmotaEnter(int sceneId) {
    Packets::CGZhenmotaEnter packet;
    packet.m_nSceneID = sceneId;
    send(packet);
}

void FactionPacket::requestFactionMijingEnter2() {
    Packets::CGFactionMijingEnter2 packet;
    send(packet);
}

void FactionPacket::requestFactionWarEnter(int sceneId) {
    Packets::CGFactionWarEnter packet;
    packet.m_nSceneID = sceneId;
    send(packet);
}

void FactionPacket::requestFactionWarTakeFlag(int monsterId) {
    Packets::CGFactionWarTakeFlag packet;
    packet.m_nMonsterID = monsterId;
    send(packet);
}

void FactionPacket::requestFactionFlagInseter(int monsterId) {
    Packets::CGFactionFlagInsert packet;
    packet.m_nMonsterID = monsterId;
    send(packet);
}
