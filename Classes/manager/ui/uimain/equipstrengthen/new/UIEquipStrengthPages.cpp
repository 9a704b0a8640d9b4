/*
 * Ties the forge's six page layers and the gem-list row to their layouts and to the controller.
 * For each class, one table pairs layout names with the members that hold those nodes, and a
 * second table lists the buttons whose presses the class takes. A press lands in a forwarder of
 * the same name, which hands the sender and event on unchanged to UIEquipStrengthNewLogic. The
 * views decide nothing here: the requests, toggles and locks belong to the controller. Its pointer
 * therefore has to be set on a view before the view's buttons do anything.
 */
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthPages.h"

// These are the same seven classes that define the two tables and the forwarders below: six pages,
// plus the row used in the gem lists. A further layout class in this pattern needs an entry here
// as well as its own tables.
UI_LAYOUT_CREATE(UIEquipStrengthLayer1New)
UI_LAYOUT_CREATE(UIEquipStrengthLayer2New)
UI_LAYOUT_CREATE(UIEquipStrengthLayer3New)
UI_LAYOUT_CREATE(UIEquipStrengthLayer4New)
UI_LAYOUT_CREATE(UIEquipStrengthLayer5New)
UI_LAYOUT_CREATE(UIEquipStrengthLayer6New)
UI_LAYOUT_CREATE(UIEquipStrengthLayer5NewScroll)

// A page's press goes to the controller's handler of the same name.
#define FORGE_PAGE_BUTTON(Window, Name)                                                                      \
    void Window::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {             \
        if (m_pEquipStrengthNewLogic)                                                                        \
            m_pEquipStrengthNewLogic->onClickButtonCallBack_##Name(sender, event);                           \
    }

const UILayoutMembers<UIEquipStrengthLayer1New>& UIEquipStrengthLayer1New::layoutMembers() {
    using W = UIEquipStrengthLayer1New;
    // The compiler checks only half of each pair. A misspelt member fails to build, while a
    // misspelt string builds and simply names a different node. Renaming a node in the layout
    // therefore means changing its string here by hand.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL1Icon1>("ESL1Icon1"),
        uiMember<&W::m_pESL1Level>("ESL1Level"),
        uiMember<&W::m_pESL1MaxLevel>("ESL1MaxLevel"),
        uiMember<&W::m_pESL1ShenTong>("ESL1ShenTong"),
        uiMember<&W::m_pESL1ShenTongUp>("ESL1ShenTongUp"),
        uiMember<&W::m_pESL1Icon2>("ESL1Icon2"),
        uiMember<&W::m_pESL1Item1Num>("ESL1Item1Num"),
        uiMember<&W::m_pESL1Btn2>("ESL1Btn2"),
        uiMember<&W::m_pESL1Icon3>("ESL1Icon3"),
        uiMember<&W::m_pESL1Btn3>("ESL1Btn3"),
        uiMember<&W::m_pESL1Btn4>("ESL1Btn4"),
        uiMember<&W::m_pESL1Btn1>("ESL1Btn1"),
        uiMember<&W::m_pESL1Copper>("ESL1Copper"),
        uiMember<&W::m_pESL1Odds>("ESL1Odds"),
    };
    // The table is a function-local static, built on the first call and shared by all instances of
    // the class. The returned reference stays valid after the call, and the rows hold member
    // pointers, not nodes of one particular page.
    return rows;
}

// Separate from the member table because holding a button and taking its presses are independent.
// A button the code must reach later needs a member row, one that is pressed needs a row here, and
// the four of this page need both.
const UILayoutButtons<UIEquipStrengthLayer1New>& UIEquipStrengthLayer1New::layoutButtons() {
    using W = UIEquipStrengthLayer1New;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL1Btn1), UI_BUTTON(W, ESL1Btn2),
                                            UI_BUTTON(W, ESL1Btn3), UI_BUTTON(W, ESL1Btn4)};
    return rows;
}

// Each line expands to a complete function definition, so no semicolon follows. The name is pasted
// into both the page's method and the controller's, so a button without a matching controller
// handler does not compile. With no controller set, the press is silently dropped.
FORGE_PAGE_BUTTON(UIEquipStrengthLayer1New, ESL1Btn1)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer1New, ESL1Btn2)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer1New, ESL1Btn3)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer1New, ESL1Btn4)

