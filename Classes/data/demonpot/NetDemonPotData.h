#pragma once
// One slot of the demon pot and the monsters caught in it.
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class NetDemonPotData : public engine::Ref {
public:
    NetDemonPotData();
    ~NetDemonPotData() override;
    static NetDemonPotData* create();
    virtual bool init() { return true; }

    int m_nPotID = 0;
    int m_nPotState = 0;
    int m_nMonsterCount = 0;
    // Monster id to its count (integer objects).
    engine::RefPtr<engine::IntDictionary> m_dicMonster;
};
