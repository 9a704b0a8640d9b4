/*
 * Brings another player into view. The message is first copied into a new player record; a running
 * scene then gets the record at once, while during a map load it goes into the data manager's
 * cache for the scene to pick up later. Optional blocks, such as faction, horse and memberships,
 * are copied only when their flag is set, so readers must check the flag before the values behind
 * it.
 */
#include "Packets/Handler/battle/GCRoleIntoViewHandler.h"

#include <cstdio>
#include <string>

#include "Packets/battle/TOC/GCRoleIntoView.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/map/NetBuffData.h"
#include "data/other/OtherPlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

namespace {

// The result is cut to 63 characters, which "%f" can exceed for very large values.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The message's values into a new record, in wire order. Names are kept as
// the text they are; nothing formats with them.
OtherPlayerData* recordOf(GCRoleIntoView& m) {
    OtherPlayerData* r = OtherPlayerData::create();
    if (!r)
        return nullptr;
    r->m_nRoleID = m.m_nPlayerID;
    r->m_nRoleFlag = m.m_nRoleFlag;
    r->m_nMoveSpeed = m.m_nMoveSpeed;
    r->m_strName = m.m_strName;
    r->m_nLevel = m.m_nLevel;
    r->m_nHeadID = m.m_nHeadID;
    r->m_nJob = m.m_nJob;
    r->m_pos = engine::Point(m.m_nX, m.m_nY);
    r->m_nHp = m.m_nHp;
    r->m_nMaxHp = m.m_nMaxHp;
    r->m_nMp = m.m_nMp;
    r->m_nMaxMp = m.m_nMaxMp;
    r->m_nPp = m.m_nPp;
    r->m_nMaxPp = m.m_nMaxPp;
    // Exactly 1 counts as set; with another value the faction fields keep what the new record
    // started with.
    r->m_bHasFaction = m.m_nHasFaction == 1;
    if (r->m_bHasFaction) {
        r->m_nFactionID = m.m_nFactionID;
        r->m_strFactionName = m.m_strFactionName;
        r->m_nFactionInfo1 = m.m_nFactionInfo1;
        r->m_nFactionInfo2 = m.m_nFactionInfo2;
    }
    r->m_nAppellationID = m.m_nAppellationID;
    r->m_nRoleValue1 = m.m_nRoleValue1;
    r->m_dicBuff->removeAllObjects();
    for (const CShowBuffList::CShowBuff& entry : m.m_buffs.m_list) {
        NetBuffData* buff = NetBuffData::create();
        if (!buff)
            continue;
        // Type 1 goes with a player id as the target here.
        buff->m_nTargetType = 1;
        buff->m_nTargetID = m.m_nPlayerID;
        buff->m_nBuffID = entry.m_nBuffID;
        buff->m_nBuffValue1 = entry.m_nValue1;
        // The list's numbered values get their meaning here: value 2 is the remaining time and
        // value 3 the blood.
        buff->m_nRemainTime = entry.m_nValue2;
        buff->m_nBlood = entry.m_nValue3;
        buff->m_nBuffValue2 = entry.m_nValue4;
        // Keyed by buff id, so a buff is looked up by id and not by its place in the list.
        r->m_dicBuff->setObject(buff, entry.m_nBuffID);
    }
    // Each entry becomes a pair of strings, id first: id 7 with value 1.5 is stored as "7" and
    // "1.500000". Readers have to parse them back.
    for (const CVipBuffList::CVipBuff& entry : m.m_vipBuffs.m_list) {
        engine::Array* pair = engine::Array::create();
        pair->addObject(engine::String::create(std::to_string(entry.m_nBuffID)));
        pair->addObject(engine::String::create(formatted("%f", entry.m_dValue)));
        r->m_arrVipBuff->addObject(pair);
    }
    r->m_bRoleFlag2 = m.m_nRoleFlag2 == 1;
    // The dictionary takes the object first and the key second, the reverse of the usual key and
    // value order.
    for (const CShowEquipList::ShowEquip& entry : m.m_showEquip.m_list)
        r->m_dicShowEquip->setObject(engine::Integer::create(entry.m_nValue), entry.m_nKey);
    r->m_bOnHorse = m.m_nOnHorse == 1;
    if (r->m_bOnHorse)
        r->m_nHorseModelID = m.m_nHorseModelID;
    // The casts keep the low eight bits as an unsigned number, so -56 is stored as 200.
    r->m_nRealmGrade = static_cast<uint8_t>(m.m_nRealmGrade);
    r->m_nRealmValue = static_cast<uint8_t>(m.m_nRealmValue);
    r->m_nSitState = static_cast<uint8_t>(m.m_nSitState);
    // The seat position and value are taken for state 2 alone; in other states they keep the
    // record's initial values.
    if (m.m_nSitState == 2) {
        r->m_nSitValue = m.m_nSitValue;
        r->m_posSit = engine::Point(m.m_nSitX, m.m_nSitY);
    }
    r->m_nStateFlag = static_cast<uint8_t>(m.m_nMode);
    r->m_nStateShort = m.m_nStateShort;
    for (int8_t title : m.m_titles.m_titles)
        r->m_arrHeadTitle->addObject(engine::Integer::create(title));
    r->m_nRoleValue2 = m.m_nRoleValue2;
    r->m_nRoleValue3 = m.m_nRoleValue3;
    r->m_nRoleValue4 = static_cast<uint8_t>(m.m_nRoleValue4);
    r->m_nRoleValue5 = static_cast<uint8_t>(m.m_nRoleValue5);
    r->m_nRoleValue6 = m.m_nRoleValue6;
    // The three memberships follow one pattern: an own flag, then a second flag and a level that
    // are copied only when the first is 1.
    r->m_bMemberA = m.m_nMemberA == 1;
    if (r->m_bMemberA) {
        r->m_bMemberAFlag = m.m_nMemberAFlag == 1;
        r->m_nMemberALevel = static_cast<uint8_t>(m.m_nMemberALevel);
    }
    r->m_nMemberValue = static_cast<uint8_t>(m.m_nMemberValue);
    r->m_bCorvaneMember = m.m_nCorvane == 1;
    if (r->m_bCorvaneMember) {
        r->m_bCorvaneFlag = m.m_nCorvaneFlag == 1;
        r->m_nCorvaneLevel = static_cast<uint8_t>(m.m_nCorvaneLevel);
    }
    r->m_bMemberC = m.m_nMemberC == 1;
    if (r->m_bMemberC) {
        r->m_bMemberCFlag = m.m_nMemberCFlag == 1;
        r->m_nMemberCLevel = static_cast<uint8_t>(m.m_nMemberCLevel);
    }
    r->m_strTeamName = m.m_strTeamName;
    return r;
}

} // namespace

int GCRoleIntoViewHandler::ExecuteHandler(GCRoleIntoView* packet) {
    try {
        OtherPlayerData* record = recordOf(*packet);
        // Without a record there is nothing to add or cache, and the message still counts as
        // handled.
        if (!record)
            return 0;
        if (GameScene* scene = GameScene::getRunningGameScene()) {
            // The player is added before the duel guide's event, so listeners that open the duel
            // window find the player already handed to the scene.
            scene->playerIntoSceneAdd(record);
            if (DataManager::getInstance()->getDuelGuide())
                Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_UIDUEL_NEW_OPEN);
        } else {
            // A map is loading: the scene adds the player once it is built.
            engine::log("GCRoleIntoView while loading: player %d cached", packet->m_nPlayerID);
            DataManager::getInstance()->addOtherDataCache(record);
        }
    } catch (...) {
        MyAssert(GCRoleIntoView::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
