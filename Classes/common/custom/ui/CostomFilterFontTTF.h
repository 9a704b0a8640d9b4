#pragma once
// A red text label drawn through a shader program of its own, read from the
// resources "Shaders/FONT2.vsh" and "Shaders/FONT2.fsh". Without those files
// (or when they do not link) it keeps the standard program and is still made.
#include <string>

#include "engine/graphics/LabelTTF.h"

class CostomFilterFontTTF : public engine::LabelTTF {
public:
    static constexpr const char* kVertexShaderFile = "Shaders/FONT2.vsh";
    static constexpr const char* kFragmentShaderFile = "Shaders/FONT2.fsh";

    // No dimensions, centred, top.
    static CostomFilterFontTTF* create(const std::string& text, const std::string& fontName, float fontSize);

    using engine::LabelTTF::initWithString;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                        engine::TextVAlignment vAlignment) override;
};
