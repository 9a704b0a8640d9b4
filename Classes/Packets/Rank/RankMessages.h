/*
 * Generates a packet class and a factory for each board request and reply from two macros, and
 * spells out the details pair by hand. The macros take the message number from kRankBoards by
 * board type at compile time, so a number changed in that table changes here too. A board reply
 * leaves its body to the header-and-rows record named as List. The player id of a row then serves
 * as the key CGRankInfo sends, and GCRankInfo brings the answer.
 */
#pragma once
// The ranking messages: one request and one reply per board, and the
// request and reply of a ranked player's details. The board requests share
// one body (a page byte and a text) and read it back as they write it; the
// replies each own their record.
#include <cstdint>
#include <string>

#include "Packets/Handler/Rank/RankHandlers.h"
#include "Packets/Rank/RankBoards.h"
#include "Packets/Rank/RankRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The class is declared first because the handler takes it as a template argument, while the
// packet in turn names the handler in its base list.
#define RANK_REQUEST_HANDLER(Name)                                                                           \
    class Name;                                                                                              \
    class Name##Handler : public ClientPacketHandler<Name> {};

// The body every board request sends: the page (always 1) and an empty text.
#define RANK_BOARD_REQUEST(Name, Type)                                                                       \
    RANK_REQUEST_HANDLER(Name)                                                                               \
    class Name : public TwoWayPacket<Name, kRankBoards[Type].requestId, Name##Handler> {                     \
    public:                                                                                                  \
        static constexpr const char* SOURCE_PATH = "Classes/Packets/Rank/" #Name;                            \
        uint8_t m_nPage = 1;                                                                                 \
        std::string m_strText;                                                                               \
        template <class V> void Fields(V& v) { v(m_nPage, m_strText); }                                      \
    };                                                                                                       \
    class Name##Factory : public PacketFactoryT<Name, 257> {};

// List must fit the rowLayout that kRankBoards gives for Type, as CRankHorseList does for type 5
// with layout 2. Type must be 0 to 9, since an index past the array is refused in a constant
// expression. HandlerName is passed in full because it can differ from the class name plus
// Handler, as for GCRankWing.
#define RANK_BOARD_REPLY(Name, Type, List, HandlerName, MaxSize)                                             \
    class Name : public ServerPacket<Name, kRankBoards[Type].replyId, HandlerName> {                         \
    public:                                                                                                  \
        static constexpr const char* SOURCE_PATH = "Classes/Packets/Rank/" #Name;                            \
        List m_list;                                                                                         \
        template <class V> void Fields(V& v) { v(m_list); }                                                  \
    };                                                                                                       \
    class Name##Factory : public PacketFactoryT<Name, MaxSize> {};

// The macros end in a semicolon, so the calls carry none. The reply maxima follow the row layouts:
// 8463 for the mount board is 8343 + 120, the four bytes of m_nValue2 over 30 rows, and 8403 for
// the guild board is 8043 + 360, twelve bytes a row for the double and the player id.
RANK_BOARD_REQUEST(CGRankShenTong, 0)
RANK_BOARD_REQUEST(CGRankPersonLevel, 1)
RANK_BOARD_REQUEST(CGRankMoney, 2)
RANK_BOARD_REQUEST(CGRankJingJie, 3)
RANK_BOARD_REQUEST(CGRankLianZhan, 4)
RANK_BOARD_REQUEST(CGRankHorse, 5)
RANK_BOARD_REQUEST(CGRankWuGong, 6)
RANK_BOARD_REQUEST(CGRankFaBao, 7)
RANK_BOARD_REQUEST(CGRankBangHui, 8)
RANK_BOARD_REQUEST(CGRankWing, 9)

RANK_BOARD_REPLY(GCRankShenTong, 0, CShenTongList, GCRankShenTongHandler, 8343)
RANK_BOARD_REPLY(GCRankPersonLevel, 1, CPersonLevelList, GCRankPersonLevelHandler, 8343)
RANK_BOARD_REPLY(GCRankMoney, 2, CMoneyList, GCRankMoneyHandler, 8343)
RANK_BOARD_REPLY(GCRankJingJie, 3, CJingJieList, GCRankJingJieHandler, 8343)
RANK_BOARD_REPLY(GCRankLianZhan, 4, CLianZhanList, GCRankLianZhanHandler, 8343)
RANK_BOARD_REPLY(GCRankHorse, 5, CRankHorseList, GCRankHorseHandler, 8463)
RANK_BOARD_REPLY(GCRankWuGong, 6, CWuGongList, GCRankWuGongHandler, 8043)
RANK_BOARD_REPLY(GCRankFaBao, 7, CFaBaoList, GCRankFaBaoHandler, 8343)
RANK_BOARD_REPLY(GCRankBangHui, 8, CRankBangHuiList, GCRankBangHuiHandler, 8403)
RANK_BOARD_REPLY(GCRankWing, 9, CRankWingList, GCRankWingHandler_80034, 8043)

#undef RANK_BOARD_REQUEST
#undef RANK_BOARD_REPLY

// Asks for the details of the player behind a row.
RANK_REQUEST_HANDLER(CGRankInfo)
#undef RANK_REQUEST_HANDLER
class CGRankInfo : public TwoWayPacket<CGRankInfo, kRankInfoRequestId, CGRankInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Rank/CGRankInfo";
    // For a guild row this is its last field, m_nPlayerID, and not m_nFirst.
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};
class CGRankInfoFactory : public PacketFactoryT<CGRankInfo, 4> {};

class GCRankInfo : public ServerPacket<GCRankInfo, kRankInfoReplyId, GCRankInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Rank/GCRankInfo";
    CRankInfo m_info;
    // CRankInfo decides how much follows: a found flag of 0 makes the body that single byte, and
    // the other members keep their defaults.
    template <class V> void Fields(V& v) { v(m_info); }
};
class GCRankInfoFactory : public PacketFactoryT<GCRankInfo, 2700> {};

} // namespace Packets
