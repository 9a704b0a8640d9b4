#pragma once
// A monster entering view, as the server announced it; it lives until the
// scene has built the monster from it (or the load cache replayed it).
#include <cstdint>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class NetMonsterData : public engine::Ref {
public:
    // The defaults below and an empty value list; null when the list cannot
    // be made.
    static NetMonsterData* create();
    ~NetMonsterData() override;
    virtual bool init();

    // Negative ids and model ids are the scripted opening battle's figures.
    int32_t m_nMonsterID = 0;
    int32_t m_nModelID = 0;
    int16_t m_nLevel = 0;
    bool m_bHasName = false;
    // Set only when m_bHasName.
    std::string m_strName;
    int16_t m_nMoveSpeed = 0;
    int32_t m_nHp = 0;
    int32_t m_nMaxHp = 0;
    engine::Point m_pos;
    // Flag 0 is read by nothing; flags 1 to 6 choose the kind word of the
    // special-monster label.
    bool m_bSpecialFlags[7] = {true, false, false, false, false, false, false};
    // From 2 upward the figure shows the special label.
    int32_t m_nSpecialLevel = 0;
    // Integers as decimal texts, in message order.
    engine::RefPtr<engine::Array> m_arrValues;
    uint8_t m_nValue1 = 0;
    uint8_t m_nValue2 = 0;
};
