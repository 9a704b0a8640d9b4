#pragma once
// The dungeon list as last sent. Entry n of every list belongs to dungeon n;
// the list handler empties and refills all nine together, so they always
// have the dungeon count's length.
#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class InstanceData : public engine::Ref {
public:
    InstanceData() = default;
    ~InstanceData() override;
    // Auto-released; null when the lists cannot be made.
    static InstanceData* create();
    // Creates the nine lists.
    virtual bool init();

    // The list message's leading value.
    int32_t m_nNpcID = 0;
    int32_t m_nCount = 0;
    // Integer objects, except the texts (string objects).
    engine::RefPtr<engine::Array> m_arrInstanceIDs;
    engine::RefPtr<engine::Array> m_arrEntryIDs;
    engine::RefPtr<engine::Array> m_arrLimits;
    engine::RefPtr<engine::Array> m_arrEasy;
    engine::RefPtr<engine::Array> m_arrNormal;
    engine::RefPtr<engine::Array> m_arrHard;
    engine::RefPtr<engine::Array> m_arrFifth;
    engine::RefPtr<engine::Array> m_arrStates;
    engine::RefPtr<engine::Array> m_arrTexts;
};
