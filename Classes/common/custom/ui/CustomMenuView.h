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

// Lays a node's children out on a circle and turns the circle so that a
// chosen child comes to the start angle, the children staying upright.
class CCRollView : public engine::Node {
public:
    static CCRollView* create();

    // Nothing without a node; the node is not held with a reference.
    void initRollView(engine::Node* node, float startAngle, float radius, bool absolute);
    // Absolute: in points; otherwise a share of the node's height.
    void setRed(float radius, bool absolute);
    static engine::Point getAnglePosition(float radius, float angle);
    void updatePerson();
    // Over 1 s, the item to the start angle.
    void rollViewEvent(engine::Node* item);
    void updatePressState(engine::Node*) {}

private:
    engine::Node* m_pNode = nullptr;
    float m_fRadius = 0;
    float m_fStartAngle = 0;
};
