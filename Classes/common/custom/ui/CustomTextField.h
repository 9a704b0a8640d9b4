#pragma once
// The engine's text field, registered for touches (priority -1, swallowing)
// and keys while it is on stage. It claims no touch itself, so it blocks
// nothing.
#include <string>

#include "engine/scene/InputDelegates.h"
#include "engine/ui/TextFieldTTF.h"

class CustomTextField : public engine::TextFieldTTF,
                        public engine::TargetedTouchDelegate,
                        public engine::KeypadDelegate {
public:
    static constexpr int kTouchPriority = -1;

    // "Please Input", left-aligned, the default font at 18.
    static CustomTextField* createTextField(const engine::Size& size);
    static CustomTextField* createTextField(const std::string& placeholder, const engine::Size& size,
                                            engine::TextHAlignment alignment, const std::string& fontName,
                                            float fontSize);

    void initCursor() {}

    void onEnter() override;
    void onExit() override;
};
