#pragma once
// The banners planted on maps that the banner window lists: an int count,
// then the banners.
#include <cstdint>

#include "data/faction/FactionDB.h"

// As many banners as one frame's body can hold beside the banner header.
constexpr int BHFLAGITEMLIST_MAX = 180;

struct BHFlagItemList : faction::RecordList<BHFlagItem, int32_t, BHFLAGITEMLIST_MAX> {};