const UILayoutMembers<UIEquipStrengthLayer2New>& UIEquipStrengthLayer2New::layoutMembers() {
    using W = UIEquipStrengthLayer2New;
    // Array elements count from 0 and label names from 1, so element i holds
    // ESL2AttributeLabel(i+1): element 7 is label 8. The index is a template argument and must be
    // a compile-time constant, which is why the eight rows are written out and not filled in a
    // loop.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL2Icon1>("ESL2Icon1"),
        uiElement<&W::m_arrAttributeLabels, 0>("ESL2AttributeLabel1"),
        uiElement<&W::m_arrAttributeLabels, 1>("ESL2AttributeLabel2"),
        uiElement<&W::m_arrAttributeLabels, 2>("ESL2AttributeLabel3"),
        uiElement<&W::m_arrAttributeLabels, 3>("ESL2AttributeLabel4"),
        uiElement<&W::m_arrAttributeLabels, 4>("ESL2AttributeLabel5"),
        uiElement<&W::m_arrAttributeLabels, 5>("ESL2AttributeLabel6"),
        uiElement<&W::m_arrAttributeLabels, 6>("ESL2AttributeLabel7"),
        uiElement<&W::m_arrAttributeLabels, 7>("ESL2AttributeLabel8"),
        uiMember<&W::m_pESL2Icon2>("ESL2Icon2"),
        uiMember<&W::m_pESL2Label1>("ESL2Label1"),
        uiMember<&W::m_pESL2Btn2>("ESL2Btn2"),
        uiMember<&W::m_pESL2Label2>("ESL2Label2"),
        uiMember<&W::m_pESL2Label3>("ESL2Label3"),
        uiMember<&W::m_pESL2Btn1>("ESL2Btn1"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer2New>& UIEquipStrengthLayer2New::layoutButtons() {
    using W = UIEquipStrengthLayer2New;
    // The order here differs from the member table, where Btn2 precedes Btn1. That does no harm,
    // as each row carries its own name and neither table refers to a position in the other.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL2Btn1), UI_BUTTON(W, ESL2Btn2)};
    return rows;
}

FORGE_PAGE_BUTTON(UIEquipStrengthLayer2New, ESL2Btn1)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer2New, ESL2Btn2)

const UILayoutMembers<UIEquipStrengthLayer3New>& UIEquipStrengthLayer3New::layoutMembers() {
    using W = UIEquipStrengthLayer3New;
    // Four attribute lines with five nodes each, where the same index in all five arrays means the
    // same line. Line i takes lock button 4+i, name label 2i+1 and value label 2i+2, with the "b"
    // labels of those two numbers as companion and third. For i = 2 that gives ESL3Btn6, labels 5
    // and 6, then 5b and 6b. Shifting one row would show one line's text beside another line's
    // lock.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL3Icon1>("ESL3Icon1"),
        uiElement<&W::m_arrLocks, 0>("ESL3Btn4"),
        uiElement<&W::m_arrNames, 0>("ESL3AttributeLabel1"),
        uiElement<&W::m_arrValues, 0>("ESL3AttributeLabel2"),
        uiElement<&W::m_arrCompanions, 0>("ESL3AttributeLabel1b"),
        uiElement<&W::m_arrThirds, 0>("ESL3AttributeLabel2b"),
        uiElement<&W::m_arrLocks, 1>("ESL3Btn5"),
        uiElement<&W::m_arrNames, 1>("ESL3AttributeLabel3"),
        uiElement<&W::m_arrValues, 1>("ESL3AttributeLabel4"),
        uiElement<&W::m_arrCompanions, 1>("ESL3AttributeLabel3b"),
        uiElement<&W::m_arrThirds, 1>("ESL3AttributeLabel4b"),
        uiElement<&W::m_arrLocks, 2>("ESL3Btn6"),
        uiElement<&W::m_arrNames, 2>("ESL3AttributeLabel5"),
        uiElement<&W::m_arrValues, 2>("ESL3AttributeLabel6"),
        uiElement<&W::m_arrCompanions, 2>("ESL3AttributeLabel5b"),
        uiElement<&W::m_arrThirds, 2>("ESL3AttributeLabel6b"),
        uiElement<&W::m_arrLocks, 3>("ESL3Btn7"),
        uiElement<&W::m_arrNames, 3>("ESL3AttributeLabel7"),
        uiElement<&W::m_arrValues, 3>("ESL3AttributeLabel8"),
        uiElement<&W::m_arrCompanions, 3>("ESL3AttributeLabel7b"),
        uiElement<&W::m_arrThirds, 3>("ESL3AttributeLabel8b"),
        uiMember<&W::m_pESL3Icon2>("ESL3Icon2"),
        uiMember<&W::m_pESL3Label1>("ESL3Label1"),
        uiMember<&W::m_pESL3Btn2>("ESL3Btn2"),
        uiMember<&W::m_pESL3Label2>("ESL3Label2"),
        uiMember<&W::m_pESL3Label3>("ESL3Label3"),
        uiMember<&W::m_pESL3Btn3>("ESL3Btn3"),
    };
    // The four lines match the controller's m_arrLocks, which also has four entries and starts
    // with every one at 2, meaning no line. A change in the number of lines has to reach both.
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer3New>& UIEquipStrengthLayer3New::layoutButtons() {
    using W = UIEquipStrengthLayer3New;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL3Btn2), UI_BUTTON(W, ESL3Btn3),
                                            UI_BUTTON(W, ESL3Btn4), UI_BUTTON(W, ESL3Btn5),
                                            UI_BUTTON(W, ESL3Btn6), UI_BUTTON(W, ESL3Btn7)};
    return rows;
}

