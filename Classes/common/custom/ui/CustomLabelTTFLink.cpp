#include "common/custom/ui/CustomLabelTTFLink.h"

#include "engine/base/Create.h"

CustomLabelTTFLink* CustomLabelTTFLink::create(const std::string& text, const std::string& fontName,
                                               float fontSize, const engine::Size& dimensions,
                                               engine::TextHAlignment hAlignment,
                                               engine::TextVAlignment vAlignment) {
    return engine::createRefWith<CustomLabelTTFLink>([&](CustomLabelTTFLink* label) {
        return label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}
