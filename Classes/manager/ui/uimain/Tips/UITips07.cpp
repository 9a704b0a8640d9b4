/*
 * Passes this tip's three button presses on to the HUD controller and keeps no press logic of its
 * own. The controller has to be set through setUIMainLogic first, since until then each handler
 * returns without doing anything. initUI is a separate step that sets the first button's state.
 */
#include "manager/ui/uimain/Tips/UITips07.h"

#include "data/DataManager.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(UITips07)

const UILayoutMembers<UITips07>& UITips07::layoutMembers() {
    static const UILayoutMembers<UITips07> rows = {
        uiMember<&UITips07::m_pCloseBtn>("Tips07CloseBtn"),
        uiMember<&UITips07::m_pBtn1>("Tips07Btn1"),
        uiMember<&UITips07::m_pBtn2>("Tips07Btn2"),
        uiMember<&UITips07::m_pLabel>("Tips07Label"),
    };
    return rows;
}

const UILayoutButtons<UITips07>& UITips07::layoutButtons() {
    static const UILayoutButtons<UITips07> rows = {UI_BUTTON(UITips07, Tips07CloseBtn),
                                                   UI_BUTTON(UITips07, Tips07Btn1),
                                                   UI_BUTTON(UITips07, Tips07Btn2)};
    return rows;
}

void UITips07::setUIMainLogic(UIMainLogic* controller) {
    // The pointer is not owned, and a null argument cannot detach a controller once one is set.
    if (controller)
        m_pUIMainLogic = controller;
}

void UITips07::initUI() {
    // The flag is read only at this moment, so initUI has to run again for a later change to show
    // on the button.
    if (m_pBtn1)
        m_pBtn1->setEnabled(DataManager::getInstance()->realmOpened);
}

void UITips07::onClickButtonCallBack_Tips07CloseBtn(engine::Ref* sender, engine::ControlEvent event) {
    if (!m_pUIMainLogic)
        return;
    // The panel is closed before forwarding, so the controller's handler starts with that already
    // done. The other two buttons keep the same order.
    m_pUIMainLogic->closeAction();
    m_pUIMainLogic->onClickButtonCallBack_Tips07CloseBtn(sender, event);
}

void UITips07::onClickButtonCallBack_Tips07Btn1(engine::Ref* sender, engine::ControlEvent event) {
    if (!m_pUIMainLogic)
        return;
    m_pUIMainLogic->closeAction();
    m_pUIMainLogic->onClickButtonCallBack_Tips07Btn1(sender, event);
}

void UITips07::onClickButtonCallBack_Tips07Btn2(engine::Ref* sender, engine::ControlEvent event) {
    if (!m_pUIMainLogic)
        return;
    m_pUIMainLogic->closeAction();
    m_pUIMainLogic->onClickButtonCallBack_Tips07Btn2(sender, event);
}
