/*
 * Connects the four shortcut buttons and the close button to a logic that is supplied from outside
 * rather than made here. setUILogic filters what it is given and passes it to setLogic, which
 * keeps view and logic pointing at each other. Presses then go straight to that logic.
 */
#include "manager/ui/dialog/UIReborn2.h"

#include "engine/base/Log.h"
#include "manager/ui/dialog/UIReborn2Logic.h"

UI_LAYOUT_CREATE(UIReborn2)

UIReborn2::~UIReborn2() {
    if (m_pLogic)
        m_pLogic->forgetView(this);
}

const UILayoutMembers<UIReborn2>& UIReborn2::layoutMembers() {
    static const UILayoutMembers<UIReborn2> rows = {
        uiMember<&UIReborn2::m_pUIReborn2Btn01>("UIReborn2Btn01"),
        uiMember<&UIReborn2::m_pUIReborn2Btn02>("UIReborn2Btn02"),
        uiMember<&UIReborn2::m_pUIReborn2Btn03>("UIReborn2Btn03"),
        uiMember<&UIReborn2::m_pUIReborn2Btn04>("UIReborn2Btn04"),
        uiMember<&UIReborn2::m_pUIReborn2CloseBtn>("UIReborn2CloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIReborn2>& UIReborn2::layoutButtons() {
    static const UILayoutButtons<UIReborn2> rows = {
        UI_BUTTON(UIReborn2, UIReborn2Btn01),    UI_BUTTON(UIReborn2, UIReborn2Btn02),
        UI_BUTTON(UIReborn2, UIReborn2Btn03),    UI_BUTTON(UIReborn2, UIReborn2Btn04),
        UI_BUTTON(UIReborn2, UIReborn2CloseBtn),
    };
    return rows;
}

void UIReborn2::setUILogic(UIBaseLogic* logic) {
    // A null logic fails the cast too, so it leaves the present one in place; setLogic with null
    // is what detaches it.
    if (auto* reborn = dynamic_cast<UIReborn2Logic*>(logic))
        setLogic(reborn);
}

void UIReborn2::setLogic(UIReborn2Logic* logic) {
    // The old logic must forget this view before holdLogic replaces it, while m_pLogic still
    // points to it. Setting the same logic again skips this step.
    if (m_pLogic && m_pLogic != logic)
        m_pLogic->forgetView(this);
    holdLogic(logic);
    if (logic)
        logic->setUIReborn2(this);
}

// Each press logs its handler's name, then goes to the logic's handler.
#define UIREBORN2_FORWARD(Name)                                                                              \
    void UIReborn2::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {          \
        engine::log("onClickButtonCallBack_" #Name);                                                         \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Name(sender, event);                                           \
    }
// A press on UIReborn2Btn03 logs "onClickButtonCallBack_UIReborn2Btn03" even when no logic is
// held.
UIREBORN2_FORWARD(UIReborn2Btn01)
UIREBORN2_FORWARD(UIReborn2Btn02)
UIREBORN2_FORWARD(UIReborn2Btn03)
UIREBORN2_FORWARD(UIReborn2Btn04)
UIREBORN2_FORWARD(UIReborn2CloseBtn)
#undef UIREBORN2_FORWARD