// Each lock has its own handler, so the controller can tell the line from which method was called
// and does not need to inspect the sender.
FORGE_PAGE_BUTTON(UIEquipStrengthLayer3New, ESL3Btn2)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer3New, ESL3Btn3)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer3New, ESL3Btn4)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer3New, ESL3Btn5)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer3New, ESL3Btn6)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer3New, ESL3Btn7)

const UILayoutMembers<UIEquipStrengthLayer4New>& UIEquipStrengthLayer4New::layoutMembers() {
    using W = UIEquipStrengthLayer4New;
    // Numbers follow the layout's names, not a running count: the buttons are 1, 2, 3, 5, 6 and 7,
    // with no ESL4Btn4. Closing that gap in the code alone would break the match with the names.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL4Icon1>("ESL4Icon1"),   uiMember<&W::m_pESL4Level>("ESL4Level"),
        uiMember<&W::m_pESL4Icon2>("ESL4Icon2"),   uiMember<&W::m_pESL4Label1>("ESL4Label1"),
        uiMember<&W::m_pESL4Icon3>("ESL4Icon3"),   uiMember<&W::m_pESL4Btn6>("ESL4Btn6"),
        uiMember<&W::m_pESL4Icon4>("ESL4Icon4"),   uiMember<&W::m_pESL4Btn7>("ESL4Btn7"),
        uiMember<&W::m_pESL4Label2>("ESL4Label2"), uiMember<&W::m_pESL4Label3>("ESL4Label3"),
        uiMember<&W::m_pESL4Btn5>("ESL4Btn5"),     uiMember<&W::m_pESL4Btn1>("ESL4Btn1"),
        uiMember<&W::m_pESL4Btn2>("ESL4Btn2"),     uiMember<&W::m_pESL4Btn3>("ESL4Btn3"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer4New>& UIEquipStrengthLayer4New::layoutButtons() {
    using W = UIEquipStrengthLayer4New;
    // The same six buttons as in the member table, so each can be both pressed and reached through
    // its member.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL4Btn1), UI_BUTTON(W, ESL4Btn2),
                                            UI_BUTTON(W, ESL4Btn3), UI_BUTTON(W, ESL4Btn5),
                                            UI_BUTTON(W, ESL4Btn6), UI_BUTTON(W, ESL4Btn7)};
    return rows;
}

FORGE_PAGE_BUTTON(UIEquipStrengthLayer4New, ESL4Btn1)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer4New, ESL4Btn2)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer4New, ESL4Btn3)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer4New, ESL4Btn5)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer4New, ESL4Btn6)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer4New, ESL4Btn7)

