#include "data/HerbalGarden/FarmData.h"

#include <algorithm>

#include "data/RecordCreate.h"

FarmData* FarmData::create() {
    return createRecord<FarmData>();
}

bool FarmData::init() {
    return true;
}

void FarmData::extension(const NewCellList& list) {
    // A count that promises more plots than the list holds would leave the
    // plot count ahead of the plots; only the plots really there are added.
    const std::size_t added = std::min<std::size_t>(list.m_nCount, list.m_vecCells.size());
    for (std::size_t i = 0; i < added; ++i) {
        FarmCellList::FarmCell cell;
        cell.m_nIndex = list.m_vecCells[i].m_nIndex;
        cell.m_nCell = list.m_vecCells[i].m_nCell;
        cell.m_nLandState = 1;
        m_vecCells.push_back(cell);
    }
    m_nCellCount = static_cast<uint8_t>(m_nCellCount + added);
}
