#pragma once
// A scroll view whose content is a menu: it takes each touch before the
// menus, starts its menu's touch, and ends the menu's touch with a cancel
// instead of an activation once the list has moved.
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"

class CustomMenuView : public engine::ScrollView, public engine::NodeLoaderListener {
public:
    // One above the engine's menus.
    static constexpr int kTouchPriority = -129;

    UI_LAYOUT_CREATOR(CustomMenuView)
    bool init() override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

private:
    // Each child menu tracking a touch gets the end (activate) or the cancel.
    void endMenus(engine::Touch* touch, engine::Event* event, bool activate);
};

UI_LAYOUT_LOADER(CustomMenuView, engine::ScrollViewLoader)
