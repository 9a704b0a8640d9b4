#pragma once
// The rich-text link label. For now a plain label with the given layout; the
// link markup and its touches come with the widgets.
#include "engine/graphics/LabelTTF.h"

class CustomLabelTTFLink : public engine::LabelTTF {
public:
    static CustomLabelTTFLink* create(const std::string& text, const std::string& fontName, float fontSize,
                                      const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                      engine::TextVAlignment vAlignment);
};
