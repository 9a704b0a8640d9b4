#include "common/custom/ui/BaseTab.h"

#include "common/custom/CreateWith.h"
#include "common/custom/ui/BaseTabItem.h"

BaseTab::BaseTab() : m_pItems(engine::Array::create()) {}

BaseTab* BaseTab::create(engine::Array* items) {
    return createWith<BaseTab>([items](BaseTab* tab) { return tab->initWithTabItemAndBackground(items); });
}

bool BaseTab::initWithTabItemAndBackground(engine::Array* items) {
    if (!engine::Control::init())
        return false;
    setTouchEnabled(false);
    if (items)
        for (engine::Ref* object : items->data())
            takeItem(dynamic_cast<BaseTabItem*>(object));
    rankItem();
    return true;
}

bool BaseTab::takeItem(BaseTabItem* item) {
    if (!item || m_pItems->containsObject(item))
        return false;
    m_pItems->addObject(item);
    if (item->getParent() != this)
        addChild(item);
    addTargetWithActionEvent(item);
    item->setBaseTab(this);
    return true;
}

void BaseTab::addItem(BaseTabItem* item) {
    if (takeItem(item))
        rankItem();
}

void BaseTab::removeItem(BaseTabItem* item) {
    if (!item || !m_pItems->containsObject(item))
        return;
    m_pItems->removeObject(item);
    rankItem();
}

void BaseTab::rankItem() {
    int left = 0;
    for (engine::Ref* object : m_pItems->data()) {
        auto* item = static_cast<BaseTabItem*>(object);
        const float width = item->getContentSize().width;
        // A control places itself by its corner unless told otherwise; the row
        // stands on the anchor (a check button already does).
        item->ignoreAnchorPointForPosition(false);
        item->setAnchorPoint(engine::Point(0.5f, 0));
        item->setPosition(engine::Point(left + width / 2, 0));
        left = static_cast<int>(left + width);
    }
}

void BaseTab::exclusionItem(BaseTabItem* item) {
    for (engine::Ref* object : m_pItems->data()) {
        auto* other = static_cast<BaseTabItem*>(object);
        if (other != item && other->isSelected())
            other->setSelected(false);
    }
}

void BaseTab::addTargetWithActionEvent(BaseTabItem* item) {
    item->addTargetWithActionForControlEvents(this, engine::controlSelector(&BaseTab::touchDownAction),
                                              engine::kControlEventTouchUpInside);
}

void BaseTab::touchDownAction(engine::Ref* sender, engine::ControlEvent /*event*/) {
    auto* item = dynamic_cast<BaseTabItem*>(sender);
    if (!item)
        return;
    exclusionItem(item);
    item->setSelected(true);
    sendActionsForControlEvents(engine::kControlEventTouchUpInside, item);
}

void BaseTab::sendActionsForControlEvents(engine::ControlEvent events, BaseTabItem* item) {
    sendActionsWithSender(events, item);
}
