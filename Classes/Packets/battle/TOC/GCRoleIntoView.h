/*
 * Lays out one server message as a fixed run of fields with optional blocks between them. Fields
 * alone sets the wire order: it hands the visitor some members ending in a guard, tests that
 * guard, then hands over the block it announces. Members of a skipped block keep what they held,
 * which on a fresh object is zero or an empty text.
 */
#pragma once
// Another player comes into the own player's view: everything needed to
// draw and name him. The guild block, the mount model, the seat partner, the
// mode values and the three membership pairs travel only when the byte
// before them says so.
#include <cstdint>
#include <string>

#include "Packets/Handler/battle/GCRoleIntoViewHandler.h"
#include "Packets/Player/CRankingList.h"
#include "Packets/Player/CShowLists.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRoleIntoView : public ServerPacket<GCRoleIntoView, 10028, GCRoleIntoViewHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/battle/TOC/GCRoleIntoView";

    // The split into separate calls matters: when reading, a guard has to be filled before its if
    // tests it, so merging the calls would test the old value.
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nRoleFlag, m_nMoveSpeed, m_strName, m_nLevel, m_nHeadID, m_nJob, m_nX, m_nY, m_nHp,
          m_nMaxHp, m_nMp, m_nMaxMp, m_nPp, m_nMaxPp, m_nHasFaction);
        // Exactly 1 brings the guild block; after a 0 or a 2 the next field is m_nAppellationID.
        if (m_nHasFaction == 1)
            v(m_nFactionID, m_strFactionName, m_nFactionInfo1, m_nFactionInfo2);
        v(m_nAppellationID, m_nRoleValue1, m_buffs, m_vipBuffs, m_nRoleFlag2, m_showEquip, m_nOnHorse);
        if (m_nOnHorse == 1)
            v(m_nHorseModelID);
        v(m_nRealmGrade, m_nRealmValue, m_nSitState);
        // This guard waits for 2, not 1: state 1 carries no partner, while state 2 adds 4 + 2 + 2
        // = 8 bytes.
        if (m_nSitState == 2)
            v(m_nSitValue, m_nSitX, m_nSitY);
        v(m_nMode);
        if (m_nMode == 1 || m_nMode == 2)
            v(m_nModeValue, m_nModeX, m_nModeY);
        v(m_nStateShort, m_titles, m_nRoleValue2, m_nRoleValue3, m_nRoleValue4, m_nRoleValue5, m_nRoleValue6,
          m_nMemberA);
        if (m_nMemberA == 1)
            v(m_nMemberAFlag, m_nMemberALevel);
        // m_nMemberValue belongs to no pair and travels whatever m_nMemberA says; with m_nMemberA
        // 0 it is the very next byte.
        v(m_nMemberValue, m_nCorvane);
        if (m_nCorvane == 1)
            v(m_nCorvaneFlag, m_nCorvaneLevel);
        v(m_nMemberC);
        if (m_nMemberC == 1)
            v(m_nMemberCFlag, m_nMemberCLevel);
        v(m_nTail1, m_nTail2, m_nTail3, m_strTeamName);
    }

    int32_t m_nPlayerID = 0;
    uint8_t m_nRoleFlag = 0;
    int16_t m_nMoveSpeed = 0;
    std::string m_strName;
    uint8_t m_nLevel = 0;
    uint8_t m_nHeadID = 0;
    uint8_t m_nJob = 0;
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    int32_t m_nHp = 0;
    int32_t m_nMaxHp = 0;
    int32_t m_nMp = 0;
    int32_t m_nMaxMp = 0;
    int32_t m_nPp = 0;
    int32_t m_nMaxPp = 0;
    uint8_t m_nHasFaction = 0;
    int32_t m_nFactionID = 0;
    std::string m_strFactionName;
    int32_t m_nFactionInfo1 = 0;
    int32_t m_nFactionInfo2 = 0;
    int32_t m_nAppellationID = 0;
    uint8_t m_nRoleValue1 = 0;
    CShowBuffList m_buffs;
    CVipBuffList m_vipBuffs;
    uint8_t m_nRoleFlag2 = 0;
    CShowEquipList m_showEquip;
    int8_t m_nOnHorse = 0;
    int32_t m_nHorseModelID = 0;
    int8_t m_nRealmGrade = 0;
    int8_t m_nRealmValue = 0;
    int8_t m_nSitState = 0;
    int32_t m_nSitValue = 0;
    int16_t m_nSitX = 0;
    int16_t m_nSitY = 0;
    int8_t m_nMode = 0;
    int32_t m_nModeValue = 0;
    int16_t m_nModeX = 0;
    int16_t m_nModeY = 0;
    int16_t m_nStateShort = 0;
    CRankingList m_titles;
    int32_t m_nRoleValue2 = 0;
    int32_t m_nRoleValue3 = 0;
    int8_t m_nRoleValue4 = 0;
    int8_t m_nRoleValue5 = 0;
    int32_t m_nRoleValue6 = 0;
    int8_t m_nMemberA = 0;
    int8_t m_nMemberAFlag = 0;
    int8_t m_nMemberALevel = 0;
    int8_t m_nMemberValue = 0;
    int8_t m_nCorvane = 0;
    int8_t m_nCorvaneFlag = 0;
    int8_t m_nCorvaneLevel = 0;
    int8_t m_nMemberC = 0;
    int8_t m_nMemberCFlag = 0;
    int8_t m_nMemberCLevel = 0;
    int32_t m_nTail1 = 0;
    int32_t m_nTail2 = 0;
    uint8_t m_nTail3 = 0;
    std::string m_strTeamName;
};

// The limit has to cover the longest form, with all the guarded blocks present.
class GCRoleIntoViewFactory : public PacketFactoryT<GCRoleIntoView, 2541> {};

} // namespace Packets
