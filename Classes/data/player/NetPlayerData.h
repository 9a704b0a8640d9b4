#pragma once
// The own player's role as the game server announced it: identity, name, job,
// guild, realm, meditation, mount, marriage, team name, titles, buffs and the
// publisher's membership blocks. One record lives for the whole process; the
// next role message overwrites what it carries and leaves the rest.
//
// Values that the role message carries only under a condition keep their
// previous values while the condition is false (the guild block while
// m_bHasFaction is false, the mount model while not riding, and so on):
// readers test the condition field first.
#include <cstdint>
#include <string>

#include "data/player/MembershipBlocks.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// One shown buff of the role message, in the entry's order.
class FaceLiftData : public engine::Ref {
public:
    static FaceLiftData* create();
    virtual bool init();

    int32_t m_nBuffID = 0;
    int32_t m_nBuffValue1 = 0;
    int32_t m_nRemainTime = 0;
    int32_t m_nBlood = 0;
    int32_t m_nBuffValue2 = 0;
};

class NetPlayerData : public engine::Ref, public MembershipBlocks {
public:
    // The defaults below and the five dictionaries empty; null when a
    // dictionary cannot be made.
    static NetPlayerData* create();
    ~NetPlayerData() override;
    virtual bool init();

    std::string m_strRealmName;
    // The realm level shown on the figure.
    int32_t m_nRealmID = 100;
    bool m_bRealmAdvance = true;

    // The meditation in progress: gains since it started, its start in whole
    // seconds, alone (1) or paired (2) and the partner.
    int32_t m_nSitProfit1 = 0;
    int32_t m_nSitProfit2 = 0;
    int32_t m_nSitStartTime = 0;
    int32_t m_nSitMode = 1;
    std::string m_strSitPartnerName;

    int32_t m_nPlayerID = 0;
    // The scene the player is in, as the server last said.
    int32_t m_nSceneID = 0;
    // The map-change mode: its low byte travels with a scene change, and 6
    // lets the player attack guild-war targets.
    int32_t m_nSceneMode = 0;
    // The scene an automatic route leads to; 0 for none.
    int32_t m_nTargetSceneID = 0;
    bool m_bRoleFlag = false;
    // Halves the reach of the player's leaps.
    bool m_bHalfJumpReach = false;
    std::string m_strPlayerName;
    uint8_t m_nHeadID = 0;
    // As the server numbers jobs.
    uint8_t m_nJob = 0;

    bool m_bHasFaction = false;
    int32_t m_nFactionID = -1;
    std::string m_strFactionName;
    int32_t m_nFactionPost = 0;
    int32_t m_nFactionInfo1 = 0;
    std::string m_strFactionInfo1;
    int32_t m_nFactionInfo2 = 0;
    std::string m_strFactionInfo2;
    int32_t m_nFactionInfo3 = 0;
    int32_t m_nFactionInfo4 = 0;

    int32_t m_nAppellationID = 0;
    int32_t m_nPKMode = 0;

    // FaceLiftData by its buff id.
    engine::RefPtr<engine::IntDictionary> m_dicFaceLift;
    // The value as a text, by VIP buff id.
    engine::RefPtr<engine::IntDictionary> m_dicVipBuff;
    // Integer objects of the equipment drawn on the figure.
    engine::RefPtr<engine::IntDictionary> m_dicShowEquip;
    // Active buffs (NetBuffData) by buff id; only the buff messages change it.
    engine::RefPtr<engine::IntDictionary> m_dicBuff;

    bool m_bOnHorse = false;
    int32_t m_nHorseModelID = 0;
    int32_t m_nRoleValue1 = 0;
    int32_t m_nHorseID = 0;
    int32_t m_nRoleValue2 = 0;

    int32_t m_nRoleState1 = 0;
    // Carried with state code 2.
    int32_t m_nRoleStateID1 = 0;
    engine::Point m_posRoleState1;
    int32_t m_nRoleState2 = 0;
    // Carried with state code 1 or 2.
    int32_t m_nRoleStateID2 = 0;
    engine::Point m_posRoleState2;

    // Integer title ids keyed 0, 1, 2 ... in message order.
    engine::RefPtr<engine::IntDictionary> m_dicHeadTitle;

    // Married when above 0; the name and jade are kept only then.
    int32_t m_nSpouseID = 0;
    std::string m_strSpouseName;
    int32_t m_nJadeID = 0;
    bool m_bRoleFlag2 = false;
    int32_t m_nRoleValue3 = 0;
    int32_t m_nRoleValue4 = 0;
    int32_t m_nRoleValue5 = 0;
    int32_t m_nRoleValue6 = 0;
    int32_t m_nRoleValue7 = 0;

    std::string m_strTeamName;
};
