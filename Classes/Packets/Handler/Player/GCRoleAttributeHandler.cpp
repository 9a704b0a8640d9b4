/*
 * Takes a full attribute message into the own player's record, then passes the jade on and raises
 * the player attribute event. The event comes last, so listeners find the record complete.
 * Optional groups such as the faction, the horse or the memberships are copied only when their
 * flag says they are present. Without a record the message is dropped before anything changes.
 */
#include "Packets/Handler/Player/GCRoleAttributeHandler.h"

#include <cstdio>
#include <string>

#include "Packets/Player/GCRoleAttribute.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"

namespace Packets {

namespace {

// The message's values into the own record, in wire order; names stay text.
void store(GCRoleAttribute& m, NetPlayerData& r) {
    r.m_nPlayerID = m.m_nPlayerID;
    // The id is held twice, in the record and in this static, and both have to change together.
    StaticVariable::s_nPlayerID = m.m_nPlayerID;
    // Any nonzero value sets this flag, while the other flags here need exactly 1: a 2 would set
    // this one but not m_bHasFaction.
    r.m_bRoleFlag = m.m_nRoleFlag != 0;
    r.m_strPlayerName = m.m_strName;
    r.m_nHeadID = m.m_nHeadID;
    r.m_nJob = m.m_nJob;
    r.m_bHasFaction = m.m_nHasFaction == 1;
    // Without a faction the earlier faction fields stay in the record, so they mean something only
    // while m_bHasFaction is true.
    if (r.m_bHasFaction) {
        r.m_nFactionID = m.m_nFactionID;
        r.m_strFactionName = m.m_strFactionName;
        r.m_nFactionPost = m.m_nFactionPost;
        r.m_nFactionInfo1 = m.m_nFactionInfo1;
        r.m_strFactionInfo1 = m.m_strFactionInfo1;
        r.m_nFactionInfo2 = m.m_nFactionInfo2;
        r.m_strFactionInfo2 = m.m_strFactionInfo2;
        r.m_nFactionInfo3 = m.m_nFactionInfo3;
        r.m_nFactionInfo4 = m.m_nFactionInfo4;
    }
    r.m_nAppellationID = m.m_nAppellationID;
    r.m_nPKMode = m.m_nPKMode;
    // The tables are emptied before they are filled, so an entry that is absent from the new
    // message does not linger.
    r.m_dicFaceLift->removeAllObjects();
    for (const CShowBuffList::CShowBuff& entry : m.m_buffs.m_list) {
        FaceLiftData* buff = FaceLiftData::create();
        if (!buff)
            continue;
        buff->m_nBuffID = entry.m_nBuffID;
        buff->m_nBuffValue1 = entry.m_nValue1;
        buff->m_nRemainTime = entry.m_nValue2;
        buff->m_nBlood = entry.m_nValue3;
        buff->m_nBuffValue2 = entry.m_nValue4;
        // Keyed by the buff's own id rather than its place in the list, so a buff can be looked up
        // directly.
        r.m_dicFaceLift->setObject(buff, entry.m_nBuffID);
    }
    r.m_dicVipBuff->removeAllObjects();
    for (const CVipBuffList::CVipBuff& entry : m.m_vipBuffs.m_list) {
        char text[64];
        // The value is kept as text with six decimals, so 1.5 becomes 1.500000. The buffer holds
        // 63 characters and the terminator; snprintf cuts longer text there.
        std::snprintf(text, sizeof text, "%f", entry.m_dValue);
        r.m_dicVipBuff->setObject(engine::String::create(text), entry.m_nBuffID);
    }
    r.m_dicShowEquip->removeAllObjects();
    for (const CShowEquipList::ShowEquip& entry : m.m_showEquip.m_list)
        r.m_dicShowEquip->setObject(engine::Integer::create(entry.m_nValue), entry.m_nKey);
    r.m_bOnHorse = m.m_nOnHorse == 1;
    if (r.m_bOnHorse)
        r.m_nHorseID = m.m_nHorseID;
    r.m_nRoleValue1 = m.m_nRoleValue1;
    r.m_nRoleValue2 = m.m_nRoleValue2;
    r.m_nRoleState1 = m.m_nRoleState1;
    // Only state 2 takes an id and a position; in other states the earlier ones remain and have to
    // be read together with the state.
    if (m.m_nRoleState1 == 2) {
        r.m_nRoleStateID1 = m.m_nRoleStateID1;
        r.m_posRoleState1 = engine::Point(m.m_nRoleState1X, m.m_nRoleState1Y);
    }
    r.m_nRoleState2 = m.m_nRoleState2;
    // Unlike the first state, this one takes its id and position for 1 as well as 2.
    if (m.m_nRoleState2 == 1 || m.m_nRoleState2 == 2) {
        r.m_nRoleStateID2 = m.m_nRoleStateID2;
        r.m_posRoleState2 = engine::Point(m.m_nRoleState2X, m.m_nRoleState2Y);
    }
    r.m_dicHeadTitle->removeAllObjects();
    // Titles are keyed by their place in the list, counted from 0, which keeps the server's order.
    for (std::size_t i = 0; i < m.m_titles.m_titles.size(); ++i)
        r.m_dicHeadTitle->setObject(engine::Integer::create(m.m_titles.m_titles[i]), static_cast<int>(i));
    // The second player is always replaced, so that a partner who left is
    // not kept; the name and jade come only with one.
    r.m_nSpouseID = m.m_nSpouseID;
    if (m.m_nSpouseID > 0) {
        r.m_strSpouseName = m.m_strSpouseName;
        r.m_nJadeID = m.m_nJadeID;
    }
    r.m_bRoleFlag2 = m.m_nRoleFlag2 == 1;
    r.m_nRoleValue3 = m.m_nRoleValue3;
    r.m_nRoleValue4 = m.m_nRoleValue4;
    r.m_nRoleValue5 = m.m_nRoleValue5;
    r.m_nRoleValue6 = m.m_nRoleValue6;
    r.m_nRoleValue7 = m.m_nRoleValue7;
    r.m_bMemberA = m.m_nMemberA == 1;
    // The level and the second flag are refreshed only for a member; otherwise they keep what an
    // earlier message set.
    if (r.m_bMemberA) {
        r.m_bMemberAFlag = m.m_nMemberAFlag == 1;
        // The cast keeps the low eight bits and reads them as unsigned, so a level that arrives as
        // -56 is stored as 200.
        r.m_nMemberALevel = static_cast<uint8_t>(m.m_nMemberALevel);
    }
    r.m_nMemberValue = static_cast<uint8_t>(m.m_nMemberValue);
    r.m_bCorvaneMember = m.m_nCorvane == 1;
    if (r.m_bCorvaneMember) {
        r.m_bCorvaneFlag = m.m_nCorvaneFlag == 1;
        r.m_nCorvaneLevel = static_cast<uint8_t>(m.m_nCorvaneLevel);
    }
    r.m_bMemberC = m.m_nMemberC == 1;
    if (r.m_bMemberC) {
        r.m_bMemberCFlag = m.m_nMemberCFlag == 1;
        r.m_nMemberCLevel = static_cast<uint8_t>(m.m_nMemberCLevel);
    }
}

} // namespace

int GCRoleAttributeHandler::ExecuteHandler(GCRoleAttribute* packet) {
    try {
        DataManager* data = DataManager::getInstance();
        NetPlayerData* record = data->m_pNetPlayerData.get();
        if (!record)
            return 0;
        store(*packet, *record);
        // The jade is taken from the message and not from the record, which may still hold a
        // former partner's id; without a spouse 0 is passed.
        data->updatePlayerJade(packet->m_nSpouseID > 0 ? packet->m_nJadeID : 0);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PLAYERATTRIBUTE);
    } catch (...) {
        MyAssert(GCRoleAttribute::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
