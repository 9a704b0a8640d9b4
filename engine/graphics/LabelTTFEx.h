#pragma once
// The extended text label: a text label that also carries a link colour (the
// colour rich-text owners give the runs they make next) and a default line
// gap (extra space between its own wrapped lines).
#include "engine/base/Colour.h"
#include "engine/graphics/LabelTTF.h"

namespace engine {

class LabelTTFEx : public LabelTTF {
public:
    static LabelTTFEx* create();
    static LabelTTFEx* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTFEx* create(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment);
    static LabelTTFEx* create(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    // White at start.
    virtual void setLinkColor(const Colour3B& colour) { m_linkColour = colour; }
    const Colour3B& getLinkColor() const { return m_linkColour; }

    // 0 at start; a change lays the text out again.
    void setDefaultLineGap(float gap) { setLineGap(gap); }
    float getDefaultLineGap() const { return lineGap(); }

private:
    Colour3B m_linkColour = Colour3B::WHITE;
};

} // namespace engine
