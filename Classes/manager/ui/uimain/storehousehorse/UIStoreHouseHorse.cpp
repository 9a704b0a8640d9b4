/*
 * Binds the stable's six windows to their layout nodes and sends their button presses on to one
 * controller. Each class supplies two tables: member rows pair a field with a node name, and
 * button rows name the presses the window takes. UIStoreHouseHorse makes the controller in
 * initLogic, while the other five have it set on them by that controller. initLogic has to run
 * before initUI, since initUI does nothing while there is no controller.
 */
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorse.h"

#include "manager/ui/uimain/horse/HorseWindowButtons.h"
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorseLogic.h"

UI_LAYOUT_CREATE(UIStoreHouseHorse)
UI_LAYOUT_CREATE(UIScrollSHHLeft01)
UI_LAYOUT_CREATE(UISHHCarry)
UI_LAYOUT_CREATE(UIScrollSHHCarry)
UI_LAYOUT_CREATE(UISHHAttribute)
UI_LAYOUT_CREATE(UISHHActive)

#define SHH_MEMBER(W, Name) uiMember<&W::m_p##Name>(#Name)
#define SHH_BUTTONS(W, ...)                                                                                  \
    const UILayoutButtons<W>& W::layoutButtons() {                                                           \
        static const UILayoutButtons<W> rows = {__VA_ARGS__};                                                \
        return rows;                                                                                         \
    }

// ---- The stable ----
const UILayoutMembers<UIStoreHouseHorse>& UIStoreHouseHorse::layoutMembers() {
    using W = UIStoreHouseHorse;
    // SHH_MEMBER builds both halves of a row from one name: SHHCarryBtn becomes &W::m_pSHHCarryBtn
    // and the text "SHHCarryBtn". Renaming a field therefore also changes the node name asked for,
    // so the field and the layout have to change together. The table is a function-local static,
    // built on the first call, and the returned reference stays good.
    static const UILayoutMembers<W> rows = {
        SHH_MEMBER(W, SHHLeftCloseBtn),        SHH_MEMBER(W, SHHCarryBtn),
        SHH_MEMBER(W, ScrollSHHLeft01),        SHH_MEMBER(W, SHHLeftPopup1),
        SHH_MEMBER(W, SHHLeftPopup1LookupBtn), SHH_MEMBER(W, SHHLeftPopup1CloseBtn),
        SHH_MEMBER(W, SHHLeftPopup2),          SHH_MEMBER(W, SHHLeftPopup2TakeBtn),
        SHH_MEMBER(W, SHHLeftPopup2CloseBtn)};
    return rows;
}
// A button has to appear in three places: its UI_BUTTON_HANDLER in the class, its row here and its
// HORSE_FORWARD_BUTTON below.
SHH_BUTTONS(UIStoreHouseHorse, UI_BUTTON(UIStoreHouseHorse, SHHLeftCloseBtn),
            UI_BUTTON(UIStoreHouseHorse, SHHCarryBtn), UI_BUTTON(UIStoreHouseHorse, SHHLeftPopup1LookupBtn),
            UI_BUTTON(UIStoreHouseHorse, SHHLeftPopup1CloseBtn),
            UI_BUTTON(UIStoreHouseHorse, SHHLeftPopup2TakeBtn),
            UI_BUTTON(UIStoreHouseHorse, SHHLeftPopup2CloseBtn))
HORSE_FORWARD_BUTTON(UIStoreHouseHorse, SHHLeftCloseBtn)
HORSE_FORWARD_BUTTON(UIStoreHouseHorse, SHHCarryBtn)
HORSE_FORWARD_BUTTON(UIStoreHouseHorse, SHHLeftPopup1LookupBtn)
HORSE_FORWARD_BUTTON(UIStoreHouseHorse, SHHLeftPopup1CloseBtn)
HORSE_FORWARD_BUTTON(UIStoreHouseHorse, SHHLeftPopup2TakeBtn)
HORSE_FORWARD_BUTTON(UIStoreHouseHorse, SHHLeftPopup2CloseBtn)

void UIStoreHouseHorse::initLogic() {
    // A second call keeps the controller already held, along with its selection and windows. The
    // factory returns an autoreleased object, so it has to be handed to holdLogic at once or it
    // would be freed when the pool drains.
    if (!m_pLogic)
        holdLogic(UIStoreHouseHorseLogic::createUIStoreHouseHorseLogic(this));
}

void UIStoreHouseHorse::initUI() {
    // Without a controller this returns quietly and the lists stay unfilled.
    if (m_pLogic)
        m_pLogic->initUI();
}

