/*
 * Describes the level race as nested records whose length depends on their own contents. A tier
 * carries gifts only for some kinds, and a ranking row carries up to three optional byte pairs,
 * each announced by a flag. Fields therefore runs in stages: it visits the deciding byte first,
 * then tests it to choose what follows. Reader and writer must take the same branches, or
 * everything after the record is shifted.
 */
#pragma once
// The level race: the reward tiers, the ranking with the player's own rank,
// and the two time texts. The two requests have no factory; they are built
// where they are sent.
#include <cstdint>
#include <string>

#include "Packets/Handler/Activity/LevelRaceHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct CActivityRankLvGiftGoodsList {
    struct ActivityRankLvGiftGoods {
        int32_t m_nItemID = 0;
        uint8_t m_nCount = 0;
        // The quality frame's colour code; 0 shows no frame.
        uint8_t m_nColour = 0;
        // Six bytes per gift: four for the id, one for the count and one for the colour. The count
        // is a single byte, so it stops at 255.
        template <class V> void Fields(V& v) { v(m_nItemID, m_nCount, m_nColour); }
    };
    CountedList<ActivityRankLvGiftGoods> m_gifts;
    template <class V> void Fields(V& v) { v(m_gifts); }
};

struct CActivityRankLvDataList {
    // Kinds from this one on carry a gift list.
    static constexpr uint8_t kFirstKindWithGifts = 5;
    struct CActivityRankLvData {
        // A range as two parts joined by a comma, or a single text.
        std::string m_strText;
        uint8_t m_nKind = 0;
        int16_t m_nAmount1 = 0;
        int16_t m_nAmount2 = 0;
        int16_t m_nAmount3 = 0;
        int16_t m_nAmount4 = 0;
        CActivityRankLvGiftGoodsList m_gifts;
        // Kinds 0 to 4 give false, 5 and above give true. Fields relies on this, so moving the
        // limit changes the wire format as well as the display.
        bool hasGifts() const { return m_nKind >= kFirstKindWithGifts; }
        template <class V> void Fields(V& v) {
            // The kind has to be visited in this first call, because hasGifts() tests it right
            // after. A tier of kind 4 ends with m_nAmount4; a tier of kind 5 goes on with a gift
            // count and the gifts, even if that count is 0.
            v(m_strText, m_nKind, m_nAmount1, m_nAmount2, m_nAmount3, m_nAmount4);
            if (hasGifts())
                v(m_gifts);
        }
    };
    // Tiers differ in length through their text and optional gifts, so the next tier's start is
    // known only once the previous one has been read.
    CountedRecordList<CActivityRankLvData, uint8_t> m_tiers;
    template <class V> void Fields(V& v) { v(m_tiers); }
};

struct CActivityRankLvPlayerList {
    struct ActivityRankLvPlayer {
        int32_t m_nID = 0;
        std::string m_strName;
        // Shown in the row's third column.
        int32_t m_nValue = 0;
        // Shown in the row's first column.
        int16_t m_nLevel = 0;
        // Guards the A and B bytes that follow it; the same holds for the second and third flags.
        // When a flag is not 1, its pair is not visited and keeps its zeros in a new row.
        uint8_t m_nFlag1 = 0;
        uint8_t m_nFlag1A = 0;
        uint8_t m_nFlag1B = 0;
        uint8_t m_nOther = 0;
        uint8_t m_nFlag2 = 0;
        uint8_t m_nFlag2A = 0;
        uint8_t m_nFlag2B = 0;
        uint8_t m_nFlag3 = 0;
        uint8_t m_nFlag3A = 0;
        uint8_t m_nFlag3B = 0;
        template <class V> void Fields(V& v) {
            v(m_nID, m_strName, m_nValue, m_nLevel, m_nFlag1);
            // Only the exact value 1 brings the pair; 2 is treated like 0. With flags 1, 0, 1 a
            // row holds two pairs, four bytes more than a row with no flag set.
            if (m_nFlag1 == 1)
                v(m_nFlag1A, m_nFlag1B);
            // m_nOther belongs to no flag and travels in every row, between the first optional
            // pair and the second flag.
            v(m_nOther, m_nFlag2);
            if (m_nFlag2 == 1)
                v(m_nFlag2A, m_nFlag2B);
            v(m_nFlag3);
            if (m_nFlag3 == 1)
                v(m_nFlag3A, m_nFlag3B);
        }
    };
    CountedRecordList<ActivityRankLvPlayer, uint8_t> m_players;
    template <class V> void Fields(V& v) { v(m_players); }
};

class CGActivityRankContent;
class CGActivityRankContentHandler : public ClientPacketHandler<CGActivityRankContent> {};
class CGActivityRankContent
    : public ClientPacket<CGActivityRankContent, 51701, CGActivityRankContentHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityRankContent";
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class GCActivityContentLV : public ServerPacket<GCActivityContentLV, 51702, GCActivityContentLVHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityContentLV";
    CActivityRankLvDataList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
class GCActivityContentLVFactory : public PacketFactoryT<GCActivityContentLV, 3281> {};

class CGActivityRankLVData;
class CGActivityRankLVDataHandler : public ClientPacketHandler<CGActivityRankLVData> {};
class CGActivityRankLVData : public ClientPacket<CGActivityRankLVData, 50373, CGActivityRankLVDataHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityRankLVData";
    uint8_t m_nKind = 0;
    std::string m_strText;
    template <class V> void Fields(V& v) { v(m_nKind, m_strText); }
};

class GCActivityRankLVData : public ServerPacket<GCActivityRankLVData, 50374, GCActivityRankLVDataHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityRankLVData";
    // Still takes the first byte of the body: without it the own rank would be read from the wrong
    // place.
    uint8_t m_nUnused = 0;
    // 0 when the player is not ranked.
    uint8_t m_nOwnRank = 0;
    CActivityRankLvPlayerList m_list;
    template <class V> void Fields(V& v) { v(m_nUnused, m_nOwnRank, m_list); }
};
class GCActivityRankLVDataFactory : public PacketFactoryT<GCActivityRankLVData, 2783> {};

class GCActivityRankTime : public ServerPacket<GCActivityRankTime, 70034, GCActivityRankTimeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityRankTime";
    std::string m_strFirst;
    std::string m_strSecond;
    // Both members are strings, so swapping them would compile and read without error but exchange
    // the two texts.
    template <class V> void Fields(V& v) { v(m_strFirst, m_strSecond); }
};
class GCActivityRankTimeFactory : public PacketFactoryT<GCActivityRankTime, 516> {};

} // namespace Packets
