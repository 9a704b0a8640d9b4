/*
 * Binds the chat insert panel and its three page templates to the names used in their layouts.
 * Each class gives one table pairing layout names with fields and one listing button names, so a
 * renamed layout node has to be renamed here too. Once the tables have filled the fields,
 * onNodeLoaded finishes two of the classes: the panel hides its bag dots, and a bag page copies
 * its slot fields into the list that getSlot reads. The panel passes its presses on to the chat
 * logic, while the emote template's buttons have empty handlers.
 */
#include "manager/ui/uimain/uichat/UIChatInsert.h"

#include "manager/ui/uimain/uichat/UIChatLogic.h"

UI_LAYOUT_CREATE(UIChatInsert)
UI_LAYOUT_CREATE(UIScrollChatInsert01)
UI_LAYOUT_CREATE(UIScrollChatInsert02)
UI_LAYOUT_CREATE(UIScrollChatInsert03)

// --- UIChatInsert ---

const UILayoutMembers<UIChatInsert>& UIChatInsert::layoutMembers() {
    using W = UIChatInsert;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The tabs run against their numbers: left_02 is the bag tab and left_01 the
    // emote tab. A dot's index is one below its layout number: UIChatInsertL2btn7 lands in element
    // 6, which getBagDotTemplate(7) returns. The names ending in 11 are the markers, not further
    // dots.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pCloseButton>("UIChatInsertclose"),
        uiMember<&W::m_pBagTab>("UIChatInsert_left_02"),
        uiMember<&W::m_pEmoteTab>("UIChatInsert_left_01"),
        uiMember<&W::m_pTabFrame>("UIChatInsert_left"),
        uiMember<&W::m_pEmoteView>("UIScrollChatInsert01"),
        uiElement<&W::m_arrEmoteDots, 0>("UIChatInsertbtn1"),
        uiElement<&W::m_arrEmoteDots, 1>("UIChatInsertbtn2"),
        uiMember<&W::m_pEmoteMarker>("UIChatInsertbtn11"),
        uiMember<&W::m_pEmoteLayer>("UICILayer01"),
        uiMember<&W::m_pBagView>("UIScrollChatInsert02"),
        uiElement<&W::m_arrBagDots, 0>("UIChatInsertL2btn1"),
        uiElement<&W::m_arrBagDots, 1>("UIChatInsertL2btn2"),
        uiElement<&W::m_arrBagDots, 2>("UIChatInsertL2btn3"),
        uiElement<&W::m_arrBagDots, 3>("UIChatInsertL2btn4"),
        uiElement<&W::m_arrBagDots, 4>("UIChatInsertL2btn5"),
        uiElement<&W::m_arrBagDots, 5>("UIChatInsertL2btn6"),
        uiElement<&W::m_arrBagDots, 6>("UIChatInsertL2btn7"),
        uiMember<&W::m_pBagMarker>("UIChatInsertL2btn11"),
        uiMember<&W::m_pBagLayer>("UICILayer02"),
    };
    return rows;
}

const UILayoutButtons<UIChatInsert>& UIChatInsert::layoutButtons() {
    using W = UIChatInsert;
    // A name listed here needs a matching UI_BUTTON_HANDLER in the class and a body below.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIChatInsertclose),
        UI_BUTTON(W, UIChatInsert_left_01),
        UI_BUTTON(W, UIChatInsert_left_02),
    };
    return rows;
}

// Works on fields bound from layoutMembers, so it has to run after the binding. The emote dots and
// both markers keep the visibility the layout gave them.
void UIChatInsert::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // Taken by reference to spare a retain and release per dot; the null test lets a layout
    // without some of the dots load.
    for (const engine::RefPtr<engine::Sprite>& dot : m_arrBagDots)
        if (dot)
            dot->setVisible(false);
}

// The panel does no work of its own on a press, so setUIChatLogic has to be called before the
// player can touch it.
UI_FORWARD_BUTTON(UIChatInsert, UIChatInsertclose)
UI_FORWARD_BUTTON(UIChatInsert, UIChatInsert_left_01)
UI_FORWARD_BUTTON(UIChatInsert, UIChatInsert_left_02)

// --- UIScrollChatInsert01 ---

const UILayoutMembers<UIScrollChatInsert01>& UIScrollChatInsert01::layoutMembers() {
    using W = UIScrollChatInsert01;
    // The rows may stand in any order, since each names its own field. The grid is measured from
    // these nodes: the gap from bg1 to bg2 gives the column step and the one from bg1 to bg6 the
    // row step.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pBtn1>("UIScrollChatInsert01Btn1"),
        uiMember<&W::m_pBtn6>("UIScrollChatInsert01Btn6"),
        uiMember<&W::m_pBtn2>("UIScrollChatInsert01Btn2"),
        uiMember<&W::m_pBg1>("UIScrollChatInsert01bg1"),
        uiMember<&W::m_pBg6>("UIScrollChatInsert01bg6"),
        uiMember<&W::m_pBg2>("UIScrollChatInsert01bg2"),
        uiMember<&W::m_pNode1Custom>("UIScrollChatInsert01Node1Custom"),
        uiMember<&W::m_pNode1>("UIScrollChatInsert01Node1"),
    };
    return rows;
}

