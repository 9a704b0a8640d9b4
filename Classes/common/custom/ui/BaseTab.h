#pragma once
// A row of tab items of which exactly one stays selected: a tap selects the
// item, deselects the others and reports the item (as the sender) to the
// tab's touch-up-inside listeners.
//
// The items stand in one row from left to right on the tab's bottom edge,
// each at a whole-number left edge. The tab itself claims no touch: it would
// otherwise swallow every tap on its area (a whole window by default) that
// its items leave.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

class BaseTabItem;

class BaseTab : public engine::Control {
public:
    BaseTab();
    // Null when the control cannot be initialised, so that no half-made tab is shown.
    static BaseTab* create(engine::Array* items);

    using engine::Control::sendActionsForControlEvents;
    // Every listener of each set event bit, with the item as the sender.
    virtual void sendActionsForControlEvents(engine::ControlEvent events, BaseTabItem* item);
    // The items in row order.
    virtual engine::Array* getItemArray() const { return m_pItems.get(); }

    // The items of the array (other objects are skipped), in order, then the row layout.
    bool initWithTabItemAndBackground(engine::Array* items);
    void addItem(BaseTabItem* item);
    // Out of the row, which closes up; the node stays a child where it stood and keeps its listener.
    void removeItem(BaseTabItem* item);
    void rankItem();
    // Deselects every selected item but this one.
    void exclusionItem(BaseTabItem* item);
    // Listens to the item's touch up inside.
    void addTargetWithActionEvent(BaseTabItem* item);
    void touchDownAction(engine::Ref* sender, engine::ControlEvent event);

private:
    // An item into the row without the layout; false when there is nothing to add.
    bool takeItem(BaseTabItem* item);

    engine::RefPtr<engine::Array> m_pItems;
};
