/*
 * Creates the skill book and its entries, and keeps two kinds of collection in it: dictionaries
 * keyed by id, and an ordered array of boxed skill ids ready to level up. addLevelUpSkill relies
 * on indexOfLevelUpSkill to keep that array free of duplicates, and levelUpSkillAt reads it back
 * by position.
 */
#include "data/player/PlayerSkillData.h"

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "engine/base/Value.h"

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

WugongData* PlayerSkillData::getWugong(int skillId) const {
    return m_dicWugong ? m_dicWugong->objectForKeyAs<WugongData>(skillId) : nullptr;
}

void PlayerSkillData::addWugong(WugongData* record) {
    // The key is taken from the record at this moment, so its skill id must be set before the
    // call; changing the id later leaves the record under the old key.
    if (record && m_dicWugong)
        m_dicWugong->setObject(record, record->getSkillID());
}

int PlayerSkillData::indexOfLevelUpSkill(int skillId) const {
    if (!m_arrLevelUp)
        return -1;
    const auto& entries = m_arrLevelUp->data();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An element that is not a boxed integer is passed over but still counted, so the result
        // is a true array position.
        const auto* boxed = dynamic_cast<const engine::Integer*>(entries[i]);
        if (boxed && boxed->getValue() == skillId)
            return static_cast<int>(i);
    }
    return -1;
}

bool PlayerSkillData::addLevelUpSkill(int skillId) {
    // The array is tested first because indexOfLevelUpSkill answers -1 for a missing array too,
    // which would read as "not listed yet".
    if (!m_arrLevelUp || indexOfLevelUpSkill(skillId) >= 0)
        return false;
    m_arrLevelUp->addObject(engine::Integer::create(skillId));
    return true;
}

int PlayerSkillData::levelUpSkillAt(std::size_t index) const {
    const auto* boxed =
        m_arrLevelUp ? dynamic_cast<const engine::Integer*>(m_arrLevelUp->objectAtIndex(index)) : nullptr;
    // 0 also stands for an element that is not a boxed integer.
    return boxed ? boxed->getValue() : 0;
}
