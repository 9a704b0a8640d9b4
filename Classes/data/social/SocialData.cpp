/*
 * Keeps the player's social lists as dictionaries of entries keyed by role id. The typed add and
 * remove methods pass through two small helpers that tolerate a missing dictionary, while
 * getSocialDataWithType hands out a list by number for callers that treat all lists alike. The
 * object itself is held by the data manager, which getInstance asks on every call.
 */
#include "data/social/SocialData.h"

#include "data/DataManager.h"
#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "engine/base/Create.h"

namespace {

template <class Entry> Entry* createEntry() {
    return engine::createRefWith<Entry>(engine::noInit);
}

// The key is the entry's id at the moment of storing, so the id must be filled in first: an entry
// still at its default id 0 lands under key 0.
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
    // The pointer is borrowed; the data manager keeps its own reference.
    return DataManager::getInstance()->m_pSocialData.get();
}

SocialData* SocialData::create() {
    return createRecord<SocialData>();
}

SocialData::~SocialData() {
    // Walks pointers to the members rather than copies, so that releaseHeld acts on each member
    // itself.
    for (engine::RefPtr<engine::IntDictionary>* list :
         {&m_dicFriends, &m_dicEnemy, &m_dicBlackList, &m_dicRecentContacts, &m_dicSearch}) {
        // If something else still references the dictionary, it is left with an empty one instead
        // of the old entries.
        empty(list->get());
        releaseHeld(*list);
    }
}

bool SocialData::init() {
    return createHeld(m_dicFriends) && createHeld(m_dicEnemy) && createHeld(m_dicBlackList) &&
           createHeld(m_dicRecentContacts) && createHeld(m_dicSearch);
}

// Returns the live dictionary, not a copy, so a change made through the result changes the list
// itself.
engine::IntDictionary* SocialData::getSocialDataWithType(int type) const {
    switch (type) {
    case 1:
        return m_dicFriends.get();
    case 2:
        return m_dicEnemy.get();
    case 3:
        return m_dicBlackList.get();
    case 4:
        return m_dicRecentContacts.get();
    case 5:
        return m_dicSearch.get();
    default:
        return nullptr;
    }
}

void SocialData::addFriendsToDict(FriendsData* data) {
    store(m_dicFriends.get(), data);
}

void SocialData::addEnemyToDict(EnemyData* data) {
    store(m_dicEnemy.get(), data);
}

void SocialData::addBlackListToDict(BlackListData* data) {
    store(m_dicBlackList.get(), data);
}

void SocialData::addRecentContactsToDict(RecentContactsData* data) {
    store(m_dicRecentContacts.get(), data);
}

void SocialData::removeFriends() {
    empty(m_dicFriends.get());
}

void SocialData::removeEnemyData() {
    empty(m_dicEnemy.get());
}

void SocialData::removeBlackList() {
    empty(m_dicBlackList.get());
}

void SocialData::removeRecentContacts() {
    empty(m_dicRecentContacts.get());
}

void SocialData::deleteBlackListById(int roleId) {
    // Being static, it looks up the held instance itself and does nothing while there is none.
    SocialData* social = getInstance();
    if (social && social->m_dicBlackList)
        social->m_dicBlackList->removeObjectForKey(roleId);
}
