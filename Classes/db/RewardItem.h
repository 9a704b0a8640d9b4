#pragma once
// One item of a reward: which item and how many.
#include <cstdint>

struct REWARD_ITEM {
    int32_t itemId = 0;
    int32_t count = 0;
};
