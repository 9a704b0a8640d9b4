/*
 * Ties the layout's named nodes and buttons to the window, then rebuilds one loaded sprite into a
 * progress bar. Loading fills the members through the two tables, and onNodeLoaded then swaps the
 * sprite for the bar. Presses go on to the logic object, which initLogic must have made first;
 * that object fills the bar, texts and panels through the window's getters.
 */
#include "manager/ui/uimain/mall/UIMallXJFY.h"

#include "manager/ui/uimain/mall/UIMallXJFYLogin.h"

UI_LAYOUT_CREATE(UIMallXJFY)

namespace {
constexpr int kTextOverBar = 100;
}

const UILayoutMembers<UIMallXJFY>& UIMallXJFY::layoutMembers() {
    using W = UIMallXJFY;
    // Built on the first call and shared by later windows; the strings must match the names in the
    // layout file.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIMallXJFYCloseBtn>("UIMallXJFYCloseBtn"),
        uiMember<&W::m_pUIMallXJFYBar01>("UIMallXJFYBar01"),
        uiMember<&W::m_pUIMallXJFYNumTxt01>("UIMallXJFYNumTxt01"),
        uiMember<&W::m_pUIMallXJFYBtn01>("UIMallXJFYBtn01"),
        uiMember<&W::m_pUIMallXJFYLv01>("UIMallXJFYLv01"),
        uiMember<&W::m_pUIMallXJFYTxt01>("UIMallXJFYTxt01"),
        uiMember<&W::m_pUIMallXJFYNode01>("UIMallXJFYNode01"),
        uiMember<&W::m_pUIMallXJFYNode02>("UIMallXJFYNode02"),
        uiMember<&W::m_pUIMallXJFYLeftarrow>("UIMallXJFYLeftarrow"),
        uiMember<&W::m_pUIMallXJFYRightarrow>("UIMallXJFYRightarrow"),
    };
    return rows;
}

const UILayoutButtons<UIMallXJFY>& UIMallXJFY::layoutButtons() {
    using W = UIMallXJFY;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIMallXJFYCloseBtn),
        UI_BUTTON(W, UIMallXJFYBtn01),
        UI_BUTTON(W, UIMallXJFYLeftarrow),
        UI_BUTTON(W, UIMallXJFYRightarrow),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIMallXJFY, UIMallXJFYCloseBtn)
UI_FORWARD_BUTTON(UIMallXJFY, UIMallXJFYBtn01)
UI_FORWARD_BUTTON(UIMallXJFY, UIMallXJFYLeftarrow)
UI_FORWARD_BUTTON(UIMallXJFY, UIMallXJFYRightarrow)

UIMallXJFY::~UIMallXJFY() = default;

void UIMallXJFY::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
    engine::Sprite* picture = m_pUIMallXJFYBar01.get();
    // A repeated load keeps the bar it has, and without the picture getBar() stays null, which the
    // logic checks for.
    if (m_pBar || !picture)
        return;
    const engine::Point position = picture->getPosition();
    // The picture must leave its parent before the bar takes it over; the member's reference keeps
    // it alive meanwhile.
    picture->removeFromParentAndCleanup(false);
    m_pBar.reset(CustomProgressBar::create(picture));
    if (!m_pBar)
        return;
    m_pBar->setType(engine::kProgressTimerTypeBar);
    // Midpoint x 0 with a change rate of 1 across and 0 upwards makes the bar grow from its left
    // edge at full height.
    m_pBar->setMidpoint(engine::Point(0, 0));
    m_pBar->setBarChangeRate(engine::Point(1, 0));
    m_pBar->setPosition(position);
    m_pBar->setPercentage(100);
    addChild(m_pBar.get());
    // The amount stays readable over the bar.
    if (engine::LabelTTF* text = m_pUIMallXJFYNumTxt01.get()) {
        engine::RefPtr<engine::LabelTTF> keep(text);
        text->removeFromParent();
        addChild(text, kTextOverBar);
    }
}

void UIMallXJFY::initLogic() {
    // The logic comes back auto-released, so it has to be held here to outlive the current pool.
    if (!m_pLogic)
        holdLogic(UIMallXJFYLogin::create(this));
}
