/*
 * Switches on one-by-one touch handling when the layer enters the scene and hands each beginning
 * touch to the view, if one is set.
 */
#include "manager/ui/uimain/uimap0415/UICurrentMapClick.h"

#include "manager/ui/uimain/uimap0415/UICurrentlyMap.h"

UI_LAYOUT_CREATE(UICurrentMapClick)

void UICurrentMapClick::onEnter() {
    UIBaseLayer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
}

bool UICurrentMapClick::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (m_pView && touch)
        m_pView->touch(touch);
    return false;
}
