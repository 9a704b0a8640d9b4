#pragma once
// Another player as the scene-entry message announced it (also the figure
// previews that windows build). The other-player figure keeps the record and
// answers its attribute getters and setters from it.
#include <cstdint>
#include <string>

#include "data/player/MembershipBlocks.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class OtherPlayerData : public engine::Ref, public MembershipBlocks {
public:
    // Everything 0 or empty but the guild id (-1), and the four containers
    // empty; null when one cannot be made.
    static OtherPlayerData* create();
    ~OtherPlayerData() override;
    virtual bool init();

    int32_t m_nRoleID = 0;
    uint8_t m_nRoleFlag = 0;
    int16_t m_nMoveSpeed = 0;
    std::string m_strName;
    uint8_t m_nLevel = 0;
    uint8_t m_nHeadID = 0;
    // As the server numbers jobs.
    uint8_t m_nJob = 0;
    engine::Point m_pos;
    int32_t m_nHp = 0;
    int32_t m_nMaxHp = 0;
    int32_t m_nMp = 0;
    int32_t m_nMaxMp = 0;
    int32_t m_nPp = 0;
    int32_t m_nMaxPp = 0;
    bool m_bHasFaction = false;
    int32_t m_nFactionID = -1;
    std::string m_strFactionName;
    std::string m_strTeamName;
    int32_t m_nFactionInfo1 = 0;
    int32_t m_nFactionInfo2 = 0;
    int32_t m_nAppellationID = 0;
    uint8_t m_nRoleValue1 = 0;
    bool m_bRoleFlag2 = false;
    // NetBuffData by buff id; these do not count down.
    engine::RefPtr<engine::IntDictionary> m_dicBuff;
    // Per VIP buff a two-element array: the buff id as a decimal text and its
    // value as a "%f" text.
    engine::RefPtr<engine::Array> m_arrVipBuff;
    // Integer objects of the equipment drawn on the figure.
    engine::RefPtr<engine::IntDictionary> m_dicShowEquip;
    bool m_bOnHorse = false;
    // Set only when riding.
    int32_t m_nHorseModelID = 0;
    // The figure's realm id is this grade times 100.
    uint8_t m_nRealmGrade = 0;
    uint8_t m_nRealmValue = 0;
    // Non-zero makes the figure sit; the id and point come with it.
    uint8_t m_nSitState = 0;
    int32_t m_nSitValue = 0;
    engine::Point m_posSit;
    uint8_t m_nStateFlag = 0;
    int32_t m_nStateValue = 0;
    engine::Point m_posState;
    int16_t m_nStateShort = 0;
    uint8_t m_nStateByte = 0;
    // Head title ids as integer objects, in message order.
    engine::RefPtr<engine::Array> m_arrHeadTitle;
    int32_t m_nRoleValue2 = 0;
    int32_t m_nRoleValue3 = 0;
    uint8_t m_nRoleValue4 = 0;
    uint8_t m_nRoleValue5 = 0;
    int32_t m_nRoleValue6 = 0;
    // A cross-server team duel member's score and rank; 0 from other sources.
    int32_t m_nDuelValue1 = 0;
    int32_t m_nDuelValue2 = 0;
};
