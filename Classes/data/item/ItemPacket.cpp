#include "data/item/ItemPacket.h"

#include <cstdint>

#include "Packets/Item/CGItemDestroy.h"
#include "Packets/Item/CGItemMove.h"
#include "common/Packet/SocketIOStream.h"

void ItemPacket::requestItemDestroy(int cell, int value) {
    Packets::CGItemDestroy packet;
    packet.m_nCell = static_cast<int16_t>(cell);
    packet.m_nValue = value;
    SocketOutputStream::SendPacket(&packet);
}

void ItemPacket::requestItemMove(int cell, int value, int kind, int targetCell, int targetValue) {
    Packets::CGItemMove packet;
    packet.m_nCell = static_cast<int16_t>(cell);
    packet.m_nValue = value;
    packet.m_nKind = static_cast<uint8_t>(kind);
    packet.m_nTargetCell = static_cast<int16_t>(targetCell);
    packet.m_nTargetValue = targetValue;
    SocketOutputStream::SendPacket(&packet);
}
