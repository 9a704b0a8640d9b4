#pragma once
// A menu: a colour-and-opacity layer of menu items that takes touches one at
// a time at priority -128, swallowing what it claims.
//
// A touch begins only while the menu is visible and waiting, no ancestor is
// hidden, and an enabled, visible item lies under it: that item is selected
// and the menu tracks the touch. Moving selects the item under the finger
// (or none); the release unselects the item and activates it; a cancel only
// unselects. Either way the menu waits again. The handlers are public so
// that a scroll view holding the menu can drive them.
#include <initializer_list>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;
class Touch;

enum MenuState {
    kMenuStateWaiting = 0,
    kMenuStateTracking = 1,
};

constexpr int kMenuHandlerPriority = -128;

class Menu : public LayerRGBA {
public:
    Menu();
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(Array* items);

    bool init() override;
    // Window size, at the window's centre, anchor ignored for position; the
    // items are added in order at z 0, 1, 2...
    virtual bool initWithArray(Array* items);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // An item removed while selected is forgotten.
    void removeChild(Node* child, bool cleanup = true) override;

    MenuState getState() const { return m_state; }
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }

protected:
    // The first enabled, visible item in child order whose box holds the touch.
    virtual MenuItem* itemForTouch(Touch* touch);

    MenuState m_state = kMenuStateWaiting;
    RefPtr<MenuItem> m_selectedItem;
};

} // namespace engine
