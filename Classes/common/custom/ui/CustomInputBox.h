#pragma once
// A drawn input box on a plain layer; it takes touches at priority -1.
#include "common/custom/ui/InputBoxBase.h"
#include "engine/scene/Layer.h"

class CustomInputBox : public InputBoxBase<engine::Layer> {
public:
    static constexpr int kTouchPriority = -1;

    CustomInputBox() : InputBoxBase(kTouchPriority) {}

    // Null when the text field cannot be made.
    static CustomInputBox* createInputBox(const std::string& placeholder, const engine::Size& size,
                                          engine::TextHAlignment alignment, const std::string& fontName,
                                          float fontSize);
    // Left-aligned.
    static CustomInputBox* createInputBox(const std::string& placeholder, const engine::Size& size,
                                          const std::string& fontName, float fontSize);
};