const UILayoutMembers<UIEquipStrengthLayer5New>& UIEquipStrengthLayer5New::layoutMembers() {
    using W = UIEquipStrengthLayer5New;
    // The first string and its member are spelt ELS5, unlike the ESL5 of the other rows; the
    // string is a lookup name, so tidying it here alone would change which node is asked for.
    // Below it, each of five gem slots has six nodes, and slot i uses the names ending in i+1:
    // slot 3 holds ESL5GemIcon4 to ESL5GemNode4.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pELS5Icon1>("ELS5Icon1"),
        uiElement<&W::m_arrGemIcons, 0>("ESL5GemIcon1"),
        uiElement<&W::m_arrGemNames, 0>("ESL5GemName1"),
        uiElement<&W::m_arrGemAttributes, 0>("ESL5GemAttribute1"),
        uiElement<&W::m_arrGemValues, 0>("ESL5GemAttributeNum1"),
        uiElement<&W::m_arrGemFlags, 0>("ESL5GemFlag1"),
        uiElement<&W::m_arrGemNodes, 0>("ESL5GemNode1"),
        uiElement<&W::m_arrGemIcons, 1>("ESL5GemIcon2"),
        uiElement<&W::m_arrGemNames, 1>("ESL5GemName2"),
        uiElement<&W::m_arrGemAttributes, 1>("ESL5GemAttribute2"),
        uiElement<&W::m_arrGemValues, 1>("ESL5GemAttributeNum2"),
        uiElement<&W::m_arrGemFlags, 1>("ESL5GemFlag2"),
        uiElement<&W::m_arrGemNodes, 1>("ESL5GemNode2"),
        uiElement<&W::m_arrGemIcons, 2>("ESL5GemIcon3"),
        uiElement<&W::m_arrGemNames, 2>("ESL5GemName3"),
        uiElement<&W::m_arrGemAttributes, 2>("ESL5GemAttribute3"),
        uiElement<&W::m_arrGemValues, 2>("ESL5GemAttributeNum3"),
        uiElement<&W::m_arrGemFlags, 2>("ESL5GemFlag3"),
        uiElement<&W::m_arrGemNodes, 2>("ESL5GemNode3"),
        uiElement<&W::m_arrGemIcons, 3>("ESL5GemIcon4"),
        uiElement<&W::m_arrGemNames, 3>("ESL5GemName4"),
        uiElement<&W::m_arrGemAttributes, 3>("ESL5GemAttribute4"),
        uiElement<&W::m_arrGemValues, 3>("ESL5GemAttributeNum4"),
        uiElement<&W::m_arrGemFlags, 3>("ESL5GemFlag4"),
        uiElement<&W::m_arrGemNodes, 3>("ESL5GemNode4"),
        uiElement<&W::m_arrGemIcons, 4>("ESL5GemIcon5"),
        uiElement<&W::m_arrGemNames, 4>("ESL5GemName5"),
        uiElement<&W::m_arrGemAttributes, 4>("ESL5GemAttribute5"),
        uiElement<&W::m_arrGemValues, 4>("ESL5GemAttributeNum5"),
        uiElement<&W::m_arrGemFlags, 4>("ESL5GemFlag5"),
        uiElement<&W::m_arrGemNodes, 4>("ESL5GemNode5"),
        uiMember<&W::m_pESL5ScrollView>("ESL5ScrollView"),
        uiMember<&W::m_pESL5DownFlag>("ESL5DownFlag"),
        uiElement<&W::m_arrTakeOut, 0>("ESL5GemAttributeBtn1"),
        uiElement<&W::m_arrTakeOut, 1>("ESL5GemAttributeBtn2"),
        uiElement<&W::m_arrTakeOut, 2>("ESL5GemAttributeBtn3"),
        uiElement<&W::m_arrTakeOut, 3>("ESL5GemAttributeBtn4"),
        uiElement<&W::m_arrTakeOut, 4>("ESL5GemAttributeBtn5"),
    };
    // The five slots equal the size of gems in EquipStrengthPageState. A sixth would need that
    // array, the page's arrays, the rows above, a take-out button and its handler extended
    // together.
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer5New>& UIEquipStrengthLayer5New::layoutButtons() {
    using W = UIEquipStrengthLayer5New;
    // The take-out buttons are also held in m_arrTakeOut, button n at element n-1. ESL5BuyGemBtn
    // appears only here: it is pressed, but this page keeps no member for it.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, ESL5GemAttributeBtn1), UI_BUTTON(W, ESL5GemAttributeBtn2),
        UI_BUTTON(W, ESL5GemAttributeBtn3), UI_BUTTON(W, ESL5GemAttributeBtn4),
        UI_BUTTON(W, ESL5GemAttributeBtn5), UI_BUTTON(W, ESL5BuyGemBtn)};
    return rows;
}

