#include "data/social/SocialData.h"

#include "data/DataManager.h"
#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "engine/base/Create.h"

namespace {

template <class Entry> Entry* createEntry() {
    return engine::createRefWith<Entry>(engine::noInit);
}

void store(engine::IntDictionary* list, SocialBaseData* entry) {
    if (list && entry)
        list->setObject(entry, entry->getId());
}

void empty(engine::IntDictionary* list) {
    if (list)
        list->removeAllObjects();
}

} // namespace

FriendsData* FriendsData::createData() {
    return createEntry<FriendsData>();
}

EnemyData* EnemyData::createData() {
    return createEntry<EnemyData>();
}

BlackListData* BlackListData::createData() {
    return createEntry<BlackListData>();
}

RecentContactsData* RecentContactsData::createData() {
    return createEntry<RecentContactsData>();
}

SocialData* SocialData::getInstance() {
    return DataManager::getInstance()->m_pSocialData.get();
}

SocialData* SocialData::create() {
    return createRecord<SocialData>();
}

SocialData::~SocialData() {
    for (engine::IntDictionary** list :
         {&m_dicFriends, &m_dicEnemy, &m_dicBlackList, &m_dicRecentContacts, &m_dicSearch}) {
        empty(*list);
        releaseHeld(*list);
    }
}

bool SocialData::init() {
    return createHeld(m_dicFriends) && createHeld(m_dicEnemy) && createHeld(m_dicBlackList) &&
           createHeld(m_dicRecentContacts) && createHeld(m_dicSearch);
}

engine::IntDictionary* SocialData::getSocialDataWithType(int type) const {
    switch (type) {
    case 1:
        return m_dicFriends;
    case 2:
        return m_dicEnemy;
    case 3:
        return m_dicBlackList;
    case 4:
        return m_dicRecentContacts;
    case 5:
        return m_dicSearch;
    default:
        return nullptr;
    }
}

void SocialData::addFriendsToDict(FriendsData* data) {
    store(m_dicFriends, data);
}

void SocialData::addEnemyToDict(EnemyData* data) {
    store(m_dicEnemy, data);
}

void SocialData::addBlackListToDict(BlackListData* data) {
    store(m_dicBlackList, data);
}

void SocialData::addRecentContactsToDict(RecentContactsData* data) {
    store(m_dicRecentContacts, data);
}

void SocialData::removeFriends() {
    empty(m_dicFriends);
}

void SocialData::removeEnemyData() {
    empty(m_dicEnemy);
}

void SocialData::removeBlackList() {
    empty(m_dicBlackList);
}

void SocialData::removeRecentContacts() {
    empty(m_dicRecentContacts);
}

void SocialData::deleteBlackListById(int roleId) {
    SocialData* social = getInstance();
    if (social && social->m_dicBlackList)
        social->m_dicBlackList->removeObjectForKey(roleId);
}
