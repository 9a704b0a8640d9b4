/*
 * Creates the role record and its shown-buff entries; the role record makes its five dictionaries
 * in init and lets them go in its destructor.
 */
#include "data/player/NetPlayerData.h"

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"

FaceLiftData* FaceLiftData::create() {
    return createRecord<FaceLiftData>();
}

bool FaceLiftData::init() {
    return true;
}

NetPlayerData* NetPlayerData::create() {
    return createRecord<NetPlayerData>();
}

NetPlayerData::~NetPlayerData() {
    releaseHeld(m_dicFaceLift);
    releaseHeld(m_dicVipBuff);
    releaseHeld(m_dicShowEquip);
    releaseHeld(m_dicHeadTitle);
    releaseHeld(m_dicBuff);
}

bool NetPlayerData::init() {
    // Stops at the first dictionary that cannot be made, leaving the later ones unmade.
    return createHeld(m_dicFaceLift) && createHeld(m_dicVipBuff) && createHeld(m_dicShowEquip) &&
           createHeld(m_dicHeadTitle) && createHeld(m_dicBuff);
}