const UILayoutButtons<UIScrollChatInsert01>& UIScrollChatInsert01::layoutButtons() {
    using W = UIScrollChatInsert01;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIScrollChatInsert01Btn1),
        UI_BUTTON(W, UIScrollChatInsert01Btn6),
        UI_BUTTON(W, UIScrollChatInsert01Btn2),
    };
    return rows;
}

// The three empty bodies must stay, because layoutButtons refers to these handlers by name.
void UIScrollChatInsert01::onClickButtonCallBack_UIScrollChatInsert01Btn1(engine::Ref*,
                                                                          engine::ControlEvent) {}
void UIScrollChatInsert01::onClickButtonCallBack_UIScrollChatInsert01Btn6(engine::Ref*,
                                                                          engine::ControlEvent) {}
void UIScrollChatInsert01::onClickButtonCallBack_UIScrollChatInsert01Btn2(engine::Ref*,
                                                                          engine::ControlEvent) {}

// --- UIScrollChatInsert02 ---

const UILayoutMembers<UIScrollChatInsert02>& UIScrollChatInsert02::layoutMembers() {
    using W = UIScrollChatInsert02;
    // The layout numbers its slots 01 to 09, then 010 to 020.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrItems, 0>("UISC02Item01"),   uiElement<&W::m_arrItems, 1>("UISC02Item02"),
        uiElement<&W::m_arrItems, 2>("UISC02Item03"),   uiElement<&W::m_arrItems, 3>("UISC02Item04"),
        uiElement<&W::m_arrItems, 4>("UISC02Item05"),   uiElement<&W::m_arrItems, 5>("UISC02Item06"),
        uiElement<&W::m_arrItems, 6>("UISC02Item07"),   uiElement<&W::m_arrItems, 7>("UISC02Item08"),
        uiElement<&W::m_arrItems, 8>("UISC02Item09"),   uiElement<&W::m_arrItems, 9>("UISC02Item010"),
        uiElement<&W::m_arrItems, 10>("UISC02Item011"), uiElement<&W::m_arrItems, 11>("UISC02Item012"),
        uiElement<&W::m_arrItems, 12>("UISC02Item013"), uiElement<&W::m_arrItems, 13>("UISC02Item014"),
        uiElement<&W::m_arrItems, 14>("UISC02Item015"), uiElement<&W::m_arrItems, 15>("UISC02Item016"),
        uiElement<&W::m_arrItems, 16>("UISC02Item017"), uiElement<&W::m_arrItems, 17>("UISC02Item018"),
        uiElement<&W::m_arrItems, 18>("UISC02Item019"), uiElement<&W::m_arrItems, 19>("UISC02Item020"),
    };
    return rows;
}

// An empty table: the page itself takes no presses, its slots being controls of their own type.
const UILayoutButtons<UIScrollChatInsert02>& UIScrollChatInsert02::layoutButtons() {
    static const UILayoutButtons<UIScrollChatInsert02> rows;
    return rows;
}

// The list is cleared first, so a second load would give twenty entries again and not forty.
void UIScrollChatInsert02::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    m_vecSlots.clear();
    // A slot missing from the layout goes in as null instead of being skipped, which keeps cell i
    // at index i. The list holds plain pointers; m_arrItems keeps the slots alive.
    for (const engine::RefPtr<UIItemActionClick>& item : m_arrItems)
        m_vecSlots.push_back(item.get());
}

// Before the layout has loaded the list is empty and any index gives null. Afterwards 19 is the
// last valid index and 20 gives null, but a valid index can also give null where the layout had no
// such slot, so callers have to test the result.
UIItemActionClick* UIScrollChatInsert02::getSlot(std::size_t i) const {
    return i < m_vecSlots.size() ? m_vecSlots[i] : nullptr;
}

// --- UIScrollChatInsert03 ---

const UILayoutMembers<UIScrollChatInsert03>& UIScrollChatInsert03::layoutMembers() {
    // The bound node is itself a whole bag page, so the field has the page's type and its slots
    // are reached through getFirstPage.
    static const UILayoutMembers<UIScrollChatInsert03> rows = {
        uiMember<&UIScrollChatInsert03::m_pFirstPage>("UISC03ccb02")};
    return rows;
}

const UILayoutButtons<UIScrollChatInsert03>& UIScrollChatInsert03::layoutButtons() {
    static const UILayoutButtons<UIScrollChatInsert03> rows;
    return rows;
}
