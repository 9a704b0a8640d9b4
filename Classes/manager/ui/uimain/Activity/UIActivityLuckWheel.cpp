/*
 * Ties the wheel's layout to its members, finishes the view in code and attaches the controller.
 * Once the nodes are loaded, onNodeLoaded turns the luck bar's template sprite into a progress bar
 * and moves the counter above it. bindHosted then makes the controller, which collects the cells
 * from the loaded members, and leaves it in the window's keeping. Button presses are forwarded to
 * that controller.
 */
#include "manager/ui/uimain/Activity/UIActivityLuckWheel.h"

#include "common/custom/CustomProgressBar.h"
#include "manager/ui/uimain/Activity/UIActivityLuckWheelLogic.h"

UI_LAYOUT_CREATE(UIActivityLuckWheel)

UIActivityLuckWheel::~UIActivityLuckWheel() = default;

const UILayoutMembers<UIActivityLuckWheel>& UIActivityLuckWheel::layoutMembers() {
    using W = UIActivityLuckWheel;
    // The cell order matters, since the controller puts prize i of the server's list into element
    // i and moves the highlight by the same index: "UIActivityLuckWheelItem01" is cell 0 and
    // "UIActivityLuckWheelItem14" is cell 13.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityLuckWheelTxt01>("UIActivityLuckWheelTxt01"),
        uiMember<&W::m_pUIActivityLuckWheelBtn01>("UIActivityLuckWheelBtn01"),
        uiMember<&W::m_pUIActivityLuckWheelBtn02>("UIActivityLuckWheelBtn02"),
        uiElement<&W::m_arrCells, 0>("UIActivityLuckWheelItem01"),
        uiElement<&W::m_arrCells, 1>("UIActivityLuckWheelItem02"),
        uiElement<&W::m_arrCells, 2>("UIActivityLuckWheelItem03"),
        uiElement<&W::m_arrCells, 3>("UIActivityLuckWheelItem04"),
        uiElement<&W::m_arrCells, 4>("UIActivityLuckWheelItem05"),
        uiElement<&W::m_arrCells, 5>("UIActivityLuckWheelItem06"),
        uiElement<&W::m_arrCells, 6>("UIActivityLuckWheelItem07"),
        uiElement<&W::m_arrCells, 7>("UIActivityLuckWheelItem08"),
        uiElement<&W::m_arrCells, 8>("UIActivityLuckWheelItem09"),
        uiElement<&W::m_arrCells, 9>("UIActivityLuckWheelItem10"),
        uiElement<&W::m_arrCells, 10>("UIActivityLuckWheelItem11"),
        uiElement<&W::m_arrCells, 11>("UIActivityLuckWheelItem12"),
        uiElement<&W::m_arrCells, 12>("UIActivityLuckWheelItem13"),
        uiElement<&W::m_arrCells, 13>("UIActivityLuckWheelItem14"),
        uiMember<&W::m_pUIActivityLuckWheelItemSelected>("UIActivityLuckWheelItemSelected"),
        uiMember<&W::m_pHorseStrengthLuckBackground>("HorseStrengthLuckBackground"),
        uiMember<&W::m_pUIActivityLuckWheelLuckBar01>("UIActivityLuckWheelLuckBar01"),
        uiMember<&W::m_pUIActivityLuckWheelTxt02>("UIActivityLuckWheelTxt02"),
        uiMember<&W::m_pUIActivityLuckWheelTxt03>("UIActivityLuckWheelTxt03"),
        uiMember<&W::m_pUIActivityLuckWheelCloseBtn>("UIActivityLuckWheelCloseBtn"),
        uiMember<&W::m_pUIActivityLuckWheelAni01>("UIActivityLuckWheelAni01"),
    };
    return rows;
}

const UILayoutButtons<UIActivityLuckWheel>& UIActivityLuckWheel::layoutButtons() {
    static const UILayoutButtons<UIActivityLuckWheel> rows = {
        UI_BUTTON(UIActivityLuckWheel, UIActivityLuckWheelBtn01),
        UI_BUTTON(UIActivityLuckWheel, UIActivityLuckWheelBtn02),
        UI_BUTTON(UIActivityLuckWheel, UIActivityLuckWheelCloseBtn)};
    return rows;
}

void UIActivityLuckWheel::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    auto* wheel = dynamic_cast<UIActivityLuckWheel*>(&window);
    // A window of another type is ignored, and one that already has a controller keeps it, so the
    // wheel's events aren't registered twice.
    if (!wheel || wheel->getLogic())
        return;
    UIActivityLuckWheelLogic* logic = UIActivityLuckWheelLogic::create();
    if (!logic)
        return;
    logic->initView(wheel);
    wheel->setUIActivityLuckWheelLogic(logic);
}

void UIActivityLuckWheel::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // An existing bar means that the view was already finished; going on would build a second bar.
    if (m_pLuckBar)
        return;
    engine::Sprite* bar = m_pUIActivityLuckWheelLuckBar01.get();
    if (bar) {
        // The sprite leaves the scene because the progress bar takes over drawing it. The member
        // still holds it, and passing false keeps its actions.
        if (bar->getParent())
            bar->removeFromParentAndCleanup(false);
        m_pLuckBar.reset(CustomProgressBar::create(bar));
        if (CustomProgressBar* luck = m_pLuckBar.get()) {
            luck->setType(engine::kProgressTimerTypeBar);
            // A midpoint at the left edge and a change rate along x alone make the bar fill from
            // left to right.
            luck->setMidpoint(engine::Point(0, 0));
            luck->setBarChangeRate(engine::Point(1, 0));
            luck->setPercentage(100);
            luck->setPosition(bar->getPosition());
            luck->setAnchorPoint(bar->getAnchorPoint());
            addChild(luck);
            luck->setVisible(false);
        }
    }
    if (engine::LabelTTF* counter = m_pUIActivityLuckWheelTxt03.get()) {
        // Removal drops the parent's reference, so this one keeps the label alive until it is
        // added again. Its z order of 100 puts it over the bar, which is added without one.
        engine::RefPtr<engine::LabelTTF> keep(counter);
        counter->removeFromParentAndCleanup(false);
        addChild(counter, kCounterZ);
    }
}

void UIActivityLuckWheel::setUIActivityLuckWheelLogic(UIActivityLuckWheelLogic* logic) {
    if (logic)
        holdLogic(logic);
}

UI_FORWARD_BUTTON(UIActivityLuckWheel, UIActivityLuckWheelBtn01)
UI_FORWARD_BUTTON(UIActivityLuckWheel, UIActivityLuckWheelBtn02)
UI_FORWARD_BUTTON(UIActivityLuckWheel, UIActivityLuckWheelCloseBtn)
