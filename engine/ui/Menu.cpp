/*
 * Turns one touch at a time into selected, unselected and activate calls on menu items. Began and
 * moved find the item through itemForTouch and keep it in m_selectedItem; ended makes no new hit
 * test but activates the item kept last. m_state gates the handlers: began needs the waiting
 * state, and the other three do nothing unless a touch is being tracked.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Create.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

Menu::Menu() {
    m_touchPriority = kMenuHandlerPriority;
    m_touchMode = TouchMode::OneByOne;
    m_swallowsTouches = true;
}

Menu* Menu::create() {
    return createWithArray(nullptr);
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Array* list = Array::create();
    for (MenuItem* item : items)
        if (item)
            list->addObject(item);
    return createWithArray(list);
}

Menu* Menu::createWithItem(MenuItem* item) {
    return create({item});
}

Menu* Menu::createWithArray(Array* items) {
    return createRefWith<Menu>([&](Menu* menu) { return menu->initWithArray(items); });
}

bool Menu::init() {
    return initWithArray(nullptr);
}

bool Menu::initWithArray(Array* items) {
    if (!LayerRGBA::init())
        return false;
    setTouchPriority(kMenuHandlerPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    // With the anchor ignored, the position places the menu's own origin, so an item at (0, 0)
    // shows at the window's centre: (480, 320) in a 960 x 640 window.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Point(win.width / 2, win.height / 2));
    if (items) {
        int z = 0;
        for (Ref* object : items->data())
            if (auto* item = dynamic_cast<MenuItem*>(object))
                addChild(item, z++);
    }
    m_selectedItem = nullptr;
    m_state = kMenuStateWaiting;
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool Menu::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (m_state != kMenuStateWaiting || !isVisible() || !hasVisibleParents())
        return false;
    m_selectedItem = itemForTouch(touch);
    if (!m_selectedItem)
        return false;
    m_state = kMenuStateTracking;
    m_selectedItem->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    if (m_state != kMenuStateTracking)
        return;
    MenuItem* current = itemForTouch(touch);
    if (current == m_selectedItem.get())
        return;
    if (m_selectedItem)
        m_selectedItem->unselected();
    // Null when the finger is off the items; tracking goes on, so sliding back onto an item
    // selects it again.
    m_selectedItem = current;
    if (m_selectedItem)
        m_selectedItem->selected();
}

void Menu::ccTouchEnded(Touch* touch, Event* event) {
    (void)touch, (void)event;
    if (m_state != kMenuStateTracking)
        return;
    RefPtr<Menu> keep(this); // the item's handler may remove the menu
    // The menu is waiting again before the handler runs, and this local reference keeps the item
    // alive through both calls below.
    RefPtr<MenuItem> item = m_selectedItem;
    m_selectedItem = nullptr;
    m_state = kMenuStateWaiting;
    if (item) {
        // Unselecting comes first because activating a toggle changes its shown sub-item; in the
        // other order the old sub-item would stay selected.
        item->unselected();
        item->activate();
    }
}

void Menu::ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch, (void)event;
    if (m_state != kMenuStateTracking)
        return;
    if (m_selectedItem)
        m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_state = kMenuStateWaiting;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The state stays as it is, so a tracked touch still runs to its release.
    if (child && child == m_selectedItem.get())
        m_selectedItem = nullptr;
    LayerRGBA::removeChild(child, cleanup);
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    const Point location = touch->getLocation();
    for (Ref* object : m_children->data()) {
        auto* item = dynamic_cast<MenuItem*>(object);
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        // The conversion undoes the item's own position, scale and rotation, so the box starts at
        // (0, 0) and only the size of rect() counts.
        const Point local = item->convertToNodeSpace(location);
        const Rect box(Point(), item->rect().size);
        if (box.containsPoint(local))
            return item;
    }
    return nullptr;
}

} // namespace engine
