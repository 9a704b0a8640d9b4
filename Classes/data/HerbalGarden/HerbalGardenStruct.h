#pragma once
// The garden's plot records, held with their fields in wire order.
#include <cstdint>
#include <vector>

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
    };
    uint8_t m_nCount = 0;
    std::vector<FarmCell> m_vecCells;
};

// The plots a garden extension opens.
struct NewCellList {
    struct FarmCell {
        uint8_t m_nIndex = 0;
        uint8_t m_nCell = 0;
    };
    uint8_t m_nCount = 0;
    std::vector<FarmCell> m_vecCells;
};
