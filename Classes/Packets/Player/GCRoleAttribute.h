/*
 * Reads message 10022 as one run of values whose length depends on its own contents. Fields walks
 * the body in wire order and tests a flag only after the call that fills it, so an optional block
 * is taken or passed over by a value already read. An absent block takes no bytes and leaves its
 * members at their defaults in a fresh object. The lists in between carry their own counts, so one
 * wrong condition or width shifts what is read after it.
 */
#pragma once
// The own player's identity and appearance. The guild block, the mount, the
// seat partner, the mode values, the second player and the three membership
// pairs travel only when the value before them says so.
#include <cstdint>
#include <string>

#include "Packets/Handler/Player/GCRoleAttributeHandler.h"
#include "Packets/Player/CRankingList.h"
#include "Packets/Player/CShowLists.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRoleAttribute : public ServerPacket<GCRoleAttribute, 10022, GCRoleAttributeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/GCRoleAttribute";

    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nRoleFlag, m_strName, m_nHeadID, m_nJob, m_nHasFaction);
        // With 0 here the next bytes are m_nAppellationID; with 1 nine guild values come first.
        if (m_nHasFaction == 1)
            v(m_nFactionID, m_strFactionName, m_nFactionPost, m_nFactionInfo1, m_strFactionInfo1,
              m_nFactionInfo2, m_strFactionInfo2, m_nFactionInfo3, m_nFactionInfo4);
        // The skipped values hold their places around the buffs and the equipment; dropping one
        // would shift the rest of the body.
        v(m_nAppellationID, m_nPKMode, m_nSkipped[0], m_nSkipped[1], m_nSkipped[2], m_buffs, m_vipBuffs,
          m_nSkipped[3], m_nSkippedInt[0], m_nSkippedInt[1], m_showEquip, m_nOnHorse);
        if (m_nOnHorse == 1)
            v(m_nHorseID);
        v(m_nRoleValue1, m_nRoleValue2, m_nRoleState1);
        // Only 2 brings the block here, while the second state brings its own on 1 as well as 2. A
        // value of 1 in both gives eight bytes, an int32_t and two int16_t, for the second state
        // alone.
        if (m_nRoleState1 == 2)
            v(m_nRoleStateID1, m_nRoleState1X, m_nRoleState1Y);
        v(m_nRoleState2);
        if (m_nRoleState2 == 1 || m_nRoleState2 == 2)
            v(m_nRoleStateID2, m_nRoleState2X, m_nRoleState2Y);
        v(m_titles, m_nSpouseID);
        // The id itself is the flag: any value but 0, a negative one too, is followed by the name
        // and m_nJadeID.
        if (m_nSpouseID != 0)
            v(m_strSpouseName, m_nJadeID);
        v(m_nRoleFlag2, m_nRoleValue3, m_nRoleValue4, m_nRoleValue5, m_nRoleValue6, m_nRoleValue7,
          m_nMemberA);
        if (m_nMemberA == 1)
            v(m_nMemberAFlag, m_nMemberALevel);
        // m_nMemberValue travels whatever m_nMemberA held, so it must stay outside that pair's
        // condition.
        v(m_nMemberValue, m_nCorvane);
        if (m_nCorvane == 1)
            v(m_nCorvaneFlag, m_nCorvaneLevel);
        v(m_nMemberC);
        if (m_nMemberC == 1)
            v(m_nMemberCFlag, m_nMemberCLevel);
        v(m_nTail);
    }

    int32_t m_nPlayerID = 0;
    uint8_t m_nRoleFlag = 0;
    std::string m_strName;
    uint8_t m_nHeadID = 0;
    uint8_t m_nJob = 0;
    uint8_t m_nHasFaction = 0;
    int32_t m_nFactionID = 0;
    std::string m_strFactionName;
    uint8_t m_nFactionPost = 0;
    uint8_t m_nFactionInfo1 = 0;
    std::string m_strFactionInfo1;
    uint8_t m_nFactionInfo2 = 0;
    std::string m_strFactionInfo2;
    int32_t m_nFactionInfo3 = 0;
    int32_t m_nFactionInfo4 = 0;
    int32_t m_nAppellationID = 0;
    uint8_t m_nPKMode = 0;
    uint8_t m_nSkipped[4] = {};
    int32_t m_nSkippedInt[2] = {};
    CShowBuffList m_buffs;
    CVipBuffList m_vipBuffs;
    CShowEquipList m_showEquip;
    int8_t m_nOnHorse = 0;
    int32_t m_nHorseID = 0;
    int8_t m_nRoleValue1 = 0;
    int8_t m_nRoleValue2 = 0;
    int8_t m_nRoleState1 = 0;
    int32_t m_nRoleStateID1 = 0;
    int16_t m_nRoleState1X = 0;
    int16_t m_nRoleState1Y = 0;
    int8_t m_nRoleState2 = 0;
    int32_t m_nRoleStateID2 = 0;
    int16_t m_nRoleState2X = 0;
    int16_t m_nRoleState2Y = 0;
    CRankingList m_titles;
    int32_t m_nSpouseID = 0;
    std::string m_strSpouseName;
    int32_t m_nJadeID = 0;
    uint8_t m_nRoleFlag2 = 0;
    uint8_t m_nRoleValue3 = 0;
    int32_t m_nRoleValue4 = 0;
    int32_t m_nRoleValue5 = 0;
    int8_t m_nRoleValue6 = 0;
    int8_t m_nRoleValue7 = 0;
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
    uint8_t m_nTail = 0;
};

class GCRoleAttributeFactory : public PacketFactoryT<GCRoleAttribute, 3298> {};

} // namespace Packets
