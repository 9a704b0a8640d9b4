/*
 * Binds the help popup's single button and takes the popup down when it is pressed.
 */
#include "manager/ui/uimain/Activity/UISignDesc.h"

#include "manager/ui/KeepUntilFrameEnd.h"

UI_LAYOUT_CREATE(UISignDesc)

const UILayoutMembers<UISignDesc>& UISignDesc::layoutMembers() {
    static const UILayoutMembers<UISignDesc> rows = {
        uiMember<&UISignDesc::m_pUISignDescCloseBtn>("UISignDescCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UISignDesc>& UISignDesc::layoutButtons() {
    static const UILayoutButtons<UISignDesc> rows = {UI_BUTTON(UISignDesc, UISignDescCloseBtn)};
    return rows;
}

void UISignDesc::onClickButtonCallBack_UISignDescCloseBtn(engine::Ref*, engine::ControlEvent) {
    // The popup goes inside its own button's press: it lives to the frame's end.
    keepUntilFrameEnd({this});
    setIsClickAndVisible(false, true);
    // Detaching gives up the parent's hold on the popup, so it must come after the keep above; the
    // next press on the help button loads a new popup.
    removeFromParent();
}
