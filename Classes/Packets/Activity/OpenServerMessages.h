/*
 * Carries the open-server activity from an empty request to the list, the content pages and the
 * outcome of a claim, plus a separate notice. The first content type is a plain ranking with the
 * player's own standing; the other two each put their own kind of row in front of the same goals
 * block. Rows are records that supply their own field order, so changing a record's fields changes
 * the body of each message that lists it. Nothing marks where a list ends except its count, so
 * whatever follows depends on the rows being read exactly.
 */
#pragma once
// The open-server activity's list, its three kinds of content and the claim
// outcome, and the open-server notice with its boss states. Lists are bounded
// by their count and by the body.
#include <cstdint>
#include <string>

#include "Packets/Handler/Activity/OpenServerHandlers.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"
#include "data/OpenServer/OpenServerData.h"

namespace Packets {

class CGActivityOpenServerUIReq;
class CGActivityOpenServerUIReqHandler : public ClientPacketHandler<CGActivityOpenServerUIReq> {};
class CGActivityOpenServerUIReq
    : public ClientPacket<CGActivityOpenServerUIReq, 51711, CGActivityOpenServerUIReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityOpenServerUIReq";
    template <class V> void Fields(V&) {}
};
class CGActivityOpenServerUIFactory : public PacketFactoryT<CGActivityOpenServerUIReq, 0> {};

class GCActivityOpenServerResp
    : public ServerPacket<GCActivityOpenServerResp, 51712, GCActivityOpenServerRespHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityOpenServerResp";
    // A one-byte count comes first, so one message can list at most 255 items.
    CountedRecordList<OpenServerItemDB, uint8_t> m_items;
    template <class V> void Fields(V& v) { v(m_items); }
};
class GCActivityOpenServerFactory : public PacketFactoryT<GCActivityOpenServerResp, 1555> {};

class GCActivityOpenServerType1Resp
    : public ServerPacket<GCActivityOpenServerType1Resp, 51714, GCActivityOpenServerType1RespHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityOpenServerType1Resp";
    uint8_t m_nPage = 0;
    // 0 when the player is not ranked.
    uint8_t m_nOwnRank = 0;
    int32_t m_nOwnValue = 0;
    double m_dEndTime = 0;
    CountedRecordList<PlayerRankDB, uint8_t> m_rows;
    // The page, own rank, own value and end time make a fixed head of 1 + 4 + 8 + 1 = 14 bytes,
    // ahead of the row count.
    template <class V> void Fields(V& v) { v(m_nPage, m_nOwnRank, m_nOwnValue, m_dEndTime, m_rows); }
};
class GCActivityOpenServerType1Factory : public PacketFactoryT<GCActivityOpenServerType1Resp, 2685> {};

// The main goal, the goal rows and the time that follow a ranking with goals.
struct COpenServerGoals {
    std::string m_strGoalText;
    int32_t m_nGoalItem = 0;
    uint8_t m_nGoalCount = 0;
    uint8_t m_nGoalState = 0;
    // These goal rows sit in the middle of the block, so the time text and time are found only
    // after the last row.
    CountedRecordList<LingQuDB, uint8_t> m_rows;
    std::string m_strTimeText;
    double m_dTime = 0;
    template <class V> void Fields(V& v) {
        // The main goal's text, item, count and state are single members, not a row of m_rows. A
        // block without goal rows still sends a count of 0 and then the time text and time.
        v(m_strGoalText, m_nGoalItem, m_nGoalCount, m_nGoalState, m_rows, m_strTimeText, m_dTime);
    }
};

class GCActivityOpenServerType2Resp
    : public ServerPacket<GCActivityOpenServerType2Resp, 51716, GCActivityOpenServerType2RespHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityOpenServerType2Resp";
    uint8_t m_nType = 0;
    CountedRecordList<MenPaiDB, uint8_t> m_rows;
    COpenServerGoals m_goals;
    // The goals start right behind the last row and have no marker of their own, so they are part
    // of the body even when m_rows is empty.
    template <class V> void Fields(V& v) { v(m_nType, m_rows, m_goals); }
};
class GCActivityOpenServerType2Factory : public PacketFactoryT<GCActivityOpenServerType2Resp, 2661> {};

class GCActivityOpenServerType3Resp
    : public ServerPacket<GCActivityOpenServerType3Resp, 51718, GCActivityOpenServerType3RespHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityOpenServerType3Resp";
    uint8_t m_nType = 0;
    CountedRecordList<BPRankDB, uint8_t> m_rows;
    COpenServerGoals m_goals;
    // Same shape as the second type, with a different row record. A change to COpenServerGoals
    // alters both messages at once.
    template <class V> void Fields(V& v) { v(m_nType, m_rows, m_goals); }
};
class GCActivityOpenServerType3Factory : public PacketFactoryT<GCActivityOpenServerType3Resp, 2400> {};

class GCActivityOpenServerAwardResp
    : public ServerPacket<GCActivityOpenServerAwardResp, 51720, GCActivityOpenServerAwardRespHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityOpenServerAwardResp";
    // 1 is a success.
    uint8_t m_nResult = 0;
    // Four bytes here, while the m_nType of the second and third content messages is one byte.
    // Making the widths alike would break the layout.
    int32_t m_nType = 0;
    // 0 is the main goal.
    uint8_t m_nIndex = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nType, m_nIndex); }
};
// 6 is the sum of the fields: one byte of result, four of type and one of index.
class GCActivityOpenServerAwardFactory : public PacketFactoryT<GCActivityOpenServerAwardResp, 6> {};

// One notice entry as it travels: the pairs interleaved (reward text, line text).
struct CST_CUIOSNWire {
    struct Pair {
        std::string m_strReward;
        std::string m_strLine;
        template <class V> void Fields(V& v) { v(m_strReward, m_strLine); }
    };
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strDescribe;
    CountedRecordList<Pair, uint8_t> m_pairs;
    // With two pairs the entry runs id, name, description, 2, reward, line, reward, line. Reading
    // all rewards first and then all lines would mix up the texts.
    template <class V> void Fields(V& v) { v(m_nID, m_strName, m_strDescribe, m_pairs); }
};

class GCUIOSN : public ServerPacket<GCUIOSN, 51722, GCUIOSNHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCUIOSN";
    CountedRecordList<CST_CUIOSNWire, uint8_t> m_entries;
    // Sent once after all entries, not once per entry.
    std::string m_strNotice;
    double m_dNoticeValue = 0;
    template <class V> void Fields(V& v) { v(m_entries, m_strNotice, m_dNoticeValue); }
};
class GCUIOSNFactory : public PacketFactoryT<GCUIOSN, 430701> {};

class GCUIOSNBoss : public ServerPacket<GCUIOSNBoss, 51724, GCUIOSNBossHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCUIOSNBoss";
    struct State {
        // 0 hides the boss's flag.
        uint8_t m_nState = 0;
        template <class V> void Fields(V& v) { v(m_nState); }
    };
    // A state carries no id, so its place in the list is all that tells one boss from another. The
    // bytes 3, 1, 0, 1 mean three states, the middle one hidden.
    CountedList<State, uint8_t> m_states;
    template <class V> void Fields(V& v) { v(m_states); }
};
// 21 leaves room for the count byte and twenty one-byte states.
class GCUIOSNBossFactory : public PacketFactoryT<GCUIOSNBoss, 21> {};

} // namespace Packets
