#pragma once
// The garden's wire records, held with their fields in wire order, and their
// counted lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/PacketFields.h"

namespace herbalgarden {
constexpr const char* kStructSource = "Classes/data/HerbalGarden/HerbalGardenStruct";
}

struct FarmCellList {
    // One garden plot; its place in the list is the plot the client shows.
    struct FarmCell {
        uint8_t m_nIndex = 0;
        uint8_t m_nCell = 0;
        // 1 tilled and empty, 2 planted; anything else is bare land.
        uint8_t m_nLandState = 0;
        int32_t m_nValue1 = 0;
        int32_t m_nValue2 = 0;
        // 0 to 2 growing, 3 ripe, 4 withered.
        uint8_t m_nStage = 0;
        int32_t m_nValue3 = 0;
        uint8_t m_nWeed = 0;
        uint8_t m_nPest = 0;
        int32_t m_nValue4 = 0;
        int32_t m_nValue5 = 0;
        template <class V> void Fields(V& v) {
            v(m_nIndex, m_nCell, m_nLandState, m_nValue1, m_nValue2, m_nStage, m_nValue3, m_nWeed, m_nPest,
              m_nValue4, m_nValue5);
        }
    };
    uint8_t m_nCount = 0;
    std::vector<FarmCell> m_vecCells;

    // False when the body ended early or the count does not fit it.
    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize() const;
};

// The plots a garden extension opens.
struct NewCellList {
    struct FarmCell {
        uint8_t m_nIndex = 0;
        uint8_t m_nCell = 0;
        template <class V> void Fields(V& v) { v(m_nIndex, m_nCell); }
    };
    uint8_t m_nCount = 0;
    std::vector<FarmCell> m_vecCells;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize() const;
};

// The friends whose gardens can be visited.
struct FarmFriendList {
    struct FarmFriend {
        int32_t m_nPlayerID = 0;
        std::string m_strName;
        uint8_t m_nHead = 0;
        int16_t m_nLevel = 0;
        uint8_t m_nReserved = 0;
        // Nonzero: the row shows the level, else a text in its place.
        uint8_t m_nShowLevel = 0;
        // Zero: the row's marker picture is visible.
        uint8_t m_nMarker1 = 0;
        uint8_t m_nMarker2 = 0;
        template <class V> void Fields(V& v) {
            v(m_nPlayerID, m_strName, m_nHead, m_nLevel, m_nReserved, m_nShowLevel, m_nMarker1, m_nMarker2);
        }
    };
    // A count of 0 or less holds no row.
    int32_t m_nCount = 0;
    std::vector<FarmFriend> m_vecFriends;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize();
};

// The seed market's offers.
struct Seeditemlist {
    struct Seeditem {
        // Sent back to buy the offer.
        int32_t m_nRowID = 0;
        // The seed's goods id.
        int32_t m_nSeedItem = 0;
        int32_t m_nValue = 0;
        // The unit price shown.
        int32_t m_nShown = 0;
        uint8_t m_nByte1 = 0;
        uint8_t m_nByte2 = 0;
        template <class V> void Fields(V& v) {
            v(m_nRowID, m_nSeedItem, m_nValue, m_nShown, m_nByte1, m_nByte2);
        }
    };
    uint8_t m_nCount = 0;
    std::vector<Seeditem> m_vecItems;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize() const;
};
