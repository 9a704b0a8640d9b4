/*
 * Connects the mount window and the mount row to their layouts and passes their button clicks to
 * the mount controller. The member tables map layout names to fields, and the button tables map
 * button names to handlers. A click runs the window's handler, which logs it and calls the
 * controller's handler of the same name if a controller is set. setUIHorseLogic links window and
 * controller both ways, while the row only keeps a counted reference to its controller.
 */
#include "manager/ui/uimain/horse/UIHorse.h"

#include "manager/ui/uimain/horse/HorseWindowButtons.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"

// The controller is a complete type here, which the forwarding handlers below need in order to
// call it.
UI_LAYOUT_CREATE(UIHorse)
UI_LAYOUT_CREATE(UIScrollHorse1)

const UILayoutMembers<UIHorse>& UIHorse::layoutMembers() {
    using W = UIHorse;
    // Layout names count from 1 and array elements from 0, so HorseInfoBtn3 lands in element 2.
    // The twelve attribute icons share one array: names 1 to 4 are the equipment slots in elements
    // 0 to 3, and names 5 to 12 the skill slots in elements 4 to 11. The controller relies on this
    // when it adds kEquipSlots to a skill slot. The table is a local static, built on the first
    // call, so the returned reference stays valid.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pHorseCloseBtn>("HorseCloseBtn"),
        uiElement<&W::m_pHorseInfoBtn, 0>("HorseInfoBtn1"),
        uiElement<&W::m_pHorseInfoBtn, 1>("HorseInfoBtn2"),
        uiElement<&W::m_pHorseInfoBtn, 2>("HorseInfoBtn3"),
        uiMember<&W::m_pHorseInfoSlideFlagFrame>("HorseInfoSlideFlagFrame"),
        uiElement<&W::m_pHorseInfoDirectBtn, 0>("HorseInfoDirectBtn1"),
        uiElement<&W::m_pHorseInfoDirectBtn, 1>("HorseInfoDirectBtn2"),
        uiMember<&W::m_pScrollHorseInfoAvatar1>("ScrollHorseInfoAvatar1"),
        uiMember<&W::m_pScrollHorseInfoBtn1>("ScrollHorseInfoBtn1"),
        uiMember<&W::m_pHorseNameLabel>("HorseNameLabel"),
        uiElement<&W::m_pHorseInfoLabel, 0>("HorseInfoLabel1"),
        uiElement<&W::m_pHorseInfoLabel, 1>("HorseInfoLabel2"),
        uiElement<&W::m_pHorseInfoLabel, 2>("HorseInfoLabel3"),
        uiMember<&W::m_pHorseInfoExpBackground>("HorseInfoExpBackground"),
        uiMember<&W::m_pHorseInfoLayer>("HorseInfoLayer"),
        uiMember<&W::m_pHorseAttributeCloseBtn>("HorseAttributeCloseBtn"),
        uiElement<&W::m_pHorseAttributeIcon, 0>("HorseAttributeIcon1"),
        uiElement<&W::m_pHorseAttributeIcon, 1>("HorseAttributeIcon2"),
        uiElement<&W::m_pHorseAttributeIcon, 2>("HorseAttributeIcon3"),
        uiElement<&W::m_pHorseAttributeIcon, 3>("HorseAttributeIcon4"),
        uiElement<&W::m_pHorseAttributeIcon, 4>("HorseAttributeIcon5"),
        uiElement<&W::m_pHorseAttributeIcon, 5>("HorseAttributeIcon6"),
        uiElement<&W::m_pHorseAttributeIcon, 6>("HorseAttributeIcon7"),
        uiElement<&W::m_pHorseAttributeIcon, 7>("HorseAttributeIcon8"),
        uiElement<&W::m_pHorseAttributeIcon, 8>("HorseAttributeIcon9"),
        uiElement<&W::m_pHorseAttributeIcon, 9>("HorseAttributeIcon10"),
        uiElement<&W::m_pHorseAttributeIcon, 10>("HorseAttributeIcon11"),
        uiElement<&W::m_pHorseAttributeIcon, 11>("HorseAttributeIcon12"),
        uiElement<&W::m_pHorseAttributeLabel, 0>("HorseAttributeLabel1"),
        uiElement<&W::m_pHorseAttributeLabel, 1>("HorseAttributeLabel2"),
        uiElement<&W::m_pHorseAttributeLabel, 2>("HorseAttributeLabel3"),
        uiElement<&W::m_pHorseAttributeLabel, 3>("HorseAttributeLabel4"),
        uiElement<&W::m_pHorseAttributeLabel, 4>("HorseAttributeLabel5"),
        uiElement<&W::m_pHorseAttributeLabel, 5>("HorseAttributeLabel6"),
        uiElement<&W::m_pHorseAttributeLabel, 6>("HorseAttributeLabel7"),
        uiMember<&W::m_pHorsePopup1>("HorsePopup1"),
        uiMember<&W::m_pHorsePopup2>("HorsePopup2"),
        uiMember<&W::m_pHorseStrength>("HorseStrength"),
        uiMember<&W::m_pHorseUnlockIcon>("HorseUnlockIcon"),
    };
    return rows;
}

