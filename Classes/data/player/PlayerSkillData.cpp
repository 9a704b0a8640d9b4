#include "data/player/PlayerSkillData.h"

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"

WugongData* WugongData::createWugongData() {
    return createRecord<WugongData>();
}

bool WugongData::init() {
    return true;
}

XinfaData* XinfaData::createXinfaData() {
    return createRecord<XinfaData>();
}

bool XinfaData::init() {
    return true;
}

OtherData* OtherData::createOtherData() {
    return createRecord<OtherData>();
}

bool OtherData::init() {
    return true;
}

PlayerSkillData* PlayerSkillData::createPlayerSkillData() {
    return createRecord<PlayerSkillData>();
}

PlayerSkillData::~PlayerSkillData() {
    releaseHeld(m_dicWugong);
    releaseHeld(m_dicXinfa);
    releaseHeld(m_dicOther);
    releaseHeld(m_arrLevelUp);
}

bool PlayerSkillData::init() {
    return createHeld(m_dicWugong) && createHeld(m_dicXinfa) && createHeld(m_dicOther) &&
           createHeld(m_arrLevelUp);
}