FORGE_PAGE_BUTTON(UIEquipStrengthLayer5New, ESL5GemAttributeBtn1)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer5New, ESL5GemAttributeBtn2)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer5New, ESL5GemAttributeBtn3)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer5New, ESL5GemAttributeBtn4)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer5New, ESL5GemAttributeBtn5)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer5New, ESL5BuyGemBtn)

const UILayoutMembers<UIEquipStrengthLayer6New>& UIEquipStrengthLayer6New::layoutMembers() {
    using W = UIEquipStrengthLayer6New;
    // The result icons continue the icon numbering, so element i of m_arrResults is ESL6Icon(i+3),
    // from Icon3 to Icon5. Icons 1 and 2 are single members, each with a gem name beside it. Three
    // results also match the three goods and count pairs that the controller's gemSynthesis takes.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL6Icon1>("ESL6Icon1"),     uiMember<&W::m_pESL6GemName1>("ESL6GemName1"),
        uiMember<&W::m_pESL6Icon2>("ESL6Icon2"),     uiMember<&W::m_pESL6GemName2>("ESL6GemName2"),
        uiElement<&W::m_arrResults, 0>("ESL6Icon3"), uiElement<&W::m_arrResults, 1>("ESL6Icon4"),
        uiElement<&W::m_arrResults, 2>("ESL6Icon5"), uiMember<&W::m_pESL6Btn1>("ESL6Btn1"),
        uiMember<&W::m_pESL6Label1>("ESL6Label1"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer6New>& UIEquipStrengthLayer6New::layoutButtons() {
    using W = UIEquipStrengthLayer6New;
    // ESL6BuyGemBtn is taken for presses without being held as a member, as on the inlay page, but
    // under its own name and with its own controller handler.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL6Btn1), UI_BUTTON(W, ESL6BuyGemBtn)};
    return rows;
}

FORGE_PAGE_BUTTON(UIEquipStrengthLayer6New, ESL6Btn1)
FORGE_PAGE_BUTTON(UIEquipStrengthLayer6New, ESL6BuyGemBtn)

const UILayoutMembers<UIEquipStrengthLayer5NewScroll>& UIEquipStrengthLayer5NewScroll::layoutMembers() {
    using W = UIEquipStrengthLayer5NewScroll;
    // These names are the same for every row of a gem list, since each row is its own instance of
    // the layout. The last string is the full class name plus Select, while its member is just
    // m_pSelect.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL5ScrollGemBtn>("ESL5ScrollGemBtn"),
        uiMember<&W::m_pESL5ScrollGemIcon>("ESL5ScrollGemIcon"),
        uiMember<&W::m_pESL5ScrollGemName>("ESL5ScrollGemName"),
        uiMember<&W::m_pESL5ScrollGemAttribute>("ESL5ScrollGemAttribute"),
        uiMember<&W::m_pESL5ScrollGemAttributeNum>("ESL5ScrollGemAttributeNum"),
        uiMember<&W::m_pSelect>("UIEquipStrengthLayer5NewScrollSelect"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer5NewScroll>& UIEquipStrengthLayer5NewScroll::layoutButtons() {
    using W = UIEquipStrengthLayer5NewScroll;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL5ScrollGemBtn)};
    return rows;
}

// All rows share this one handler, so unlike the numbered slot buttons its name does not say which
// gem was pressed. The sender must be passed on untouched for the controller to tell rows apart,
// and each row created needs the controller set on it.
FORGE_PAGE_BUTTON(UIEquipStrengthLayer5NewScroll, ESL5ScrollGemBtn)