const UILayoutButtons<UIHorse>& UIHorse::layoutButtons() {
    using W = UIHorse;
    // A new button needs its name in four places: the handler declaration in the class, a row
    // here, a forwarding line below and a handler of the same name in the controller.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, HorseCloseBtn),        UI_BUTTON(W, HorseInfoBtn1),
        UI_BUTTON(W, HorseInfoBtn2),        UI_BUTTON(W, HorseInfoBtn3),
        UI_BUTTON(W, HorseInfoDirectBtn1),  UI_BUTTON(W, HorseInfoDirectBtn2),
        UI_BUTTON(W, ScrollHorseInfoBtn1),  UI_BUTTON(W, HorseAttributeIcon1),
        UI_BUTTON(W, HorseAttributeIcon2),  UI_BUTTON(W, HorseAttributeIcon3),
        UI_BUTTON(W, HorseAttributeIcon4),  UI_BUTTON(W, HorseAttributeIcon5),
        UI_BUTTON(W, HorseAttributeIcon6),  UI_BUTTON(W, HorseAttributeIcon7),
        UI_BUTTON(W, HorseAttributeIcon8),  UI_BUTTON(W, HorseAttributeIcon9),
        UI_BUTTON(W, HorseAttributeIcon10), UI_BUTTON(W, HorseAttributeIcon11),
        UI_BUTTON(W, HorseAttributeIcon12),
    };
    return rows;
}

void UIHorse::setUIHorseLogic(UIHorseLogic* logic) {
    // Null leaves the present controller in place, so this method can't be used to detach one.
    if (!logic)
        return;
    // Stored before setUI, because setUI builds the popups and hands them the same controller
    // while this window must already be linked to it.
    m_pLogic = logic;
    logic->setUI(this);
}

// The forwarding macro pastes the name into both handler names, so a name the controller lacks
// stops the build instead of failing at run time. A click with no controller set is only logged.
HORSE_FORWARD_BUTTON(UIHorse, HorseCloseBtn)
HORSE_FORWARD_BUTTON(UIHorse, HorseInfoBtn1)
HORSE_FORWARD_BUTTON(UIHorse, HorseInfoBtn2)
HORSE_FORWARD_BUTTON(UIHorse, HorseInfoBtn3)
HORSE_FORWARD_BUTTON(UIHorse, HorseInfoDirectBtn1)
HORSE_FORWARD_BUTTON(UIHorse, HorseInfoDirectBtn2)
HORSE_FORWARD_BUTTON(UIHorse, ScrollHorseInfoBtn1)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon1)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon2)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon3)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon4)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon5)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon6)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon7)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon8)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon9)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon10)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon11)
HORSE_FORWARD_BUTTON(UIHorse, HorseAttributeIcon12)

