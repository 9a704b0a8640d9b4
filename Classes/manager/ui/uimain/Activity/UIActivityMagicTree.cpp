/*
 * Ties the magic tree window, its label row and its warehouse window to their layouts. For each
 * class one table pairs layout names with members and another lists the buttons that have a
 * handler. The buttons of the tree and the warehouse are forwarded, while the label row has none.
 * The warehouse also cuts its four rows loose from their data source and delegate when it is
 * destroyed.
 */
#include "manager/ui/uimain/Activity/UIActivityMagicTree.h"

// Each class with a layout needs its line here, next to its two tables.
UI_LAYOUT_CREATE(UIActivityMagicTree)
UI_LAYOUT_CREATE(UIActivityMagicTreeLable01)
UI_LAYOUT_CREATE(UIActivityMagicTreeWarehouse)

// ---- UIActivityMagicTree ----

const UILayoutMembers<UIActivityMagicTree>& UIActivityMagicTree::layoutMembers() {
    using W = UIActivityMagicTree;
    // Names are matched as strings, so their spelling has to stay as it is in the layout, "Lable"
    // and "Itemother" included. In the arrays the index is the name's number less one:
    // "ItemIcon08" is m_arrHanging[7]. The figures are the exception, as their names start at 11:
    // "Txt11" is m_arrFigures[0] and "Txt13" is m_arrFigures[2].
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityMagicTreePic>("UIActivityMagicTreePic"),
        uiMember<&W::m_pUIActivityMagicTreeAni01>("UIActivityMagicTreeAni01"),
        uiMember<&W::m_pUIActivityMagicTreeBtn01>("UIActivityMagicTreeBtn01"),
        uiMember<&W::m_pUIActivityMagicTreeBtn02>("UIActivityMagicTreeBtn02"),
        uiMember<&W::m_pUIActivityMagicTreeBtn04>("UIActivityMagicTreeBtn04"),
        uiElement<&W::m_arrHanging, 0>("UIActivityMagicTreeItemIcon01"),
        uiElement<&W::m_arrHanging, 1>("UIActivityMagicTreeItemIcon02"),
        uiElement<&W::m_arrHanging, 2>("UIActivityMagicTreeItemIcon03"),
        uiElement<&W::m_arrHanging, 3>("UIActivityMagicTreeItemIcon04"),
        uiElement<&W::m_arrHanging, 4>("UIActivityMagicTreeItemIcon05"),
        uiElement<&W::m_arrHanging, 5>("UIActivityMagicTreeItemIcon06"),
        uiElement<&W::m_arrHanging, 6>("UIActivityMagicTreeItemIcon07"),
        uiElement<&W::m_arrHanging, 7>("UIActivityMagicTreeItemIcon08"),
        uiElement<&W::m_arrRewards, 0>("UIActivityMagicTreeItemother01"),
        uiElement<&W::m_arrRewards, 1>("UIActivityMagicTreeItemother02"),
        uiElement<&W::m_arrRewards, 2>("UIActivityMagicTreeItemother03"),
        uiMember<&W::m_pUIActivityMagicTreeTxt01>("UIActivityMagicTreeTxt01"),
        uiMember<&W::m_pUIActivityMagicTreeTxt02>("UIActivityMagicTreeTxt02"),
        uiElement<&W::m_arrFigures, 0>("UIActivityMagicTreeTxt11"),
        uiElement<&W::m_arrFigures, 1>("UIActivityMagicTreeTxt12"),
        uiElement<&W::m_arrFigures, 2>("UIActivityMagicTreeTxt13"),
        uiMember<&W::m_pUIActivityMagicTreeLableNode>("UIActivityMagicTreeLableNode"),
        uiMember<&W::m_pUIActivityMagicTreeCloseBtn>("UIActivityMagicTreeCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIActivityMagicTree>& UIActivityMagicTree::layoutButtons() {
    using W = UIActivityMagicTree;
    // Button 03 is listed here but not in the member table above: its clicks are handled, yet that
    // table gives the window no pointer through which to hide or change it.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIActivityMagicTreeBtn01),    UI_BUTTON(W, UIActivityMagicTreeBtn02),
        UI_BUTTON(W, UIActivityMagicTreeBtn03),    UI_BUTTON(W, UIActivityMagicTreeBtn04),
        UI_BUTTON(W, UIActivityMagicTreeCloseBtn),
    };
    return rows;
}

