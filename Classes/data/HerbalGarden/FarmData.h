#pragma once
// The herbal garden being viewed, the player's own or a friend's. A plot
// count of 0 means no garden is loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "data/HerbalGarden/HerbalGardenStruct.h"
#include "engine/base/Ref.h"

class FarmData : public engine::Ref {
public:
    FarmData() = default;
    // Auto-released; never fails.
    static FarmData* create();
    virtual bool init();

    // Appends one tilled, empty plot per new plot of the list (its index and
    // cell byte kept, every other field 0) and counts them in.
    void extension(const NewCellList& list);

    int32_t m_nOwnerID = 0;
    std::string m_strOwnerName;
    uint8_t m_nCellCount = 0;
    std::vector<FarmCellList::FarmCell> m_vecCells;
};
