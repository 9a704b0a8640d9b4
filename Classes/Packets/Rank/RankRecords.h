#pragma once
// The records the ranking replies carry: the rows of a board in one of four
// layouts behind three header bytes, and a ranked player's details.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/chat/ZelqMsg.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// Layout 1: level, wealth, realm, kill streak, divine power and treasure boards.
struct CRankRow {
    int32_t m_nPlayerID = 0;
    std::string m_strName;
    int32_t m_nValue = 0;
    int16_t m_nRank = 0;
    ZelqMsg m_zelq;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strName, m_nValue, m_nRank, m_zelq); }
};

// Layout 2: the mount board, with a second value that is not shown.
struct CRankHorseRow {
    int32_t m_nPlayerID = 0;
    std::string m_strName;
    int32_t m_nValue = 0;
    int32_t m_nValue2 = 0;
    int16_t m_nRank = 0;
    ZelqMsg m_zelq;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strName, m_nValue, m_nValue2, m_nRank, m_zelq); }
};

// Layout 3: the martial-skill and wing boards, without a membership trailer.
struct CRankPlainRow {
    int32_t m_nPlayerID = 0;
    std::string m_strName;
    int32_t m_nValue = 0;
    int16_t m_nRank = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strName, m_nValue, m_nRank); }
};

// Layout 4: the guild board; its value is a double and the details key is
// the player behind the guild.
struct CRankGuildRow {
    int32_t m_nFirst = 0;
    std::string m_strName;
    int32_t m_nThird = 0;
    int16_t m_nRank = 0;
    double m_dValue = 0;
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nFirst, m_strName, m_nThird, m_nRank, m_dValue, m_nPlayerID); }
};

// The shown value of a guild row: its whole part toward zero; a value the
// 32-bit range cannot hold, or no number at all, shows 0.
int32_t rankGuildValue(double value);

// Three header bytes (the second is the player's own position, the third the
// row count), then the rows, top row first.
template <class Row> struct CRankBoardList {
    uint8_t m_nByte1 = 0;
    uint8_t m_nOwnRank = 0;
    CountedRecordList<Row, uint8_t> m_rows;

    int count() const { return m_rows.count(); }
    const std::vector<Row>& rows() const { return m_rows.m_list; }
    template <class V> void Fields(V& v) { v(m_nByte1, m_nOwnRank, m_rows); }
};

using CShenTongList = CRankBoardList<CRankRow>;
using CPersonLevelList = CRankBoardList<CRankRow>;
using CMoneyList = CRankBoardList<CRankRow>;
using CJingJieList = CRankBoardList<CRankRow>;
using CLianZhanList = CRankBoardList<CRankRow>;
using CFaBaoList = CRankBoardList<CRankRow>;
using CRankHorseList = CRankBoardList<CRankHorseRow>;
using CWuGongList = CRankBoardList<CRankPlainRow>;
using CRankWingList = CRankBoardList<CRankPlainRow>;
using CRankBangHuiList = CRankBoardList<CRankGuildRow>;

// One worn item of a ranked player.
struct CRankInfoItem {
    int32_t m_nItemID = 0;
    int16_t m_nCell = 0;
    int32_t m_nColor = 0;
    uint8_t m_nFullStar = 0;
    uint8_t m_nMaxNewGems = 0;
    uint8_t m_nIntensify = 0;
    uint8_t m_nTotem = 0;
    uint8_t m_nTopGem = 0;
    uint8_t m_nTopLevel = 0;
    uint8_t m_nFullBorn = 0;
    template <class V> void Fields(V& v) {
        v(m_nItemID, m_nCell, m_nColor, m_nFullStar, m_nMaxNewGems, m_nIntensify, m_nTotem, m_nTopGem,
          m_nTopLevel, m_nFullBorn);
    }
};

// A ranked player's details; with the found flag 0 nothing follows it.
struct CRankInfo {
    uint8_t m_nFound = 0;
    uint8_t m_nByte2 = 0;
    CountedList<CRankInfoItem, uint8_t> m_items;
    std::string m_strUnused;
    int32_t m_nPlayerID = 0;
    uint8_t m_nRiding = 0;
    int32_t m_nProfession = 0;
    int32_t m_nHorseModelID = 0;
    int32_t m_nExtraItemID = 0;
    uint8_t m_nByte11 = 0;
    int32_t m_nShenTong = 0;
    std::string m_strName;

    const std::vector<CRankInfoItem>& items() const { return m_items.m_list; }
    template <class V> void Fields(V& v) {
        v(m_nFound);
        if (m_nFound == 0)
            return;
        v(m_nByte2, m_items, m_strUnused, m_nPlayerID, m_nRiding, m_nProfession, m_nHorseModelID,
          m_nExtraItemID, m_nByte11, m_nShenTong, m_strName);
    }
};

} // namespace Packets
