/*
 * Creates and tears down the records about other players. Two patterns are used: the player,
 * attribute sheet and meditation records do their setup in init, which can fail the creation,
 * while the stall list and its entries make their dictionaries in the constructor and are created
 * without an init step.
 */
#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "data/other/NetOtherPlayerStallList.h"
#include "data/other/OtherNetData.h"
#include "data/other/OtherPlayerData.h"
#include "data/other/OtherSitData.h"
#include "engine/base/Create.h"

OtherPlayerData* OtherPlayerData::create() {
    return createRecord<OtherPlayerData>();
}

OtherPlayerData::~OtherPlayerData() {
    releaseHeld(m_arrVipBuff);
    releaseHeld(m_dicShowEquip);
    releaseHeld(m_arrHeadTitle);
    releaseHeld(m_dicBuff);
}

bool OtherPlayerData::init() {
    // The chain stops at the first container that cannot be made and the later ones stay unset;
    // create then gives null, so whoever receives a record can use all four.
    return createHeld(m_arrVipBuff) && createHeld(m_dicShowEquip) && createHeld(m_arrHeadTitle) &&
           createHeld(m_dicBuff);
}

OtherNetData* OtherNetData::createOtherNetData() {
    return createRecord<OtherNetData>();
}

OtherNetData::~OtherNetData() {
    releaseHeld(m_dicEquip);
}

bool OtherNetData::init() {
    return createHeld(m_dicEquip);
}

OtherSitData* OtherSitData::create() {
    return createRecord<OtherSitData>();
}

bool OtherSitData::init() {
    return true;
}

OtherPlayStallListItem* OtherPlayStallListItem::create() {
    return engine::createRefWith<OtherPlayStallListItem>(engine::noInit);
}

OtherPlayStallListItem::OtherPlayStallListItem() {
    // Made here because no init step follows, so goods can be added as soon as create returns.
    createHeld(m_dicGoods);
}

OtherPlayStallListItem::~OtherPlayStallListItem() {
    releaseHeld(m_dicGoods);
}

NetOtherPlayerStallList* NetOtherPlayerStallList::create() {
    return engine::createRefWith<NetOtherPlayerStallList>(engine::noInit);
}

NetOtherPlayerStallList::NetOtherPlayerStallList() {
    createHeld(m_dicStall);
}

NetOtherPlayerStallList::~NetOtherPlayerStallList() {
    releaseHeld(m_dicStall);
}
