#pragma once
// What the share and invite logics share about their rows: showing a node
// that may be missing, and running a button's work with failures reported
// under the logic's source.
#include "common/utils/MyAssert.h"
#include "engine/scene/Node.h"

namespace reward_rows {

inline void show(engine::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

template <class Body> void guarded(const char* source, const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(source, __LINE__, function, "FALSE", "%s", "");
    }
}

} // namespace reward_rows
