/*
 * Lays out the tabs around a selected one and moves them when the selection changes. init makes
 * the tabs, and setDistort then places them and stores the fraction that later taps squeeze by. A
 * tap travels from the tab's ccTouchBegan to onClickCallback, which starts the animation in
 * clickAction, sorts the children, schedules refresh and tells the owner. The index i ties it
 * together: it is the tab's place in the array, its node tag and the tag of its running action.
 */
#include "common/custom/ui/DistortTab.h"

#include "common/custom/ui/DistortMoveBy.h"
#include "common/custom/ui/DistortNode.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/MoveActions.h"

namespace {

// The tag must be the tab's index, since isActionEnd looks the action up by it; under another tag
// a running move would go unseen and a second one could start over it.
void runTagged(engine::Node* node, engine::Action* action, int tag) {
    action->setTag(tag);
    node->runAction(action);
}

} // namespace

DistortTab* DistortTab::create(const std::vector<std::string>& pictures, int spacing) {
    return engine::createNode<DistortTab>(pictures, spacing);
}

// Anyone still holding the array from getTabs finds it empty once the strip is gone.
DistortTab::~DistortTab() {
    if (m_pTabs)
        m_pTabs->removeAllObjects();
}

bool DistortTab::init(const std::vector<std::string>& pictures, int spacing) {
    if (!engine::Layer::init())
        return false;
    m_nSpacing = spacing;
    if (!m_pTabs)
        m_pTabs = engine::Array::create();
    m_pTabs->removeAllObjects();
    createDistortNodes(pictures);
    return true;
}

void DistortTab::createDistortNodes(const std::vector<std::string>& pictures) {
    const int count = static_cast<int>(pictures.size());
    DistortNode* last = nullptr;
    for (int i = 0; i < count; ++i) {
        DistortNode* tab = DistortNode::create();
        if (!tab)
            continue;
        // A missing picture still makes its (empty) tab, so that tab i stays the caller's i.
        if (!tab->initWithFile(pictures[i]))
            engine::logAt(engine::LogLevel::Warning, "DistortTab: no picture %s for tab %d",
                          pictures[i].c_str(), i);
        addChild(tab, count - i);
        const engine::Size size = tab->getContentSize();
        // Tabs start just outside the left edge, each W/100 further right: with W = 100 tab 0 is
        // at x = -50 and tab 1 at -49. setDistort later slides them in.
        tab->setPosition(engine::Point(size.width / 2 + i * size.width / 100 - size.width, size.height / 2));
        tab->setSelector(this, DistortNode::tapHandler(&DistortTab::onClickCallback));
        tab->setTag(i);
        m_pTabs->addObject(tab);
        last = tab;
    }
    if (last) {
        // The width reaches the centre of the last tab's right-hand place: with W = 100, spacing
        // 30 and 5 tabs it is 50 + 30 * 6 = 230, the same x as rightPosition(4).
        const engine::Size size = last->getContentSize();
        setContentSize(engine::Size(size.width / 2 + m_nSpacing * (count + 1), size.height));
    }
}

int DistortTab::getTabSize() const {
    return m_pTabs ? static_cast<int>(m_pTabs->count()) : 0;
}

DistortNode* DistortTab::getTab(int index) const {
    // A negative index must stop here, because the cast below would turn it into a huge one.
    if (!m_pTabs || index < 0)
        return nullptr;
    return static_cast<DistortNode*>(m_pTabs->objectAtIndex(static_cast<std::size_t>(index)));
}

bool DistortTab::isActionEnd() const {
    if (!m_pTabs)
        return false;
    // An empty strip passes the loop and gives true, so setDistort tests the count itself. An
    // action that is done but still attached counts as ended.
    for (int i = 0; i < getTabSize(); ++i) {
        engine::Action* action = getTab(i)->getActionByTag(i);
        if (action && !action->isDone())
            return false;
    }
    return true;
}

// The three places leave a double gap on both sides of the selection. With W = 100, H = 40,
// spacing 30 and tab 2 of 5 selected, the tabs stand at x = 50, 80, 140, 200 and 230, and the
// selected one at y = 22 instead of 20.
engine::Point DistortTab::leftPosition(int i) const {
    const engine::Size size = getTab(i)->getContentSize();
    return engine::Point(size.width / 2 + m_nSpacing * i, size.height / 2);
}

engine::Point DistortTab::rightPosition(int i) const {
    const engine::Size size = getTab(i)->getContentSize();
    return engine::Point(size.width / 2 + m_nSpacing * (i + 2), size.height / 2);
}

engine::Point DistortTab::selectedPosition(int i) const {
    const engine::Size size = getTab(i)->getContentSize();
    return engine::Point(size.width / 2 + m_nSpacing * (i + 1), size.height / 2 + size.height / 20);
}