// Every entry of the button table has its forwarding line here. A new button needs both, or its
// click has no handler to reach.
UI_FORWARD_BUTTON(UIActivityMagicTree, UIActivityMagicTreeBtn01)
UI_FORWARD_BUTTON(UIActivityMagicTree, UIActivityMagicTreeBtn02)
UI_FORWARD_BUTTON(UIActivityMagicTree, UIActivityMagicTreeBtn03)
UI_FORWARD_BUTTON(UIActivityMagicTree, UIActivityMagicTreeBtn04)
UI_FORWARD_BUTTON(UIActivityMagicTree, UIActivityMagicTreeCloseBtn)

// ---- UIActivityMagicTreeLable01 ----

const UILayoutMembers<UIActivityMagicTreeLable01>& UIActivityMagicTreeLable01::layoutMembers() {
    using W = UIActivityMagicTreeLable01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityMagicTreeLable01Txt>("UIActivityMagicTreeLable01Txt"),
        uiMember<&W::m_pUIActivityMagicTreeLable01Num>("UIActivityMagicTreeLable01Num"),
    };
    return rows;
}

const UILayoutButtons<UIActivityMagicTreeLable01>& UIActivityMagicTreeLable01::layoutButtons() {
    // The row only shows a text and a number, so it takes no clicks.
    static const UILayoutButtons<UIActivityMagicTreeLable01> rows = {};
    return rows;
}

// ---- UIActivityMagicTreeWarehouse ----

UIActivityMagicTreeWarehouse::~UIActivityMagicTreeWarehouse() {
    // A row may be held elsewhere and outlive this window. With both links cleared it has nothing
    // left to call back into once the window is gone. The array is still intact here, because
    // members are destroyed only after the destructor's body has run.
    for (auto& row : m_arrRows) {
        // A row that the layout did not bind is null.
        if (!row)
            continue;
        row->setDataSource(nullptr);
        row->setDelegate(nullptr);
    }
}

const UILayoutMembers<UIActivityMagicTreeWarehouse>& UIActivityMagicTreeWarehouse::layoutMembers() {
    using W = UIActivityMagicTreeWarehouse;
    // The first flag's layout name is "UIAMTW1", without the "Flag" that the other seven carry, so
    // the names cannot be built from the index. Flag 9 has a member of its own: a loop over
    // m_arrFlags covers flags 1 to 8 and does not touch it.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrRows, 0>("UIAMTWRow1"),
        uiElement<&W::m_arrRows, 1>("UIAMTWRow2"),
        uiElement<&W::m_arrRows, 2>("UIAMTWRow3"),
        uiElement<&W::m_arrRows, 3>("UIAMTWRow4"),
        uiMember<&W::m_pUIAMTWNode001>("UIAMTWNode001"),
        uiElement<&W::m_arrFlags, 0>("UIAMTW1"),
        uiElement<&W::m_arrFlags, 1>("UIAMTWFlag2"),
        uiElement<&W::m_arrFlags, 2>("UIAMTWFlag3"),
        uiElement<&W::m_arrFlags, 3>("UIAMTWFlag4"),
        uiElement<&W::m_arrFlags, 4>("UIAMTWFlag5"),
        uiElement<&W::m_arrFlags, 5>("UIAMTWFlag6"),
        uiElement<&W::m_arrFlags, 6>("UIAMTWFlag7"),
        uiElement<&W::m_arrFlags, 7>("UIAMTWFlag8"),
        uiMember<&W::m_pUIAMTWFlag9>("UIAMTWFlag9"),
        uiMember<&W::m_pUIAMTWSlideFlagNode1>("UIAMTWSlideFlagNode1"),
        uiMember<&W::m_pUIAMTWArrangeBtn>("UIAMTWArrangeBtn"),
        uiMember<&W::m_pUIAMTWAllPopBtn>("UIAMTWAllPopBtn"),
        uiMember<&W::m_pUIAMTWCloseBtn>("UIAMTWCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIActivityMagicTreeWarehouse>& UIActivityMagicTreeWarehouse::layoutButtons() {
    using W = UIActivityMagicTreeWarehouse;
    // These three buttons are also bound as members, so the window can reach them as well as
    // receive their clicks.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIAMTWArrangeBtn),
        UI_BUTTON(W, UIAMTWAllPopBtn),
        UI_BUTTON(W, UIAMTWCloseBtn),
    };
    return rows;
}

// One line for each entry of the warehouse's button table; the two lists have to be changed
// together.
UI_FORWARD_BUTTON(UIActivityMagicTreeWarehouse, UIAMTWArrangeBtn)
UI_FORWARD_BUTTON(UIActivityMagicTreeWarehouse, UIAMTWAllPopBtn)
UI_FORWARD_BUTTON(UIActivityMagicTreeWarehouse, UIAMTWCloseBtn)
