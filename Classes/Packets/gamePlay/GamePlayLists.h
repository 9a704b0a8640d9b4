#pragma once
// The five lists of the daily gameplay guide, each a count and its records.
// A handler passes the message's list object to the gameplay windows for the
// one dispatch; a listener copies what it keeps.
#include <cstdint>
#include <string>

#include "common/Packet/CountedRecords.h"

namespace Packets {

// A dungeon row. Icons 201 to 203 send the record in storage order; every
// other icon sends value B, text 3, text 1, value F, text 2, text 4, the
// dungeon model id, the count and X, Y, Z.
struct GamePlayFBRecord {
    int32_t m_nIconID = 0;
    int32_t m_nValueB = 0;
    int32_t m_nInstanceModelID = 0;
    std::string m_strText1;
    std::string m_strText2;
    int32_t m_nValueF = 0;
    // The row's button is enabled from 1.
    int32_t m_nCount = 0;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nZ = 0;
    std::string m_strText3;
    std::string m_strText4;

    bool inStorageOrder() const { return m_nIconID >= 201 && m_nIconID <= 203; }
    // The icon is read first; the order of the rest follows from it.
    template <class V> void Fields(V& v) {
        v(m_nIconID);
        if (inStorageOrder())
            v(m_nValueB, m_nInstanceModelID, m_strText1, m_strText2, m_nValueF, m_nCount, m_nX, m_nY, m_nZ,
              m_strText3, m_strText4);
        else
            v(m_nValueB, m_strText3, m_strText1, m_nValueF, m_strText2, m_strText4, m_nInstanceModelID,
              m_nCount, m_nX, m_nY, m_nZ);
    }
};

struct CGamePlayFBDataList : CountedRecordList<GamePlayFBRecord, int32_t> {
    using GamePlayFBData = GamePlayFBRecord;
};

// A field boss row.
struct GamePlayBossRecord {
    int32_t m_nIconID = 0;
    int32_t m_nMonsterID = 0;
    std::string m_strText1;
    std::string m_strText2;
    // 0: the boss is down (the row's button disabled, its flag shown, its icon grey).
    int32_t m_nAlive = 0;
    double m_dValue = 0;
    int32_t m_nMapID = 0;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    std::string m_strText3;
    template <class V> void Fields(V& v) {
        v(m_nIconID, m_nMonsterID, m_strText1, m_strText2, m_nAlive, m_dValue, m_nMapID, m_nX, m_nY,
          m_strText3);
    }
};

struct CGamePlayBossDataList : CountedRecordList<GamePlayBossRecord, int32_t> {
    using GamePlayBossData = GamePlayBossRecord;
};

// A line of the boss-notice window.
struct GamePlayBossInfoRecord {
    // 1-based; 0 for none.
    uint8_t m_nLine = 0;
    // Below 3 and from 3 the line takes one of two colours.
    uint8_t m_nState = 0;
    std::string m_strText;
    template <class V> void Fields(V& v) { v(m_nLine, m_nState, m_strText); }
};

struct CGamePlayBossInfoDataList : CountedRecordList<GamePlayBossInfoRecord, uint8_t> {
    using GamePlayBossInfoData = GamePlayBossInfoRecord;
};

// A daily row; no window shows it.
struct GamePlayEveryDayRecord {
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    std::string m_strText1;
    std::string m_strText2;
    std::string m_strText3;
    int32_t m_nValue3 = 0;
    std::string m_strText4;
    int32_t m_nValue4 = 0;
    int32_t m_nValue5 = 0;
    int32_t m_nValue6 = 0;
    template <class V> void Fields(V& v) {
        v(m_nValue1, m_nValue2, m_strText1, m_strText2, m_strText3, m_nValue3, m_strText4, m_nValue4,
          m_nValue5, m_nValue6);
    }
};

struct CGamePlayEveryDayDataList : CountedRecordList<GamePlayEveryDayRecord, int32_t> {
    using GamePlayEveryDayData = GamePlayEveryDayRecord;
};

// An activity row.
struct GamePlayBiZuoRecord {
    int32_t m_nIconID = 0;
    // What the row's button acts on.
    int32_t m_nActivityCode = 0;
    std::string m_strName;
    std::string m_strText2;
    // The row's button is enabled at 1.
    int32_t m_nState = 0;
    std::string m_strText3;
    // Two texts joined by ",".
    std::string m_strPairText;
    template <class V> void Fields(V& v) {
        v(m_nIconID, m_nActivityCode, m_strName, m_strText2, m_nState, m_strText3, m_strPairText);
    }
};

struct CGamePlayBiZuoDataList : CountedRecordList<GamePlayBiZuoRecord, int32_t> {
    using GamePlayBiZuoData = GamePlayBiZuoRecord;
};

} // namespace Packets
