#pragma once
// A drawn input box on the engine's button; it takes touches at priority
// -129, ahead of the engine's menus.
#include "common/custom/ui/InputBoxBase.h"
#include "engine/ui/ControlButton.h"

class CustomBlockInputBox : public InputBoxBase<engine::ControlButton> {
public:
    static constexpr int kTouchPriority = -129;

    CustomBlockInputBox() : InputBoxBase(kTouchPriority) {}

    // An empty placeholder, 80 x 20, "Arial" 18.
    static CustomBlockInputBox* create();
    // Null when the text field cannot be made.
    static CustomBlockInputBox* createInputBox(const std::string& placeholder, const engine::Size& size,
                                               engine::TextHAlignment alignment, const std::string& fontName,
                                               float fontSize);
    // Left-aligned.
    static CustomBlockInputBox* createInputBox(const std::string& placeholder, const engine::Size& size,
                                               const std::string& fontName, float fontSize);

    // Nothing without a text field.
    void setInputBoxValue(const std::string& value);
};
