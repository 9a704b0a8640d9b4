/*
 * Builds extended labels by allocating a LabelTTFEx through makeLabel and running the initialisers
 * inherited from LabelTTF on it. Link colour and line gap are not parameters here, so a new label
 * starts with their defaults.
 */
#include "engine/graphics/LabelTTFEx.h"

namespace engine {

// Static functions are not virtual: without these versions, LabelTTFEx::create would find the base
// class's and return a plain LabelTTF.
LabelTTFEx* LabelTTFEx::create() {
    return makeLabel<LabelTTFEx>([](LabelTTFEx* l) { return l->init(); });
}

LabelTTFEx* LabelTTFEx::create(const std::string& text, const std::string& fontName, float fontSize) {
    return makeLabel<LabelTTFEx>([&](LabelTTFEx* l) { return l->initWithString(text, fontName, fontSize); });
}

LabelTTFEx* LabelTTFEx::create(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions, TextHAlignment hAlignment) {
    return makeLabel<LabelTTFEx>(
        [&](LabelTTFEx* l) { return l->initWithString(text, fontName, fontSize, dimensions, hAlignment); });
}

LabelTTFEx* LabelTTFEx::create(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeLabel<LabelTTFEx>([&](LabelTTFEx* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

} // namespace engine
