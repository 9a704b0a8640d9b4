/*
 * Puts the ScrollViewNode checks around the button's own touch handling, so that a press can
 * become a drag of the surrounding list.
 */
#include "common/custom/ui/CustomScrollControlButton.h"

UI_LAYOUT_CREATE(CustomScrollControlButton)

bool CustomScrollControlButton::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!ccTouchBeganEx(this, touch, event))
        return false;
    return engine::ControlButton::ccTouchBegan(touch, event);
}

void CustomScrollControlButton::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    engine::ControlButton::ccTouchMoved(touch, event);
    ccTouchMovedEx(this, touch, event);
}

void CustomScrollControlButton::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // m_bMoved is read before ccTouchEndedEx is told of the release.
    if (m_bMoved)
        engine::ControlButton::ccTouchCancelled(touch, event);
    else
        engine::ControlButton::ccTouchEnded(touch, event);
    ccTouchEndedEx(this, touch, event);
}
