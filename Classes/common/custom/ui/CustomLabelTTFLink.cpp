#include "common/custom/ui/CustomLabelTTFLink.h"

CustomLabelTTFLink* CustomLabelTTFLink::create(const std::string& text, const std::string& fontName,
                                               float fontSize, const engine::Size& dimensions,
                                               engine::TextHAlignment hAlignment,
                                               engine::TextVAlignment vAlignment) {
    auto* label = new CustomLabelTTFLink();
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}
