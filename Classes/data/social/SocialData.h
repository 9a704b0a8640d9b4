#pragma once
// The social lists: friends, enemies, blacklist and recent contacts, each a
// dictionary of entries by role id. The entries share one base whose fields
// are reached only through virtual accessors, so the social window treats
// every list alike.
#include <cstdint>
#include <string>

#include "data/RecordField.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// A field of an entry, value-initialised, with its virtual get/set pair.
#define SOCIAL_PROPERTY(Type, member, Name) RECORD_PROPERTY(Type, member, Name, Type{})

class SocialBaseData : public engine::Ref {
public:
    // The role id, the key in its list.
    SOCIAL_PROPERTY(int32_t, m_nId, Id)
    SOCIAL_PROPERTY(std::string, m_strViewName, ViewName)
    // The previous name of a role that changed it.
    SOCIAL_PROPERTY(std::string, m_strLastName, LastName)
    SOCIAL_PROPERTY(uint8_t, m_nIsChangeName, IsChangeName)
    SOCIAL_PROPERTY(uint8_t, m_nIsOnLine, IsOnLine)
    SOCIAL_PROPERTY(uint8_t, m_nIsMarriage, IsMarriage)
    SOCIAL_PROPERTY(uint8_t, m_nHunyanOrBaitan, HunyanOrBaitan)
    SOCIAL_PROPERTY(int16_t, m_nLevel, Level)
    // The guild name.
    SOCIAL_PROPERTY(std::string, m_strParty, Party)
    SOCIAL_PROPERTY(int16_t, m_nRealmId, RealmId)
    // The role's job code.
    SOCIAL_PROPERTY(uint8_t, m_nPopSinger, PopSinger)

public:
    // The row name of the list pages, through the virtual getter.
    std::string getViewNameOnly() const { return getViewName(); }

    // Milliseconds offline as the list message gives them.
    double m_dOfflineTime = 0;
};

class FriendsData : public SocialBaseData {
public:
    static FriendsData* createData();
    // Friendship points.
    SOCIAL_PROPERTY(int32_t, m_nFavor, Favor)
};

class EnemyData : public SocialBaseData {
public:
    static EnemyData* createData();
    // Hatred points.
    SOCIAL_PROPERTY(int32_t, m_nHate, Hate)
};

class BlackListData : public SocialBaseData {
public:
    static BlackListData* createData();
};

class RecentContactsData : public SocialBaseData {
public:
    static RecentContactsData* createData();
};

#undef SOCIAL_PROPERTY

class SocialData : public engine::Ref {
public:
    // The instance the client state holds (null without one).
    static SocialData* getInstance();
    // The five lists empty; null when one cannot be made.
    static SocialData* create();
    // Empties every list before letting it go.
    ~SocialData() override;
    virtual bool init();

    // 1 friends, 2 enemies, 3 blacklist, 4 recent contacts, 5 search results;
    // null for any other type.
    engine::IntDictionary* getSocialDataWithType(int type) const;

    // Each stores the entry under its id, replacing an entry of that id.
    void addFriendsToDict(FriendsData* data);
    void addEnemyToDict(EnemyData* data);
    void addBlackListToDict(BlackListData* data);
    void addRecentContactsToDict(RecentContactsData* data);

    void removeFriends();
    void removeEnemyData();
    void removeBlackList();
    void removeRecentContacts();
    // Removes the role from the held instance's blacklist.
    static void deleteBlackListById(int roleId);

private:
    engine::RefPtr<engine::IntDictionary> m_dicFriends;
    engine::RefPtr<engine::IntDictionary> m_dicEnemy;
    engine::RefPtr<engine::IntDictionary> m_dicBlackList;
    engine::RefPtr<engine::IntDictionary> m_dicRecentContacts;
    // Nothing fills it.
    engine::RefPtr<engine::IntDictionary> m_dicSearch;
};
