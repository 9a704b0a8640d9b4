#pragma once
// A monster's speech: the monster found by its id shows a fixed line.
#include <cstdint>

#include "engine/base/Ref.h"

class NetTalkData : public engine::Ref {
public:
    static NetTalkData* create();
    virtual bool init();

    int32_t m_nMonsterID = 0;
    // Not used.
    int32_t m_nTalkID = 0;
};