bool DistortTab::setDistort(int index, float fraction) {
    if (!isActionEnd() || !m_pTabs)
        return false;
    const int count = getTabSize();
    if (index < 0 || index >= count)
        index = 0;
    m_nSelectIndex = index;
    m_fDistort = fraction;
    if (count == 0)
        return false;
    // Tabs nearer the selection lie further in front on either side: with tab 2 of 5 selected the
    // z-orders are 0, 1, 6, 2, 1. The corners jump at once and only the position is animated.
    for (int i = 0; i < count; ++i) {
        DistortNode* tab = getTab(i);
        if (i < index) {
            tab->distortRight(fraction);
            tab->setZOrder(i);
            runTagged(tab, engine::MoveTo::create(kArrangeDuration, leftPosition(i)), i);
        } else if (i > index) {
            tab->distortLeft(fraction);
            tab->setZOrder(count - i);
            runTagged(tab, engine::MoveTo::create(kArrangeDuration, rightPosition(i)), i);
        } else {
            tab->resetDistort();
            tab->setZOrder(count + 1);
            runTagged(tab, engine::MoveTo::create(kArrangeDuration, selectedPosition(i)), i);
        }
    }
    return true;
}

// Does not ask isActionEnd; the caller must, or these moves would run on top of unfinished ones.
void DistortTab::clickAction(int index) {
    m_nSelectIndex = index;
    const int count = getTabSize();
    if (index < 0 || index >= count)
        return;
    const float f = m_fDistort;
    for (int i = 0; i < count; ++i) {
        DistortNode* tab = getTab(i);
        engine::Point place;
        engine::FiniteTimeAction* corners = nullptr;
        if (i < index) {
            tab->setZOrder(i);
            place = leftPosition(i);
            // All four end corners are given, so a tab that crosses from right to left opens its
            // left edge while its right edge closes.
            corners = DistortMoveTo::create(kClickDuration, tab->getDistort_original_tl(),
                                            tab->getDistort_original_bl(), tab->getDistort_tr(f),
                                            tab->getDistort_br(f));
        } else if (i > index) {
            tab->setZOrder(count - i);
            place = rightPosition(i);
            corners = DistortMoveTo::create(kClickDuration, tab->getDistort_tl(f), tab->getDistort_bl(f),
                                            tab->getDistort_original_tr(), tab->getDistort_original_br());
        } else {
            tab->setZOrder(count + 1);
            place = selectedPosition(i);
            corners = DistortMoveTo::create(kClickDuration, tab->getDistort_original_tl(),
                                            tab->getDistort_original_bl(), tab->getDistort_original_tr(),
                                            tab->getDistort_original_br());
        }
        // Both moves run inside one tagged action, so isActionEnd waits for the corners as well as
        // the position.
        runTagged(tab, engine::Spawn::create(engine::MoveTo::create(kClickDuration, place), corners), i);
    }
}

void DistortTab::logChildOrder() const {
    for (engine::Ref* object : getChildren()->data()) {
        const auto* child = static_cast<const engine::Node*>(object);
        engine::log("%d_%d", child->getTag(), child->getZOrder());
    }
}

void DistortTab::onClickCallback(engine::Ref* object) {
    auto* tab = dynamic_cast<DistortNode*>(object);
    if (!tab)
        return;
    // A local copy: the owner gets its address, so writing through the pointer does not change
    // m_nSelectIndex.
    int index = tab->getTag();
    engine::log("DistortTab::onClickCallback : %d", index);
    if (index == m_nSelectIndex || !isActionEnd())
        return;
    // The owner may drop the strip from its callback.
    engine::RefPtr<DistortTab> keep(this);
    clickAction(index);
    logChildOrder();
    // Sorted now, because refresh registers the tabs in child order when it runs.
    sortAllChildren();
    logChildOrder();
    refreshTouchPriority();
    if (engine::Ref* target = m_pSelectTarget.get())
        if (m_pSelectHandler)
            (target->*m_pSelectHandler)(this, &index);
}

void DistortTab::setSelector(engine::Ref* target, SelectHandler handler) {
    if (target == m_pSelectTarget.get())
        return;
    m_pSelectTarget = target;
    m_pSelectHandler = handler;
}

void DistortTab::refreshTouchPriority() {
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        engine::scheduleSelector(&DistortTab::refresh), this, kRefreshInterval, false);
}

// Giving a tab its own priority back is not idle: setTouchPriority drops and adds the registration
// again, which settles the order among equal priorities. A tab with touch switched off is left
// alone.
void DistortTab::refresh(float /*dt*/) {
    // Registered anew in child order, the front tab (last after the sort) is asked first.
    for (engine::Ref* object : getChildren()->data())
        if (auto* tab = dynamic_cast<DistortNode*>(object))
            tab->setTouchPriority(tab->getTouchPriority());
    // The timer repeats until it is removed, so this makes refresh run once per request.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&DistortTab::refresh), this);
}
