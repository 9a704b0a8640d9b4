/*
 * Turns item actions into client messages: each request fills a packet on the stack and hands it
 * to the shared send helper. Nothing here changes the local goods or waits for an answer. Values
 * are narrowed to the width of their packet field without a range check, so callers must pass
 * numbers that fit.
 */
#include "data/item/ItemPacket.h"

#include <cstdint>

#include "Packets/Goods/CGPiGoodsNum.h"
#include "Packets/Item/CGEquipLook.h"
#include "Packets/Item/CGItemDestroy.h"
#include "Packets/Item/CGItemMove.h"
#include "Packets/Item/CGItemResolve.h"
#include "Packets/Item/CGItemSplit.h"
#include "Packets/Item/CGItemUse.h"
#include "Packets/Item/CGPackageActivate.h"
#include "Packets/Item/CGPackageGameMoney.h"
#include "Packets/Item/CGPackageTidy.h"
#include "Packets/Item/CGResolve.h"
#include "Packets/Item/CGStorageActivate.h"
#include "Packets/Item/CGStorageGameMoney.h"
#include "Packets/Item/CGStorageTidy.h"
#include "common/Packet/SocketIOStream.h"
#include "data/DataManager.h"
#include "data/item/GoodsContainers.h"
#include "data/player/NetPlayerData.h"

namespace {

// Takes the packet by reference because SendPacket wants its address; the packet lives only until
// the request returns.
template <class Message> void send(Message& message) {
    SocketOutputStream::SendPacket(&message);
}

// Gives 0 when there is no own player record.
int currentMountId() {
    const NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    return own ? own->m_nHorseID : 0;
}

} // namespace

void ItemPacket::requestItemUse(int goodsId, int cell) {
    Packets::CGItemUse packet;
    packet.m_nGoodsID = goodsId;
    packet.m_nCell = static_cast<int16_t>(cell);
    send(packet);
}

void ItemPacket::requestItemDestroy(int cell, int value) {
    Packets::CGItemDestroy packet;
    packet.m_nCell = static_cast<int16_t>(cell);
    packet.m_nValue = value;
    send(packet);
}

// Cells must fit 16 signed bits and the kind one unsigned byte; the two values travel in full.
void ItemPacket::requestItemMove(int cell, int value, int kind, int targetCell, int targetValue) {
    Packets::CGItemMove packet;
    packet.m_nCell = static_cast<int16_t>(cell);
    packet.m_nValue = value;
    packet.m_nKind = static_cast<uint8_t>(kind);
    packet.m_nTargetCell = static_cast<int16_t>(targetCell);
    packet.m_nTargetValue = targetValue;
    send(packet);
}

// The target point alone decides the kind of move. Point 22 is mount equipment, so the move goes
// out as kToMount with the current mount's id as target value; a point outside 21 to 24 goes out
// as kToBody with 0. Without an own player the mount id sent is 0.
void ItemPacket::requestPutOnEquip(int cell, int point) {
    if (isMountEquipmentCell(point))
        requestItemMove(cell, 0, kToMount, point, currentMountId());
    else
        requestItemMove(cell, 0, kToBody, point, 0);
}

void ItemPacket::requestItemSplit(int cell, int number) {
    Packets::CGItemSplit packet;
    packet.m_nCell = static_cast<int16_t>(cell);
    packet.m_nNumber = number;
    send(packet);
}

// The confirm value travels as one unsigned byte, so it must lie within 0 to 255.
void ItemPacket::requestItemResolve(int cell, int goodsId, int confirm) {
    Packets::CGItemResolve packet;
    packet.m_nCell = static_cast<int16_t>(cell);
    packet.m_nGoodsId = goodsId;
    packet.m_nConfirm = static_cast<uint8_t>(confirm);
    send(packet);
}

// The quality goes out as a signed byte, so -1 is still -1 in the packet, unlike the unsigned
// positions of the activate requests.
void ItemPacket::requestResolve(int quality) {
    Packets::CGResolve packet;
    packet.m_nQuality = static_cast<int8_t>(quality);
    send(packet);
}

void ItemPacket::requestPackageTidy() {
    Packets::CGPackageTidy packet;
    send(packet);
}

void ItemPacket::requestStorageTidy() {
    Packets::CGStorageTidy packet;
    send(packet);
}

// The position is a single byte, 0 to 255, so it cannot carry a larger cell number.
void ItemPacket::requestPackageActivate(int position) {
    Packets::CGPackageActivate packet;
    packet.m_nPosition = static_cast<uint8_t>(position);
    send(packet);
}

void ItemPacket::requestStorageActivate(int position) {
    Packets::CGStorageActivate packet;
    packet.m_nPosition = static_cast<uint8_t>(position);
    send(packet);
}

void ItemPacket::requestPackageGameMoney(int amount) {
    Packets::CGPackageGameMoney packet;
    packet.m_nAmount = amount;
    send(packet);
}

// Uses its own packet type, not the bag's with a flag; the amount is passed on as given, sign
// included.
void ItemPacket::requestStorageGameMoney(int amount) {
    Packets::CGStorageGameMoney packet;
    packet.m_nAmount = amount;
    send(packet);
}

void ItemPacket::requestEquipLook(int ownerId, int cell, int mountId) {
    Packets::CGEquipLook packet;
    packet.m_nPlayerId = ownerId;
    packet.m_nCell = static_cast<int16_t>(cell);
    packet.m_nHorseId = mountId;
    send(packet);
}

// Adds one entry per id in the given order, keeping duplicates; an empty list is still sent, with
// no entries.
void ItemPacket::requestPiGoodsNum(int kind, const std::vector<int>& goodsIds) {
    Packets::CGPiGoodsNum packet;
    packet.m_nKind = kind;
    for (int id : goodsIds)
        packet.m_list.m_list.push_back(Packets::GoodsIdEntry{id});
    send(packet);
}
