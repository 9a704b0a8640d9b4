/*
 * Defines windowLine() inline, so several sources can include it without clashing.
 */
#pragma once
#include "../base/Log.h"

inline int windowLine() {
    return 1;
}