// ---- The stabled list's content ----
const UILayoutMembers<UIScrollSHHLeft01>& UIScrollSHHLeft01::layoutMembers() {
    using W = UIScrollSHHLeft01;
    // These nodes are the first row of the list and also the pattern for the others: the
    // controller fills them for row 0 and copies their positions and sizes for the rows it
    // creates. A change to one of them in the layout thus reaches further than one row.
    static const UILayoutMembers<W> rows = {
        SHH_MEMBER(W, SHHHorseBtn01),  SHH_MEMBER(W, SHHHorseAvatar), SHH_MEMBER(W, SHHHorseName),
        SHH_MEMBER(W, SHHHorseLevel0), SHH_MEMBER(W, SHHHorseLevel),  SHH_MEMBER(W, SHHHorseXueMai0),
        SHH_MEMBER(W, SHHHorseXueMai), SHH_MEMBER(W, SHHBlankFlag),   SHH_MEMBER(W, SHHHorseBarActiveBtn)};
    return rows;
}
// Only these two presses come from the template row. Rows created later hook their buttons
// straight to the controller and don't pass through this table.
SHH_BUTTONS(UIScrollSHHLeft01, UI_BUTTON(UIScrollSHHLeft01, SHHHorseBtn01),
            UI_BUTTON(UIScrollSHHLeft01, SHHHorseBarActiveBtn))
HORSE_FORWARD_BUTTON(UIScrollSHHLeft01, SHHHorseBtn01)
HORSE_FORWARD_BUTTON(UIScrollSHHLeft01, SHHHorseBarActiveBtn)

// ---- The carried mounts ----
const UILayoutMembers<UISHHCarry>& UISHHCarry::layoutMembers() {
    using W = UISHHCarry;
    // ScrollSHHCarry's container has to be a UIScrollSHHCarry; the controller casts to that type
    // and builds no carried list when the cast fails.
    static const UILayoutMembers<W> rows = {
        SHH_MEMBER(W, SHHCarryCloseBtn), SHH_MEMBER(W, ScrollSHHCarry), SHH_MEMBER(W, SHHCarryPopup),
        SHH_MEMBER(W, SHHCarryPopupLoggingBtn), SHH_MEMBER(W, SHHCarryPopupCloseBtn)};
    return rows;
}
SHH_BUTTONS(UISHHCarry, UI_BUTTON(UISHHCarry, SHHCarryCloseBtn),
            UI_BUTTON(UISHHCarry, SHHCarryPopupLoggingBtn), UI_BUTTON(UISHHCarry, SHHCarryPopupCloseBtn))
HORSE_FORWARD_BUTTON(UISHHCarry, SHHCarryCloseBtn)
HORSE_FORWARD_BUTTON(UISHHCarry, SHHCarryPopupLoggingBtn)
HORSE_FORWARD_BUTTON(UISHHCarry, SHHCarryPopupCloseBtn)

const UILayoutMembers<UIScrollSHHCarry>& UIScrollSHHCarry::layoutMembers() {
    using W = UIScrollSHHCarry;
    // Unlike the stabled row this one has no unlock button, so the controller's template for this
    // list leaves that pointer null.
    static const UILayoutMembers<W> rows = {
        SHH_MEMBER(W, SHHCarryBtn01),     SHH_MEMBER(W, SHHCarryAvatar01),   SHH_MEMBER(W, SHHCarryName011),
        SHH_MEMBER(W, SHHCarryLevel01),   SHH_MEMBER(W, SHHCarryLevel011),   SHH_MEMBER(W, SHHCarryXueMai01),
        SHH_MEMBER(W, SHHCarryXueMai011), SHH_MEMBER(W, SHHCarryBlankFlag01)};
    return rows;
}
// Stands for row 0; the controller reads the row number back from the pressed button's tag.
SHH_BUTTONS(UIScrollSHHCarry, UI_BUTTON(UIScrollSHHCarry, SHHCarryBtn01))
HORSE_FORWARD_BUTTON(UIScrollSHHCarry, SHHCarryBtn01)

