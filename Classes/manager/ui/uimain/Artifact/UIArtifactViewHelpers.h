#pragma once
// Small node writes the artifact window's logic repeats, each skipping a
// node the layout did not bind.
#include <cstdio>
#include <string>

#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

namespace artifact_ui {

inline void setShown(engine::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

inline void setEnabled(engine::Control* control, bool enabled) {
    if (control)
        control->setEnabled(enabled);
}

inline void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

template <class... Args> std::string format(const char* pattern, Args... args) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// A bar scaled to value / most; a maximum of 0 or less divides by 1.
inline void scaleBar(engine::Node* bar, double value, double most) {
    if (bar)
        bar->setScaleX(static_cast<float>(value / (most > 0 ? most : 1.0)));
}

} // namespace artifact_ui
