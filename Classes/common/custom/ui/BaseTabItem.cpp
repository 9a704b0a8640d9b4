#include "common/custom/ui/BaseTabItem.h"

#include "common/custom/ui/BaseTab.h"
#include "engine/scene/Touch.h"
#include "engine/scene/actions/PropertyActions.h"

BaseTabItem* BaseTabItem::create() {
    return engine::createNode<BaseTabItem>();
}

bool BaseTabItem::init() {
    return engine::Control::init();
}

BaseTab* BaseTabItem::getBaseTab() const {
    return m_pBaseTab.get();
}

void BaseTabItem::setBaseTab(BaseTab* tab) {
    if (tab != m_pBaseTab.get())
        m_pBaseTab = tab;
}

void BaseTabItem::setMargins(int horizontal, int vertical) {
    m_marginH = horizontal;
    m_marginV = vertical;
}

bool BaseTabItem::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!canTakeTouch(touch))
        return false;
    m_isPushed = true;
    sendActionsForControlEvents(engine::kControlEventTouchDown);
    return true;
}

void BaseTabItem::ccTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isEnabled() || !m_isPushed || isSelected())
        return;
    // The highlight is the window's to set; the touch only reports against it.
    const bool inside = isTouchInside(touch);
    if (inside)
        sendActionsForControlEvents(isHighlighted() ? engine::kControlEventTouchDragInside
                                                    : engine::kControlEventTouchDragEnter);
    else
        sendActionsForControlEvents(isHighlighted() ? engine::kControlEventTouchDragExit
                                                    : engine::kControlEventTouchDragOutside);
}

void BaseTabItem::ccTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    m_isPushed = false;
    if (!isTouchInside(touch)) {
        sendActionsForControlEvents(engine::kControlEventTouchUpOutside);
        return;
    }
    if (m_state == engine::kControlStateSelected)
        m_state = engine::kControlStateNormal;
    else if (m_state == engine::kControlStateNormal)
        m_state = engine::kControlStateSelected;
    sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

void BaseTabItem::ccTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    m_state = engine::kControlStateNormal;
    m_isPushed = false;
    sendActionsForControlEvents(engine::kControlEventTouchCancel);
}

void BaseTabItem::setOpacity(uint8_t opacity) {
    engine::Control::setOpacity(opacity);
    for (engine::Ref* child : getChildren()->data())
        if (auto* coloured = dynamic_cast<engine::RGBAProtocol*>(child))
            coloured->setOpacity(opacity);
}

void BaseTabItem::setEnabled(bool enabled) {
    engine::Control::setEnabled(enabled);
    if (enabled && isSelected())
        m_state = engine::kControlStateSelected;
    else
        engine::Control::setSelected(false);
    needsLayout();
}

void BaseTabItem::setSelected(bool selected) {
    engine::Control::setSelected(selected);
    m_state = selected ? engine::kControlStateSelected : engine::kControlStateNormal;
    needsLayout();
}

void BaseTabItem::setHighlighted(bool highlighted) {
    engine::Control::setHighlighted(highlighted);
    if (engine::Action* zoom = getActionByTag(kZoomActionTag))
        stopAction(zoom);
    needsLayout();
    if (!getZoomOnTouchDown())
        return;
    const float scale = highlighted && isEnabled() && !isSelected() ? kZoomScale : 1.0f;
    engine::Action* zoom = engine::ScaleTo::create(kZoomDuration, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void BaseTabItem::setAdjustBackgroundImage(bool adjust) {
    m_doesAdjustBackgroundImage = adjust;
    needsLayout();
}

void BaseTabItem::setStatic1(bool selected) {
    m_state = selected ? engine::kControlStateSelected : engine::kControlStateNormal;
    needsLayout();
}
