#pragma once
// Null-safe setters for bound nodes: a member the layout lacks stays null,
// and filling a window then leaves it alone.
#include <string>

#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

namespace uiset {

inline void shown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

inline void text(engine::LabelTTF* label, const std::string& value) {
    if (label)
        label->setString(value);
}

// Sets the label's text and shows it.
inline void showText(engine::LabelTTF* label, const std::string& value) {
    if (!label)
        return;
    label->setString(value);
    label->setVisible(true);
}

// Moves the node to the height, its x kept.
inline void setY(engine::Node* node, float y) {
    if (node)
        node->setPosition(engine::Point(node->getPosition().x, y));
}

inline void enabled(engine::Control* control, bool on) {
    if (control)
        control->setEnabled(on);
}

} // namespace uiset
