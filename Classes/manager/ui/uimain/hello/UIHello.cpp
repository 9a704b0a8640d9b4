/*
 * Ties the hello window to its layout and to a controller whose one action is to close the window.
 */
#include "manager/ui/uimain/hello/UIHello.h"

const UILayoutMembers<UIHello>& UIHello::layoutMembers() {
    static const UILayoutMembers<UIHello> rows = {uiMember<&UIHello::m_pText>("m_pText"),
                                                  uiMember<&UIHello::m_pUIHelloCloseBtn>("UIHelloCloseBtn")};
    return rows;
}
const UILayoutButtons<UIHello>& UIHello::layoutButtons() {
    static const UILayoutButtons<UIHello> rows = {UI_BUTTON(UIHello, UIHelloCloseBtn)};
    return rows;
}
UI_FORWARD_BUTTON(UIHello, UIHelloCloseBtn)

void UIHello::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    // The cast is unchecked, so the window passed in must be a UIHello.
    auto& hello = static_cast<UIHello&>(window);
    // A window that already has a controller keeps it, so binding again is harmless.
    if (!hello.m_pLogic)
        if (UIHelloLogic* logic = UIHelloLogic::createLogic(&hello))
            hello.holdLogic(logic);
}

UIHelloLogic* UIHelloLogic::createLogic(UIHello* window) {
    if (!window)
        return nullptr;
    auto* logic = new UIHelloLogic();
    logic->m_pWindow = window;
    // The new controller is autoreleased, so bindHosted hands it to holdLogic at once.
    logic->autorelease();
    return logic;
}

void UIHelloLogic::onClickButtonCallBack_UIHelloCloseBtn(engine::Ref*, engine::ControlEvent) {
    m_pWindow->removeFromParent();
}