// ---- The looked-up mount ----
const UILayoutMembers<UISHHAttribute>& UISHHAttribute::layoutMembers() {
    using W = UISHHAttribute;
    // The array rows tie a numbered node to an index. These labels start at 4, so Label4 goes to
    // element 0 and Label10 to element 6, while Equip1 and skill1 each go to element 0 of their
    // own array. A shifted index would still compile but put a value under the wrong label.
    static const UILayoutMembers<W> rows = {
        SHH_MEMBER(W, SHHRightCloseBtn),
        SHH_MEMBER(W, UIStorehouseHorseRight2Name),
        SHH_MEMBER(W, UIStorehouseHorseRight2Label1),
        SHH_MEMBER(W, UIStorehouseHorseRight2Label2),
        uiElement<&W::m_pUIStorehouseHorseRight2Label, 0>("UIStorehouseHorseRight2Label4"),
        uiElement<&W::m_pUIStorehouseHorseRight2Label, 1>("UIStorehouseHorseRight2Label5"),
        uiElement<&W::m_pUIStorehouseHorseRight2Label, 2>("UIStorehouseHorseRight2Label6"),
        uiElement<&W::m_pUIStorehouseHorseRight2Label, 3>("UIStorehouseHorseRight2Label7"),
        uiElement<&W::m_pUIStorehouseHorseRight2Label, 4>("UIStorehouseHorseRight2Label8"),
        uiElement<&W::m_pUIStorehouseHorseRight2Label, 5>("UIStorehouseHorseRight2Label9"),
        uiElement<&W::m_pUIStorehouseHorseRight2Label, 6>("UIStorehouseHorseRight2Label10"),
        uiElement<&W::m_pUIStorehouseHorseEquip, 0>("UIStorehouseHorseEquip1"),
        uiElement<&W::m_pUIStorehouseHorseEquip, 1>("UIStorehouseHorseEquip2"),
        uiElement<&W::m_pUIStorehouseHorseEquip, 2>("UIStorehouseHorseEquip3"),
        uiElement<&W::m_pUIStorehouseHorseEquip, 3>("UIStorehouseHorseEquip4"),
        uiElement<&W::m_pUIStorehouseHorseskill, 0>("UIStorehouseHorseskill1"),
        uiElement<&W::m_pUIStorehouseHorseskill, 1>("UIStorehouseHorseskill2"),
        uiElement<&W::m_pUIStorehouseHorseskill, 2>("UIStorehouseHorseskill3"),
        uiElement<&W::m_pUIStorehouseHorseskill, 3>("UIStorehouseHorseskill4"),
        uiElement<&W::m_pUIStorehouseHorseskill, 4>("UIStorehouseHorseskill5"),
        uiElement<&W::m_pUIStorehouseHorseskill, 5>("UIStorehouseHorseskill6"),
        uiElement<&W::m_pUIStorehouseHorseskill, 6>("UIStorehouseHorseskill7"),
        uiElement<&W::m_pUIStorehouseHorseskill, 7>("UIStorehouseHorseskill8"),
        SHH_MEMBER(W, SHHRightPopup),
        SHH_MEMBER(W, SHHRightPopupLookupBtn),
        SHH_MEMBER(W, SHHRightPopupCloseBtn)};
    return rows;
}
// The slots share arrays as fields but still need one row and one handler each, because presses
// are bound by name. The controller turns each name back into a slot index, such as
// UIStorehouseHorseskill3 into 2.
SHH_BUTTONS(
    UISHHAttribute, UI_BUTTON(UISHHAttribute, SHHRightCloseBtn),
    UI_BUTTON(UISHHAttribute, UIStorehouseHorseEquip1), UI_BUTTON(UISHHAttribute, UIStorehouseHorseEquip2),
    UI_BUTTON(UISHHAttribute, UIStorehouseHorseEquip3), UI_BUTTON(UISHHAttribute, UIStorehouseHorseEquip4),
    UI_BUTTON(UISHHAttribute, UIStorehouseHorseskill1), UI_BUTTON(UISHHAttribute, UIStorehouseHorseskill2),
    UI_BUTTON(UISHHAttribute, UIStorehouseHorseskill3), UI_BUTTON(UISHHAttribute, UIStorehouseHorseskill4),
    UI_BUTTON(UISHHAttribute, UIStorehouseHorseskill5), UI_BUTTON(UISHHAttribute, UIStorehouseHorseskill6),
    UI_BUTTON(UISHHAttribute, UIStorehouseHorseskill7), UI_BUTTON(UISHHAttribute, UIStorehouseHorseskill8),
    UI_BUTTON(UISHHAttribute, SHHRightPopupLookupBtn), UI_BUTTON(UISHHAttribute, SHHRightPopupCloseBtn))
HORSE_FORWARD_BUTTON(UISHHAttribute, SHHRightCloseBtn)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseEquip1)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseEquip2)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseEquip3)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseEquip4)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseskill1)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseskill2)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseskill3)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseskill4)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseskill5)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseskill6)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseskill7)
HORSE_FORWARD_BUTTON(UISHHAttribute, UIStorehouseHorseskill8)
HORSE_FORWARD_BUTTON(UISHHAttribute, SHHRightPopupLookupBtn)
HORSE_FORWARD_BUTTON(UISHHAttribute, SHHRightPopupCloseBtn)

// ---- The slot unlock popup ----
const UILayoutMembers<UISHHActive>& UISHHActive::layoutMembers() {
    using W = UISHHActive;
    // SHHActiveConfirm is a text label and SHHActiveConfirmBtn the button, so check the field's
    // type before changing either row.
    static const UILayoutMembers<W> rows = {
        SHH_MEMBER(W, SHHActiveCloseBtn), SHH_MEMBER(W, SHHActiveBuyBtn),  SHH_MEMBER(W, SHHActiveConfirmBtn),
        SHH_MEMBER(W, SHHActiveItemNum),  SHH_MEMBER(W, SHHActiveConfirm), SHH_MEMBER(W, SHHActiveGoodsNum),
        SHH_MEMBER(W, SHHActiveIcon)};
    return rows;
}
SHH_BUTTONS(UISHHActive, UI_BUTTON(UISHHActive, SHHActiveCloseBtn), UI_BUTTON(UISHHActive, SHHActiveBuyBtn),
            UI_BUTTON(UISHHActive, SHHActiveConfirmBtn))
HORSE_FORWARD_BUTTON(UISHHActive, SHHActiveCloseBtn)
HORSE_FORWARD_BUTTON(UISHHActive, SHHActiveBuyBtn)
HORSE_FORWARD_BUTTON(UISHHActive, SHHActiveConfirmBtn)
