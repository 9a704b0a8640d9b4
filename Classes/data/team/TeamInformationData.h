#pragma once
// The own team: its members in server order and by role id, its id, its
// captain and its declaration. One record lives as long as the client state;
// the team messages fill and change it.
#include <cstdint>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// One team member.
class TeamItem : public engine::Ref {
public:
    static TeamItem* create();
    virtual bool init();

    int32_t m_nRoleID = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    uint8_t m_nJob = 0;
    uint8_t m_nHeadID = 0;
    std::string m_strMemberText;
    // The team bars' hit points.
    int32_t m_nHp = 0;
    int32_t m_nMaxHp = 0;
    int32_t m_nMemberValue1 = 0;
    int32_t m_nMemberValue2 = 0;
    int32_t m_nMemberValue3 = 0;
    bool m_bCaptain = false;
    // Near the own player.
    bool m_bNear = true;
    // The member's last known position.
    std::string m_strMapText;
    int16_t m_nPosX = 0;
    int16_t m_nPosY = 0;
};

class TeamInformationData : public engine::Ref {
public:
    // No team: no members, team and captain id -1; null when a container
    // cannot be made.
    static TeamInformationData* create();
    ~TeamInformationData() override;
    virtual bool init();

    // Forgets every member and the team id; the captain id and the
    // declaration stay.
    void removeAllTeam();
    // Stores the member under its role id (replacing one of that id) and
    // appends it to the ordered members.
    void addTeamItem(TeamItem* item);
    // Removes the member, if any, and sets the count to the members left,
    // logging the count before and after.
    void removeTeamItem(int roleId);
    TeamItem* getTeamItem(int roleId) const;
    // Moves the captain mark to the member with that id, if any; the captain
    // id is stored in any case.
    void setNewCaptain(int roleId);
    engine::Array* getTeamItems() const { return m_arrTeamItems.get(); }

    // Members by role id.
    engine::RefPtr<engine::IntDictionary> m_dicTeamItem;
    // The same members in server order; the first is the captain when the
    // team information arrives.
    engine::RefPtr<engine::Array> m_arrTeamItems;
    // -1: no team.
    int32_t m_nTeamID = -1;
    int32_t m_nCaptainID = -1;
    int32_t m_nTeamNum = 0;
    std::string m_strDeclare;
};

// One cross-server team duel result, handed to the duel window.
class TeamServerDuelData : public engine::Ref {
public:
    // Every number 0 and both lists empty; auto-released.
    static TeamServerDuelData* createTeamServerDuelData();
    TeamServerDuelData();
    ~TeamServerDuelData() override;

    // Shown as a rank picture.
    int32_t m_nRank = 0;
    // The victory count.
    int32_t m_nDuelValue1 = 0;
    // The challenges left.
    int32_t m_nDuelValue2 = 0;
    // The price of one more challenge.
    int32_t m_nDuelState = 0;
    // OtherPlayerData per member.
    engine::RefPtr<engine::Array> m_arrMembers;
    // Per member, an integer object: the goods id of its reward.
    engine::RefPtr<engine::Array> m_arrRewardGoods;
};
