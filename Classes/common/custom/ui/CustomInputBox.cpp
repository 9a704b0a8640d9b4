/*
 * Makes input boxes through the base's `make`, which gets the text, size, alignment and font in
 * the same order from both factories; the shorter one only fills in the left alignment.
 */
#include "common/custom/ui/CustomInputBox.h"

CustomInputBox* CustomInputBox::createInputBox(const std::string& placeholder, const engine::Size& size,
                                               engine::TextHAlignment alignment, const std::string& fontName,
                                               float fontSize) {
    return make<CustomInputBox>(placeholder, size, alignment, fontName, fontSize);
}

CustomInputBox* CustomInputBox::createInputBox(const std::string& placeholder, const engine::Size& size,
                                               const std::string& fontName, float fontSize) {
    return make<CustomInputBox>(placeholder, size, engine::kTextAlignmentLeft, fontName, fontSize);
}
