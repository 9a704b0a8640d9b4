#pragma once
// What the two drawn input boxes share: a nine-slice background, the text
// field the text is typed into and a blinking caret, over a layer or over
// the engine's button.
//
// A tap inside the text field opens the keyboard for it, a tap elsewhere
// closes it; a touch that moved more than 5 whole points either way is a
// drag and does neither. When the keyboard is about to cover the text field,
// every child of the box moves up out of its way (nothing moves them back).
// The typed text never goes to the log: a box may hold a password.
//
// Defined for the two bases the boxes use, engine::Layer and engine::ControlButton.
#include <string>

#include "common/custom/CreateWith.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/IMEDelegate.h"
#include "engine/scene/Touch.h"

namespace engine {
class Scale9Sprite;
class TextFieldTTF;
} // namespace engine

template <class Base> class InputBoxBase : public Base, public engine::IMEDelegate {
public:
    // Above this many whole points of movement on either axis a touch is a drag.
    static constexpr int kTapSlop = 5;

    // The text field's text; empty without a text field.
    std::string getInputBoxValue() const;

    // Claims every touch and remembers where it began.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The box follows a touch only from its start to its end.
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The tap test.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Targeted at the box's touch priority, without swallowing.
    void registerWithTouchDispatcher() override;

    // Opens the keyboard for the tracked node when inside, else closes it.
    void onClickTrackNode(bool inside);
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;

    engine::TextFieldTTF* getTextField() const { return m_textField; }
    engine::Node* getTrackNode() const { return m_trackNode; }
    const engine::Point& getTouchStart() const { return m_touchStart; }
    engine::Scale9Sprite* getBackground() const { return m_background; }
    engine::Scale9Sprite* getCursor() const { return m_cursor; }

    // False when the base or the text field cannot be made.
    bool initInputBox(const std::string& placeholder, const engine::Size& size,
                      engine::TextHAlignment alignment, const std::string& fontName, float fontSize);

protected:
    // `priority`: where the box registers for touches.
    explicit InputBoxBase(int priority) : m_boxTouchPriority(priority) {}
    // The boxes' factories: an autoreleased box, or null when it cannot be initialised.
    template <class Box>
    static Box* make(const std::string& placeholder, const engine::Size& size,
                     engine::TextHAlignment alignment, const std::string& fontName, float fontSize) {
        return createWith<Box>(
            [&](Box* box) { return box->initInputBox(placeholder, size, alignment, fontName, fontSize); });
    }
    // The tracked node's rectangle centred on its position, in the box's space from its anchor.
    engine::Rect trackedRect() const;

    engine::TextFieldTTF* m_textField = nullptr;
    engine::Node* m_trackNode = nullptr;
    engine::Point m_touchStart;
    engine::Scale9Sprite* m_background = nullptr;
    engine::Scale9Sprite* m_cursor = nullptr;

private:
    int m_boxTouchPriority;
};
