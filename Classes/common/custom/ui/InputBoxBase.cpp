/*
 * Builds a text box from a background, a text field and a caret, and turns taps into opening or
 * closing the keyboard. initInputBox makes the field the tracked node, and the touch and keyboard
 * handlers work through that node. A touch is remembered in ccTouchBegan and judged in
 * ccTouchEnded, which passes inside or outside to onClickTrackNode. trackedRect serves both the
 * tap test and keyboardWillShow, so its coordinate space must stay the one both expect.
 */
#include "common/custom/ui/InputBoxBase.h"

#include <cmath>

#include "common/custom/ui/Scale9Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/PropertyActions.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TextFieldTTF.h"

namespace {

constexpr const char* kBackgroundFile = "cursorbackground.png";
constexpr const char* kCursorFile = "cursor.png";
// Fading out and in again takes 1 second in all.
constexpr float kCursorBlink = 0.5f;

} // namespace

// The background and the caret are optional: without their pictures the box still works, while a
// missing text field fails it. Children are added back to front, background, field, caret, so that
// the caret is drawn over the text.
template <class Base>
bool InputBoxBase<Base>::initInputBox(const std::string& placeholder, const engine::Size& size,
                                      engine::TextHAlignment alignment, const std::string& fontName,
                                      float fontSize) {
    if (!Base::init())
        return false;
    // registerWithTouchDispatcher reads this priority back, so it is set before touch is enabled
    // at the end.
    this->setTouchPriority(m_boxTouchPriority);
    m_background = Scale9Sprite::create(kBackgroundFile);
    if (m_background) {
        m_background->setAnchorPoint(engine::Point(0, 0));
        m_background->setContentSize(size);
        m_background->setPreferredSize(size);
        m_background->setPositionY(fontSize / 5);
        this->addChild(m_background);
    }

    m_textField =
        engine::TextFieldTTF::textFieldWithPlaceHolder(placeholder, size, alignment, fontName, fontSize);
    if (!m_textField)
        return false;
    m_textField->setColor(engine::Colour3B(0, 0, 0));
    this->addChild(m_textField);
    this->setContentSize(size);
    m_textField->setAnchorPoint(engine::Point(0, 0));
    m_textField->setPosition(0, 0);
    m_trackNode = m_textField;

    m_cursor = Scale9Sprite::create(kCursorFile);
    if (m_cursor) {
        m_cursor->setAnchorPoint(engine::Point(0, 0));
        m_cursor->setContentSize(engine::Size(2, fontSize));
        m_cursor->setPreferredSize(engine::Size(2, fontSize));
        m_cursor->setPosition(4, fontSize / 3);
        this->addChild(m_cursor);
        m_cursor->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kCursorBlink), engine::FadeIn::create(kCursorBlink))));
        m_cursor->setVisible(false);
    }

    this->setTouchEnabled(true);
    return true;
}

template <class Base> std::string InputBoxBase<Base>::getInputBoxValue() const {
    return m_textField ? m_textField->getString() : std::string();
}

// Not swallowing matters because ccTouchBegan claims every touch; otherwise nothing behind the box
// in the touch order would get one.
template <class Base> void InputBoxBase<Base>::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, this->getTouchPriority(),
                                                                               false);
}

// Touches outside the field are claimed too, since a tap elsewhere has to reach ccTouchEnded to
// close the keyboard.
template <class Base> bool InputBoxBase<Base>::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    m_touchStart = touch->getLocation();
    return true;
}

template <class Base> void InputBoxBase<Base>::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)touch, (void)event;
}

template <class Base> void InputBoxBase<Base>::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch, (void)event;
}

template <class Base> void InputBoxBase<Base>::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!m_trackNode)
        return;
    const engine::Point end = touch->getLocation();
    // Whole points only: 5.9 points of movement is still a tap.
    const int dx = static_cast<int>(std::fabs(end.x - m_touchStart.x));
    const int dy = static_cast<int>(std::fabs(end.y - m_touchStart.y));
    // Each axis is judged alone: a move of (5, 5) is still a tap, one of (6, 0) is a drag and
    // leaves the keyboard as it is.
    if (dx > kTapSlop || dy > kTapSlop) {
        m_touchStart = engine::Point(-1, -1);
        return;
    }
    onClickTrackNode(trackedRect().containsPoint(this->convertTouchToNodeSpaceAR(touch)));
}

// A field of 200 by 40 at (0, 0) gives (-100, -20, 200, 40). That covers the field when a box of
// the same size is anchored at its middle, as points here are measured from the box's anchor.
template <class Base> engine::Rect InputBoxBase<Base>::trackedRect() const {
    const engine::Size& size = m_trackNode->getContentSize();
    const engine::Point& position = m_trackNode->getPosition();
    return engine::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height);
}

template <class Base> void InputBoxBase<Base>::onClickTrackNode(bool inside) {
    // A cast across to another base: a tracked node that takes no keyboard input gives null and
    // the tap does nothing.
    auto* field = dynamic_cast<engine::IMEDelegate*>(m_trackNode);
    if (!field)
        return;
    if (inside)
        field->attachWithIME();
    else
        field->detachWithIME();
}

template <class Base> void InputBoxBase<Base>::keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) {
    if (!m_trackNode)
        return;
    // The keyboard's rectangle is on the screen: compare the field's there too.
    engine::Rect tracked = trackedRect();
    tracked.origin = this->convertToWorldSpaceAR(tracked.origin);
    if (!tracked.intersectsRect(info.end))
        return;
    // Lifts the field's bottom edge to the keyboard's top: with the top at 250 and the field's
    // bottom at 100 the shift is 150. The box itself stays put, and as trackedRect follows the
    // field, the same keyboard announced again adds no further shift.
    const float shift = info.end.getMaxY() - tracked.getMinY();
    engine::Array* children = this->getChildren();
    for (std::size_t i = 0; i < children->count(); ++i)
        if (auto* child = dynamic_cast<engine::Node*>(children->objectAtIndex(i)))
            child->setPositionY(child->getPositionY() + shift);
}

// The member bodies are in this file only, so a box over another base needs its own line here to
// link.
template class InputBoxBase<engine::Layer>;
template class InputBoxBase<engine::ControlButton>;
