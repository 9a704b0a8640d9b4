/*
 * Links the split dialog's edit box and buttons to UIPackageSplitLogic. Input goes to the logic,
 * which bounds the number and writes it back through setSplitNum, so the box ends up showing the
 * accepted value and not the typed one.
 */
#include "manager/ui/uimain/package/UIPackageSplit.h"

#include "common/utils/Utils.h"

UI_LAYOUT_CREATE(UIPackageSplit)

UIPackageSplit::~UIPackageSplit() {
    // The box is reference counted and may outlive the dialog, so its pointer back to this object
    // is cleared.
    if (m_pPackageSplitInputbox)
        m_pPackageSplitInputbox->setDelegate(nullptr);
}

const UILayoutMembers<UIPackageSplit>& UIPackageSplit::layoutMembers() {
    static const UILayoutMembers<UIPackageSplit> rows = {
        uiMember<&UIPackageSplit::m_pPackageSplitInputbox>("PackageSplitInputbox"),
        uiMember<&UIPackageSplit::m_pPackageSplitPlusBtn>("PackageSplitPlusBtn"),
        uiMember<&UIPackageSplit::m_pPackageSplitMinusBtn>("PackageSplitMinusBtn"),
        uiMember<&UIPackageSplit::m_pPackageSplitConfirmBtn>("PackageSplitConfirmBtn"),
        uiMember<&UIPackageSplit::m_pPackageSplitCloseBtn>("PackageSplitCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIPackageSplit>& UIPackageSplit::layoutButtons() {
    static const UILayoutButtons<UIPackageSplit> rows = {
        UI_BUTTON(UIPackageSplit, PackageSplitCloseBtn),
        UI_BUTTON(UIPackageSplit, PackageSplitConfirmBtn),
        UI_BUTTON(UIPackageSplit, PackageSplitPlusBtn),
        UI_BUTTON(UIPackageSplit, PackageSplitMinusBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIPackageSplit, PackageSplitCloseBtn)
UI_FORWARD_BUTTON(UIPackageSplit, PackageSplitConfirmBtn)
UI_FORWARD_BUTTON(UIPackageSplit, PackageSplitPlusBtn)
UI_FORWARD_BUTTON(UIPackageSplit, PackageSplitMinusBtn)

engine::Ref* UIPackageSplit::createLogic() {
    return UIPackageSplitLogic::create();
}

void UIPackageSplit::setUILogic(UIBaseLogic* logic) {
    UIRegistryWindow::setUILogic(logic);
    // The logic is tested after the base call has attached it; detaching with null leaves the
    // scale alone.
    if (m_pLogic && m_pPackageSplitConfirmBtn)
        m_pPackageSplitConfirmBtn->setScaleX(Utils::getUIScaleLow());
}

void UIPackageSplit::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    if (m_pPackageSplitInputbox)
        m_pPackageSplitInputbox->setDelegate(this);
}

// For a stack of 20, typing 50 makes the logic settle on 19 and put that in the box. Without a
// logic the typed text simply stays.
void UIPackageSplit::editBoxReturn(engine::EditBox* editBox) {
    if (m_pLogic && editBox)
        m_pLogic->changeSplitNum(editBox->getText());
}

void UIPackageSplit::setSplitNum(int number) {
    if (m_pPackageSplitInputbox)
        m_pPackageSplitInputbox->setText(std::to_string(number));
}
