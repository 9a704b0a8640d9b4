/*
 * Binds the four layouts of the share-reward feature to their classes: the window, its entry row,
 * the share prompt and the list content. Each class supplies a table of named nodes and a table of
 * buttons. Presses on the window, rows and prompt are forwarded to the one UIShareActivityLogic,
 * which initLogic creates for the window.
 */
#include "manager/ui/uimain/Activity/UIShareActivity.h"

#include "manager/ui/uimain/Activity/UIShareActivityLogic.h"

// These supply the create functions that UI_LAYOUT_CREATOR declares in the header, one for each
// layout class.
UI_LAYOUT_CREATE(UIShareActivity)
UI_LAYOUT_CREATE(UIShareActivityList)
UI_LAYOUT_CREATE(UIActivityShareTips)
UI_LAYOUT_CREATE(UIShareActivityScrollView01)

const UILayoutMembers<UIShareActivity>& UIShareActivity::layoutMembers() {
    using W = UIShareActivity;
    // The table is built once, on the first call, and shared by all windows of the class. The
    // strings are the layout's node names, so a renamed node needs the same change here.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIShareActivityLeftBtn1>("UIShareActivityLeftBtn1"),
        uiMember<&W::m_pUIShareActivityLeftBtn2>("UIShareActivityLeftBtn2"),
        uiMember<&W::m_pUIShareActivityCloseBtn>("UIShareActivityCloseBtn"),
        uiMember<&W::m_pUIShareActivityNode01>("UIShareActivityNode01"),
        uiMember<&W::m_pUIShareActivityScrollView01>("UIShareActivityScrollView01"),
    };
    return rows;
}

const UILayoutButtons<UIShareActivity>& UIShareActivity::layoutButtons() {
    using W = UIShareActivity;
    // Both tabs and the close button are listed; a button left out of this table would have no
    // handler bound through it.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIShareActivityLeftBtn1),
        UI_BUTTON(W, UIShareActivityLeftBtn2),
        UI_BUTTON(W, UIShareActivityCloseBtn),
    };
    return rows;
}

// A second call keeps the logic already held, along with its rows and pending press. Creation
// reads the tabs, daily node and scroll view, so the layout must be bound before the first call.
void UIShareActivity::initLogic() {
    if (!m_pLogic)
        holdLogic(UIShareActivityLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UIShareActivity, UIShareActivityLeftBtn1)
UI_FORWARD_BUTTON(UIShareActivity, UIShareActivityLeftBtn2)
UI_FORWARD_BUTTON(UIShareActivity, UIShareActivityCloseBtn)

const UILayoutMembers<UIShareActivityList>& UIShareActivityList::layoutMembers() {
    using W = UIShareActivityList;
    // Bars and buttons go into arrays counted from 0 while the layout counts from 1:
    // UIShareActivityListBtn2 lands in m_arrBtns[1], which getBtn(2) returns.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrBars, 0>("UIShareActivityListBar01"),
        uiElement<&W::m_arrBars, 1>("UIShareActivityListBar02"),
        uiElement<&W::m_arrBars, 2>("UIShareActivityListBar03"),
        uiMember<&W::m_pUIShareActivityListItem01>("UIShareActivityListItem01"),
        uiElement<&W::m_arrBtns, 0>("UIShareActivityListBtn1"),
        uiElement<&W::m_arrBtns, 1>("UIShareActivityListBtn2"),
        uiElement<&W::m_arrBtns, 2>("UIShareActivityListBtn3"),
        uiMember<&W::m_pUIShareActivityListTxt01>("UIShareActivityListTxt01"),
        uiMember<&W::m_pUIShareActivityListTxt02>("UIShareActivityListTxt02"),
        uiMember<&W::m_pUIShareActivityListTxt03>("UIShareActivityListTxt03"),
        uiMember<&W::m_pUIShareActivityListoverPic>("UIShareActivityListoverPic"),
    };
    return rows;
}

const UILayoutButtons<UIShareActivityList>& UIShareActivityList::layoutButtons() {
    using W = UIShareActivityList;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIShareActivityListBtn1),
        UI_BUTTON(W, UIShareActivityListBtn2),
        UI_BUTTON(W, UIShareActivityListBtn3),
    };
    return rows;
}

// The three buttons carry the same tag because the logic gets only the pressed button and finds
// the row by that number. Unbound buttons are skipped.
void UIShareActivityList::setButtonsTag(int tag) {
    for (auto& button : m_arrBtns)
        if (button)
            button->setTag(tag);
}

// A row keeps no state of its own about a press; the logic's handler reads the sender's tag.
UI_FORWARD_BUTTON(UIShareActivityList, UIShareActivityListBtn1)
UI_FORWARD_BUTTON(UIShareActivityList, UIShareActivityListBtn2)
UI_FORWARD_BUTTON(UIShareActivityList, UIShareActivityListBtn3)

const UILayoutMembers<UIActivityShareTips>& UIActivityShareTips::layoutMembers() {
    using W = UIActivityShareTips;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pui_sharetips_icon01>("ui_sharetips_icon01"),
        uiMember<&W::m_pui_sharetips_txt02>("ui_sharetips_txt02"),
        uiMember<&W::m_pui_sharetips_txt01>("ui_sharetips_txt01"),
        uiMember<&W::m_puisharetipsBtn01>("uisharetipsBtn01"),
    };
    return rows;
}

const UILayoutButtons<UIActivityShareTips>& UIActivityShareTips::layoutButtons() {
    static const UILayoutButtons<UIActivityShareTips> rows = {
        UI_BUTTON(UIActivityShareTips, uisharetipsBtn01)};
    return rows;
}

// The prompt's button is tagged with a share kind, not with a row number as the row buttons are.
UI_FORWARD_BUTTON(UIActivityShareTips, uisharetipsBtn01)

const UILayoutMembers<UIShareActivityScrollView01>& UIShareActivityScrollView01::layoutMembers() {
    // Empty on purpose of the layout: it names no node to bind, yet the window base still asks for
    // a table.
    static const UILayoutMembers<UIShareActivityScrollView01> rows;
    return rows;
}

const UILayoutButtons<UIShareActivityScrollView01>& UIShareActivityScrollView01::layoutButtons() {
    static const UILayoutButtons<UIShareActivityScrollView01> rows;
    return rows;
}
