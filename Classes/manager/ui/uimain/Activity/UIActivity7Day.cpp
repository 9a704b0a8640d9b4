/*
 * Ties the layout's named nodes and buttons to the window, replaces the loaded bar picture with a
 * progress bar and connects the window to its logic. The members must be filled before
 * onNodeLoaded runs, since it works on the picture and node they hold. The logic comes separately,
 * through bindHosted or initLogic, and until then refreshView does nothing.
 */
#include "manager/ui/uimain/Activity/UIActivity7Day.h"

#include "manager/ui/uimain/Activity/UIActivity7DayLogic.h"

UI_LAYOUT_CREATE(UIActivity7Day)

const UILayoutMembers<UIActivity7Day>& UIActivity7Day::layoutMembers() {
    using W = UIActivity7Day;
    // Array places count from 0 while the layout names count from 1: Activity7DayItem1 goes to
    // m_arrItems[0] and UIActivity7DayBarPoint07 to m_arrPoints[6].
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivity7DayCloseBtn>("UIActivity7DayCloseBtn"),
        uiMember<&W::m_pActivity7DayTime>("Activity7DayTime"),
        uiMember<&W::m_pActivity7DayDescribe>("Activity7DayDescribe"),
        uiElement<&W::m_arrItems, 0>("Activity7DayItem1"),
        uiElement<&W::m_arrItems, 1>("Activity7DayItem2"),
        uiElement<&W::m_arrItems, 2>("Activity7DayItem3"),
        uiElement<&W::m_arrItems, 3>("Activity7DayItem4"),
        uiElement<&W::m_arrItems, 4>("Activity7DayItem5"),
        uiMember<&W::m_pActivity7DayBtn>("Activity7DayBtn"),
        uiMember<&W::m_pActivity7DayNode01>("Activity7DayNode01"),
        uiMember<&W::m_pActivity7DayBtnOver>("Activity7DayBtnOver"),
        uiMember<&W::m_pActivity7DayBar>("Activity7DayBar"),
        uiElement<&W::m_arrPoints, 0>("UIActivity7DayBarPoint01"),
        uiElement<&W::m_arrPoints, 1>("UIActivity7DayBarPoint02"),
        uiElement<&W::m_arrPoints, 2>("UIActivity7DayBarPoint03"),
        uiElement<&W::m_arrPoints, 3>("UIActivity7DayBarPoint04"),
        uiElement<&W::m_arrPoints, 4>("UIActivity7DayBarPoint05"),
        uiElement<&W::m_arrPoints, 5>("UIActivity7DayBarPoint06"),
        uiElement<&W::m_arrPoints, 6>("UIActivity7DayBarPoint07"),
        uiMember<&W::m_pActivity7DayArrow>("Activity7DayArrow"),
        uiMember<&W::m_pActivity7DayNode>("Activity7DayNode"),
    };
    return rows;
}

const UILayoutButtons<UIActivity7Day>& UIActivity7Day::layoutButtons() {
    static const UILayoutButtons<UIActivity7Day> rows = {
        UI_BUTTON(UIActivity7Day, UIActivity7DayCloseBtn),
        UI_BUTTON(UIActivity7Day, Activity7DayBtn),
    };
    return rows;
}

void UIActivity7Day::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    if (auto* week = dynamic_cast<UIActivity7Day*>(&window))
        week->initLogic();
}

void UIActivity7Day::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    engine::Sprite* picture = m_pActivity7DayBar.get();
    // An existing progress bar means the swap is already done, so a repeated load call does not
    // build a second one.
    if (m_pProgressBar || !picture)
        return;
    // The placement is read while the picture is still in the layout, then given to the bar that
    // takes its place.
    const engine::Point position = picture->getPosition();
    const engine::Point anchor = picture->getAnchorPoint();
    const float scaleX = picture->getScaleX();
    // The picture has to leave its parent before the bar uses it; m_pActivity7DayBar still holds a
    // reference, so it is not freed in between.
    picture->removeFromParentAndCleanup(false);
    m_pProgressBar.reset(CustomProgressBar::create(picture));
    if (!m_pProgressBar)
        return;
    addChild(m_pProgressBar.get());
    m_pProgressBar->setType(engine::kProgressTimerTypeBar);
    // A midpoint at x 0 with a change rate of (1, 0) makes the bar grow from its left edge along x
    // only, at full height.
    m_pProgressBar->setMidpoint(engine::Point(0, 0));
    m_pProgressBar->setBarChangeRate(engine::Point(1, 0));
    m_pProgressBar->setPercentage(100);
    m_pProgressBar->setPosition(position);
    m_pProgressBar->setAnchorPoint(anchor);
    m_pProgressBar->setScaleX(scaleX);
    // The points and the arrow lie over the bar.
    if (engine::Node* over = m_pActivity7DayNode01.get()) {
        // Leaving the parent may drop the last other reference, so the node is retained until this
        // window has it as a child.
        over->retain();
        over->removeFromParent();
        addChild(over);
        over->release();
    }
}

void UIActivity7Day::initLogic() {
    // A second call keeps the logic already held, together with its state.
    if (!m_pLogic)
        holdLogic(UIActivity7DayLogic::createLogic(this));
}

void UIActivity7Day::refreshView() {
    if (m_pLogic)
        m_pLogic->initView();
}

UI_FORWARD_BUTTON(UIActivity7Day, UIActivity7DayCloseBtn)
UI_FORWARD_BUTTON(UIActivity7Day, Activity7DayBtn)
