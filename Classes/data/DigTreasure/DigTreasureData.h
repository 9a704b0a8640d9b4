#pragma once
// The dig-treasure target: where the automatic treasure search walks the
// player. A scene id of 0 means there is no target.
#include <cstdint>

#include "engine/base/Ref.h"

class DigTreasureData : public engine::Ref {
public:
    DigTreasureData() = default;
    // Auto-released; never fails.
    static DigTreasureData* create();
    virtual bool init();

    int32_t m_nSceneID = 0;
    int32_t m_nPosX = 0;
    int32_t m_nPosY = 0;
    // The two values that identify the treasure item.
    int32_t m_nItemID = 0;
    int32_t m_nBagIndex = 0;
    uint8_t m_nFlag = 0;
};
