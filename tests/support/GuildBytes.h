/*
 * Builds the expected bytes for each guild record by chaining WireBytes calls, where the order of
 * the calls is the order on the wire. The functions share no state and return their buffer by
 * value, so they nest: upgradeInfo continues from upgradeMaterial's bytes, and list takes a record
 * function as its encoder. Records that hold parallel vectors take their count from one vector and
 * index the others by it.
 */
#pragma once
// The guild records as the game server writes them, field by field in wire
// order, written out here apart from the records' own field lists: a record
// read from these bytes and written back by them gives the same bytes only
// when every field landed where it belongs.
#include <cstddef>
#include <string>

#include "Packets/Faction/FactionRecommendList.h"
#include "data/faction/FactionDB.h"
#include "support/WireBytes.h"

namespace guildbytes {

using testsupport::WireBytes;

inline WireBytes profile(const FactionProfile& p) {
    WireBytes b;
    b.i32(p.m_nFactionID)
        .text(p.m_strFactionName)
        .i32(p.m_nMasterID)
        .text(p.m_strMasterName)
        .i16(p.m_nValue1);
    b.u8(p.m_nFlag1).u8(p.m_nMasterOnLine).i16(p.m_nPlayerCount).i16(p.m_nPlayerCountMax).i32(p.m_nValue2);
    b.u8(p.m_nFlag2).text(p.m_strText1).i32(p.m_nValue3).u8(p.m_nFactionLv).u8(p.m_nRecruitState);
    b.i32(p.m_nValue4).text(p.m_strText2).f64(p.m_dGameMoney).f64(p.m_dProsperous).i32(p.m_nGuardianAnimalID);
    return b.u8(p.m_nWarRanking).i32(p.m_nRanking);
}

inline WireBytes member(const FactionPlayer& p) {
    WireBytes b;
    b.i32(p.m_nPlayerID)
        .text(p.m_strPlayerName)
        .i16(p.m_nPlayerLv)
        .u8(p.m_nHeadID)
        .u8(p.m_nJob)
        .u8(p.m_nOnLine);
    b.u8(p.m_nPost).text(p.m_strTitle).i16(p.m_nValue1).i16(p.m_nValue2).i16(p.m_nValue3).i16(p.m_nValue4);
    return b.i16(p.m_nValue5).i32(p.m_nContribution);
}

// The core member in the guild profile's form and in the city master's.
inline WireBytes coreOther(const FactionCorePlayer& p) {
    return WireBytes()
        .i32(p.m_nPlayerID)
        .text(p.m_strPlayerName)
        .i16(p.m_nPlayerLv)
        .u8(p.m_nPost)
        .text(p.m_strTitle)
        .i32(p.m_nContribution)
        .u8(p.m_nJob);
}
// The post leads here, and level, title and contribution are left out, so the two forms of one
// FactionCorePlayer cannot stand in for each other.
inline WireBytes coreCityMaster(const FactionCorePlayer& p) {
    return WireBytes().u8(p.m_nPost).i32(p.m_nPlayerID).text(p.m_strPlayerName).u8(p.m_nJob);
}

inline WireBytes searchPlayer(const FactionSearchPlayer& p) {
    return WireBytes().i32(p.m_nPlayerID).text(p.m_strPlayerName).i16(p.m_nPlayerLv).u8(p.m_nJob);
}

inline WireBytes contribution(const FactionPlayerContribution& p) {
    WireBytes b;
    b.i32(p.m_nPlayerID).text(p.m_strPlayerName).i16(p.m_nPlayerLv).u8(p.m_nPost).u8(p.m_nOnLine);
    return b.i32(p.m_nMoney)
        .i32(p.m_nItemNum)
        .i32(p.m_nContribution)
        .i32(p.m_nProsperous)
        .i16(p.m_nJuyuanLingNum);
}

// Job comes before head here, while member writes head before job. Both are single u8 fields, so
// swapping them would keep the length and show only in the values.
inline WireBytes applicant(const FactionApplyJoinPlayer& p) {
    return WireBytes()
        .i32(p.m_nPlayerID)
        .text(p.m_strPlayerName)
        .i16(p.m_nPlayerLv)
        .u8(p.m_nJob)
        .u8(p.m_nHeadID)
        .i32(p.m_nShentong);
}

inline WireBytes flag(const FactionFlagDB& f) {
    WireBytes b;
    b.u8(f.m_nFlag1).i32(f.m_nValue1).i16(f.m_nFlagValue1).i16(f.m_nFlagValue2).i16(f.m_nFlagValue3);
    b.i16(f.m_nFlagValue4)
        .i16(f.m_nFlagValue5)
        .i16(f.m_nFlagValue6)
        .i16(f.m_nFlagValue7)
        .i16(f.m_nFlagValue8);
    return b.i16(f.m_nFlagValue9);
}

// m_vecItemNum must be at least as long as m_vecItemID, which alone sets the count. Items 7 and 9
// with amounts 2 and 5 are written as 2, 7, 2, 9, 5 after the two doubles.
inline WireBytes upgradeMaterial(const FactionUpgradeMaterial& m) {
    WireBytes b;
    // The count is an i32 here, while dailyAward writes the same kind of item pairs behind a u8
    // count.
    b.f64(m.m_dGameMoney).f64(m.m_dProsperous).i32(static_cast<int32_t>(m.m_vecItemID.size()));
    for (std::size_t i = 0; i < m.m_vecItemID.size(); ++i)
        b.i32(m.m_vecItemID[i]).i32(m.m_vecItemNum[i]);
    return b;
}

inline WireBytes upgradeInfo(const FactionUpgradeInfo& u) {
    // The second material follows the first with no separator; only the item count inside the
    // first tells a reader where it ends.
    WireBytes b = upgradeMaterial(u.m_material1);
    b.raw(upgradeMaterial(u.m_material2))
        .i32(u.m_nPlayerCount)
        .i32(u.m_nAttack)
        .i32(u.m_nDefence)
        .i32(u.m_nHP);
    // The last field is an i16, unlike the i32 values before it.
    return b.i32(u.m_nValue5).i32(u.m_nValue6).i32(u.m_nValue7).i32(u.m_nValue8).i16(u.m_nHaveItemNum);
}

inline WireBytes warGroup(const FactionWarGroup& g) {
    WireBytes b;
    // A u8 count can express at most 255 names. m_vecState needs an entry for each name.
    b.u8(static_cast<int>(g.m_vecFactionName.size()));
    for (std::size_t i = 0; i < g.m_vecFactionName.size(); ++i)
        b.text(g.m_vecFactionName[i]).u8(g.m_vecState[i]);
    return b;
}

inline WireBytes dailyAward(const FactionWarDailyAward& a) {
    WireBytes b;
    b.u8(static_cast<int>(a.m_vecItemID.size()));
    for (std::size_t i = 0; i < a.m_vecItemID.size(); ++i)
        b.i32(a.m_vecItemID[i]).i32(a.m_vecItemNum[i]);
    return b;
}

inline WireBytes damageRank(const FactionMijingDamageRank& r) {
    return WireBytes().u8(r.m_nRank).text(r.m_strPlayerName).f64(r.m_dDamage);
}

inline WireBytes skillPos(const FactionMijingSkillPos& s) {
    WireBytes b;
    // The X vector gives the count, so Y must be at least as long. An empty X writes the zero
    // count and nothing more.
    b.u8(static_cast<int>(s.m_vecPosX.size()));
    for (std::size_t i = 0; i < s.m_vecPosX.size(); ++i)
        b.i16(s.m_vecPosX[i]).i16(s.m_vecPosY[i]);
    return b;
}

inline WireBytes bannerHeader(const BHFlagDB& f) {
    WireBytes b;
    b.u8(f.m_nFlag1)
        .text(f.m_strFlagName)
        .i32(f.m_nFlagValue)
        .i16(f.m_nBonus1)
        .i16(f.m_nBonus2)
        .i16(f.m_nBonus3);
    // m_nValue1 sits between the third and fourth bonus, so the six bonuses are not one unbroken
    // run.
    return b.i32(f.m_nValue1).i16(f.m_nBonus4).i16(f.m_nBonus5).i16(f.m_nBonus6);
}

inline WireBytes banner(const BHFlagItem& f) {
    WireBytes b;
    b.i32(f.m_nValue1).i32(f.m_nSceneID).i16(f.m_nPosX).i16(f.m_nPosY).i32(f.m_nValue2).text(f.m_strName);
    return b.i32(f.m_nPercent).i32(f.m_nLeftTime);
}

inline WireBytes recommended(const FactionRecommendListItem& r) {
    WireBytes b;
    b.i32(r.m_nFactionID)
        .text(r.m_strFactionName)
        .u8(r.m_nFactionLv)
        .i32(r.m_nPower)
        .i32(r.m_nGuardianAnimalID);
    return b.i32(r.m_nGuardianAnimalRewardLv).u8(r.m_nWarRanking);
}

// A list: its count in `Count`'s width, then each entry's bytes.
template <class Count, class List, class Encode> WireBytes list(const List& entries, Encode encode) {
    // Count cannot be deduced and must be named by the caller, as in list<uint8_t>(players,
    // member); the other two parameters follow from the arguments.
    WireBytes b;
    // Only the size of Count matters, not its signedness, and a size other than 1 or 2 falls
    // through to the i32 count.
    if (sizeof(Count) == 1)
        b.u8(static_cast<int>(entries.size()));
    else if (sizeof(Count) == 2)
        b.i16(static_cast<int>(entries.size()));
    else
        b.i32(static_cast<int32_t>(entries.size()));
    // Entries follow in container order with nothing between them; an empty list is just its zero
    // count.
    for (const auto& entry : entries)
        b.raw(encode(entry));
    return b;
}

} // namespace guildbytes
