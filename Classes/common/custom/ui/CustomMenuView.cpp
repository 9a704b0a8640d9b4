/*
 * Passes one touch both to the scroll view and to the menu that is its container, and settles at
 * the end which of them it was meant for. A drag cancels the menu, a still release activates it.
 */
#include "common/custom/ui/CustomMenuView.h"

#include "common/custom/ui/CustomMenu.h"
#include "common/custom/ui/NodeStaticMethod.h"

UI_LAYOUT_CREATE(CustomMenuView)

bool CustomMenuView::init() {
    setTouchPriority(kTouchPriority);
    return engine::ScrollView::init();
}

bool CustomMenuView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool taken = engine::ScrollView::ccTouchBegan(touch, event);
    if (taken)
        if (auto* menu = dynamic_cast<CustomMenu*>(m_container))
            menu->ccTouchBegan(touch, event);
    return taken;
}

void CustomMenuView::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    engine::ScrollView::ccTouchMoved(touch, event);
    if (m_touchMoved)
        endMenus(touch, event, false);
}

void CustomMenuView::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The menus are ended before the base class handles the release, so m_touchMoved is read as
    // the drag left it.
    endMenus(touch, event, isVisible() && !m_touchMoved);
    engine::ScrollView::ccTouchEnded(touch, event);
}

void CustomMenuView::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::ScrollView::ccTouchCancelled(touch, event);
    endMenus(touch, event, false);
}

void CustomMenuView::endMenus(engine::Touch* touch, engine::Event* event, bool activate) {
    // The held references keep the children alive even if an activated item removes its menu from
    // the view.
    for (const engine::RefPtr<engine::Node>& child : NodeStaticMethod::childrenOf(this)) {
        auto* menu = dynamic_cast<CustomMenu*>(child.get());
        if (!menu || menu->getState() != engine::kMenuStateTracking)
            continue;
        if (activate)
            menu->ccTouchEnded(touch, event);
        else
            menu->ccTouchCancelled(touch, event);
    }
}