const UILayoutMembers<UIScrollHorse1>& UIScrollHorse1::layoutMembers() {
    using W = UIScrollHorse1;
    // Avatars and nodes come in tens but buttons in fives, so an index valid for an avatar may be
    // too large for the button array. Names again count from 1: ScrollHorseNode10 is element 9.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_pScrollHorseInfoAvatar, 0>("ScrollHorseInfoAvatar1"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 1>("ScrollHorseInfoAvatar2"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 2>("ScrollHorseInfoAvatar3"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 3>("ScrollHorseInfoAvatar4"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 4>("ScrollHorseInfoAvatar5"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 5>("ScrollHorseInfoAvatar6"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 6>("ScrollHorseInfoAvatar7"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 7>("ScrollHorseInfoAvatar8"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 8>("ScrollHorseInfoAvatar9"),
        uiElement<&W::m_pScrollHorseInfoAvatar, 9>("ScrollHorseInfoAvatar10"),
        uiElement<&W::m_pScrollHorseNode, 0>("ScrollHorseNode1"),
        uiElement<&W::m_pScrollHorseNode, 1>("ScrollHorseNode2"),
        uiElement<&W::m_pScrollHorseNode, 2>("ScrollHorseNode3"),
        uiElement<&W::m_pScrollHorseNode, 3>("ScrollHorseNode4"),
        uiElement<&W::m_pScrollHorseNode, 4>("ScrollHorseNode5"),
        uiElement<&W::m_pScrollHorseNode, 5>("ScrollHorseNode6"),
        uiElement<&W::m_pScrollHorseNode, 6>("ScrollHorseNode7"),
        uiElement<&W::m_pScrollHorseNode, 7>("ScrollHorseNode8"),
        uiElement<&W::m_pScrollHorseNode, 8>("ScrollHorseNode9"),
        uiElement<&W::m_pScrollHorseNode, 9>("ScrollHorseNode10"),
        uiElement<&W::m_pScrollHorseInfoBtn, 0>("ScrollHorseInfoBtn1"),
        uiElement<&W::m_pScrollHorseInfoBtn, 1>("ScrollHorseInfoBtn2"),
        uiElement<&W::m_pScrollHorseInfoBtn, 2>("ScrollHorseInfoBtn3"),
        uiElement<&W::m_pScrollHorseInfoBtn, 3>("ScrollHorseInfoBtn4"),
        uiElement<&W::m_pScrollHorseInfoBtn, 4>("ScrollHorseInfoBtn5"),
    };
    return rows;
}

const UILayoutButtons<UIScrollHorse1>& UIScrollHorse1::layoutButtons() {
    using W = UIScrollHorse1;
    // The first name here also exists in the mount window, and both reach the same controller
    // handler.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, ScrollHorseInfoBtn1), UI_BUTTON(W, ScrollHorseInfoBtn2),
        UI_BUTTON(W, ScrollHorseInfoBtn3), UI_BUTTON(W, ScrollHorseInfoBtn4),
        UI_BUTTON(W, ScrollHorseInfoBtn5),
    };
    return rows;
}

void UIScrollHorse1::setLogic(UIHorseLogic* logic) {
    // The new controller is retained before the old one is released. If the same controller is set
    // again and this row holds its last reference, releasing first would destroy it before it
    // could be kept.
    if (logic)
        logic->retain();
    if (m_pLogic)
        m_pLogic->release();
    // Null is accepted here and leaves the row without a controller, so its buttons then only log.
    m_pLogic = logic;
}

UIScrollHorse1::~UIScrollHorse1() {
    // Gives back the reference taken in setLogic; a row that never had a controller has nothing to
    // release.
    if (m_pLogic)
        m_pLogic->release();
}

HORSE_FORWARD_BUTTON(UIScrollHorse1, ScrollHorseInfoBtn1)
HORSE_FORWARD_BUTTON(UIScrollHorse1, ScrollHorseInfoBtn2)
HORSE_FORWARD_BUTTON(UIScrollHorse1, ScrollHorseInfoBtn3)
HORSE_FORWARD_BUTTON(UIScrollHorse1, ScrollHorseInfoBtn4)
HORSE_FORWARD_BUTTON(UIScrollHorse1, ScrollHorseInfoBtn5)
