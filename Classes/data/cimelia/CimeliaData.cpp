/*
 * Keeps the player's treasures in one array and merges incoming ones into it by type. Look-ups all
 * run through one linear scan that takes a test. Adding a treasure first looks for its type, then
 * either refreshes the stored object with the short copy or files a new object made with the full
 * copy. The array comes from init, and until then look-ups find nothing and additions are ignored.
 */
#include "data/cimelia/CimeliaData.h"

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"

void SkillItem::updateItem(const SkillItem& other) {
    m_nSkillId = other.m_nSkillId;
    m_nSLevel = other.m_nSLevel;
    m_nOdds = other.m_nOdds;
    m_nOddsAdd = other.m_nOddsAdd;
    m_nExp = other.m_nExp;
    m_nMaxExp = other.m_nMaxExp;
    m_nLevelValue = other.m_nLevelValue;
}

CimeliaItem* CimeliaItem::create() {
    return createRecord<CimeliaItem>();
}

void CimeliaItem::updateListItem(const CimeliaItem* other) {
    if (!other || other == this)
        return;
    m_nId = other->m_nId;
    m_strName = other->m_strName;
    m_nModelId = other->m_nModelId;
    m_nType = other->m_nType;
    m_nAvaid = other->m_nAvaid;
    m_nGrade = other->m_nGrade;
    m_nLevel = other->m_nLevel;
    m_bStatus = other->m_bStatus;
    // Only four of the seven skill values are taken; the added chance and both experience values
    // keep what an earlier full copy set.
    for (int i = 0; i < SKILL_COUNT; ++i) {
        m_skills[i].set_skillid(other->m_skills[i].get_skillid());
        m_skills[i].set_slevel(other->m_skills[i].get_slevel());
        m_skills[i].set_odds(other->m_skills[i].get_odds());
        m_skills[i].set_nLevel(other->m_skills[i].get_nLevel());
    }
}

void CimeliaItem::updateItem(const CimeliaItem* other) {
    if (!other || other == this)
        return;
    // The short copy runs first and the rest is laid over it, so a field added to updateListItem
    // is covered here as well. The loop below then copies the skills whole.
    updateListItem(other);
    m_strDesc = other->m_strDesc;
    m_nAttack = other->m_nAttack;
    m_nDefence = other->m_nDefence;
    m_nHp = other->m_nHp;
    m_nMp = other->m_nMp;
    m_nSp = other->m_nSp;
    m_nBaoji = other->m_nBaoji;
    m_nDodge = other->m_nDodge;
    for (int i = 0; i < SKILL_COUNT; ++i)
        m_skills[i].updateItem(other->m_skills[i]);
}

CimeliaData* CimeliaData::create() {
    return createRecord<CimeliaData>();
}

CimeliaData::~CimeliaData() {
    if (m_arrCimelia)
        m_arrCimelia->removeAllObjects();
    releaseHeld(m_arrCimelia);
}

bool CimeliaData::init() {
    return createHeld(m_arrCimelia);
}

template <class Match> CimeliaItem* CimeliaData::find(Match match) const {
    if (!m_arrCimelia)
        return nullptr;
    // The cast is unchecked, so whatever is put in through getCimeliaList must also be a
    // CimeliaItem.
    for (engine::Ref* object : m_arrCimelia->data()) {
        auto* item = static_cast<CimeliaItem*>(object);
        if (match(*item))
            return item;
    }
    return nullptr;
}

CimeliaItem* CimeliaData::getCimeliaByID(int id) const {
    return find([id](const CimeliaItem& item) { return item.get_id() == id; });
}

CimeliaItem* CimeliaData::getCimeliaByType(int type) const {
    return find([type](const CimeliaItem& item) { return item.get_type() == type; });
}

void CimeliaData::addCimeliaToDict(const CimeliaItem* item) {
    if (!item || !m_arrCimelia)
        return;
    // The match is by type, not id: an entry of type 3 with a new id and level changes both on the
    // stored object, while its attack of, say, 500 stays. Pointers callers already hold keep
    // showing the current treasure.
    if (CimeliaItem* stored = getCimeliaByType(item->get_type())) {
        // The list does not carry attributes or descriptions: what the info
        // answer set stays until it sets them again.
        stored->updateListItem(item);
        return;
    }
    CimeliaItem* added = CimeliaItem::create();
    if (!added)
        return;
    added->updateItem(item);
    m_arrCimelia->addObject(added);
}

CimeliaItem* CimeliaData::getCurCimelia() const {
    // Filing one treasure as out does not clear the flag on the others, so if two carry it the
    // earlier in the list wins.
    return find([](const CimeliaItem& item) { return item.get_bstatus(); });
}

bool CimeliaData::IsHasCimelia(int type) const {
    return getCimeliaByType(type) != nullptr;
}

int CimeliaData::getCimeliaCount() const {
    return m_arrCimelia ? static_cast<int>(m_arrCimelia->count()) : 0;
}
