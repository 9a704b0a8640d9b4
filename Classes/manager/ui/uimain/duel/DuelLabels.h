#pragma once
// What the arena's windows and controller share when they fill nodes that a
// layout may lack.
#include <string>

#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Node.h"

namespace duel {

inline void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

inline void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

inline void setShown(engine::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

} // namespace duel
