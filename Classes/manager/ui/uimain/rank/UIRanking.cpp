/*
 * Binds the four ranking windows to their layouts and passes their button presses on to the shared
 * controller. Each class supplies two static tables, one pairing fields with layout names and one
 * pairing buttons with handlers, and the forwarding macros then define the handlers. The details
 * popup draws its cell rows from the shared RANK_CELLS list, so that fields, button rows and
 * forwards cover the same cells in the same order. The one piece of work at run time is a list
 * row's destructor, which lets go of its nodes before it clears sprite frames.
 */
#include "manager/ui/uimain/rank/UIRanking.h"

#include "common/custom/assets/CustomAssetManager.h"
#include "manager/ui/uimain/rank/RankCells.h"
#include "manager/ui/uimain/rank/UIRankLogic.h"

UI_LAYOUT_CREATE(UIRanking)
UI_LAYOUT_CREATE(UIScrollRankingLeft)
UI_LAYOUT_CREATE(UIScrollRankingList)
UI_LAYOUT_CREATE(UIRankingTips)

const UILayoutMembers<UIRanking>& UIRanking::layoutMembers() {
    // Built on the first call and then shared by every UIRanking, so a row may hold a member
    // pointer and a name but nothing that belongs to one window.
    static const UILayoutMembers<UIRanking> rows = {
        uiMember<&UIRanking::m_pUIRkclose>("UIRkclose"),
        uiMember<&UIRanking::m_pUIScrollViewRankingLeft>("UIScrollViewRankingLeft"),
        uiMember<&UIRanking::m_pUIRankingLayer01>("UIRankingLayer01"),
        uiMember<&UIRanking::m_pUIRkuparrow>("UIRkuparrow"),
        uiMember<&UIRanking::m_pUIRkDownarrow>("UIRkDownarrow"),
        uiMember<&UIRanking::m_pUIRankingLLTxt01>("UIRankingLLTxt01"),
        uiMember<&UIRanking::m_pUIRankingLLTxt02>("UIRankingLLTxt02"),
        uiMember<&UIRanking::m_pUIRankingLLTxt03>("UIRankingLLTxt03"),
        uiMember<&UIRanking::m_pUIScrollViewRankingValue>("UIScrollViewRankingValue"),
        uiMember<&UIRanking::m_pRankingTipsLabel>("RankingTipsLabel"),
        uiMember<&UIRanking::m_pUIRankingNum01>("UIRankingNum01"),
    };
    return rows;
}

// A button takes three matching pieces: UI_BUTTON_HANDLER in the header, a row here and a
// UI_FORWARD_BUTTON below. The name must be the same in all three.
const UILayoutButtons<UIRanking>& UIRanking::layoutButtons() {
    static const UILayoutButtons<UIRanking> rows = {UI_BUTTON(UIRanking, UIRkclose),
                                                    UI_BUTTON(UIRanking, UIRkuparrow),
                                                    UI_BUTTON(UIRanking, UIRkDownarrow)};
    return rows;
}

// Forwarding calls into the controller and so needs its full type, hence the include of
// UIRankLogic.h; the header gets by with a declaration.
UI_FORWARD_BUTTON(UIRanking, UIRkclose)
UI_FORWARD_BUTTON(UIRanking, UIRkuparrow)
UI_FORWARD_BUTTON(UIRanking, UIRkDownarrow)

const UILayoutMembers<UIScrollRankingLeft>& UIScrollRankingLeft::layoutMembers() {
    // Element index and button number part after the fourth tab: "UISRLBtn06" is element 4 and
    // "UISRLBtn08" is element 5, so subtracting one from the number doesn't give the index.
    static const UILayoutMembers<UIScrollRankingLeft> rows = {
        uiElement<&UIScrollRankingLeft::m_pTabs, 0>("UISRLBtn01"),
        uiElement<&UIScrollRankingLeft::m_pTabs, 1>("UISRLBtn02"),
        uiElement<&UIScrollRankingLeft::m_pTabs, 2>("UISRLBtn03"),
        uiElement<&UIScrollRankingLeft::m_pTabs, 3>("UISRLBtn04"),
        uiElement<&UIScrollRankingLeft::m_pTabs, 4>("UISRLBtn06"),
        uiElement<&UIScrollRankingLeft::m_pTabs, 5>("UISRLBtn08"),
        uiElement<&UIScrollRankingLeft::m_pTabs, 6>("UISRLBtn09"),
        uiElement<&UIScrollRankingLeft::m_pTabs, 7>("UISRLBtn10"),
    };
    return rows;
}

const UILayoutButtons<UIScrollRankingLeft>& UIScrollRankingLeft::layoutButtons() {
    // The tabs don't share a handler: each has its own row here and its own forward below, in the
    // order of m_pTabs.
    static const UILayoutButtons<UIScrollRankingLeft> rows = {
        UI_BUTTON(UIScrollRankingLeft, UISRLBtn01), UI_BUTTON(UIScrollRankingLeft, UISRLBtn02),
        UI_BUTTON(UIScrollRankingLeft, UISRLBtn03), UI_BUTTON(UIScrollRankingLeft, UISRLBtn04),
        UI_BUTTON(UIScrollRankingLeft, UISRLBtn06), UI_BUTTON(UIScrollRankingLeft, UISRLBtn08),
        UI_BUTTON(UIScrollRankingLeft, UISRLBtn09), UI_BUTTON(UIScrollRankingLeft, UISRLBtn10),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIScrollRankingLeft, UISRLBtn01)
UI_FORWARD_BUTTON(UIScrollRankingLeft, UISRLBtn02)
UI_FORWARD_BUTTON(UIScrollRankingLeft, UISRLBtn03)
UI_FORWARD_BUTTON(UIScrollRankingLeft, UISRLBtn04)
UI_FORWARD_BUTTON(UIScrollRankingLeft, UISRLBtn06)
UI_FORWARD_BUTTON(UIScrollRankingLeft, UISRLBtn08)
UI_FORWARD_BUTTON(UIScrollRankingLeft, UISRLBtn09)
UI_FORWARD_BUTTON(UIScrollRankingLeft, UISRLBtn10)

const UILayoutMembers<UIScrollRankingList>& UIScrollRankingList::layoutMembers() {
    // The medals go into one array counted from 0, so the picture for place n is element n - 1:
    // "UIScrollRankingListPic02" is element 1.
    static const UILayoutMembers<UIScrollRankingList> rows = {
        uiMember<&UIScrollRankingList::m_ponClickRankItem>("onClickRankItem"),
        uiMember<&UIScrollRankingList::m_pUISRLtxt01>("UISRLtxt01"),
        uiMember<&UIScrollRankingList::m_pUISRLtxt02>("UISRLtxt02"),
        uiMember<&UIScrollRankingList::m_pUISRLtxt03>("UISRLtxt03"),
        uiElement<&UIScrollRankingList::m_pMedals, 0>("UIScrollRankingListPic01"),
        uiElement<&UIScrollRankingList::m_pMedals, 1>("UIScrollRankingListPic02"),
        uiElement<&UIScrollRankingList::m_pMedals, 2>("UIScrollRankingListPic03"),
    };
    return rows;
}

const UILayoutButtons<UIScrollRankingList>& UIScrollRankingList::layoutButtons() {
    static const UILayoutButtons<UIScrollRankingList> rows = {
        UI_BUTTON(UIScrollRankingList, onClickRankItem)};
    return rows;
}

UI_FORWARD_BUTTON(UIScrollRankingList, onClickRankItem)

UIScrollRankingList::~UIScrollRankingList() {
    // The nodes go first, so that the sheet's frames they showed are unused.
    m_ponClickRankItem = nullptr;
    // Members are destroyed only after this body has ended, which would be too late for the call
    // at its end, so the references are dropped by hand.
    m_pUISRLtxt01 = nullptr;
    m_pUISRLtxt02 = nullptr;
    m_pUISRLtxt03 = nullptr;
    // Taken by reference, since clearing a copy would leave the array's own reference in place.
    for (auto& medal : m_pMedals)
        medal = nullptr;
    CustomAssetManager::sharedAssetManager()->removeUnusedSpriteFramesFromFile(kButtonSheet);
}

const UILayoutMembers<UIRankingTips>& UIRankingTips::layoutMembers() {
// Gives two rows for each cell, the button and then the icon, both at index I. Index 0 fills
// m_pCellButtons[0] and m_pCellIcons[0] under the names in kRankCells[0]; Name isn't used here.
// The closing comma lets the expansions follow one another inside the braces.
#define RANK_CELL_MEMBERS(Name, I)                                                                           \
    uiElement<&UIRankingTips::m_pCellButtons, I>(kRankCells[I].button),                                      \
        uiElement<&UIRankingTips::m_pCellIcons, I>(kRankCells[I].icon),
    // The digit names count from 0, so here the suffix is the index: "RkUIAttributeMiddle_stz_z7"
    // is element 7, the last of kDigits.
    static const UILayoutMembers<UIRankingTips> rows = {
        uiMember<&UIRankingTips::m_pPlayerAttributeName>("PlayerAttributeName"),
        uiMember<&UIRankingTips::m_pUIRankingTipsclose>("UIRankingTipsclose"),
        uiMember<&UIRankingTips::m_pUIRkMiddle_renwu>("UIRkMiddle_renwu"),
        uiMember<&UIRankingTips::m_pRkUIAttributeMiddle_stz>("RkUIAttributeMiddle_stz"),
        uiElement<&UIRankingTips::m_pDigits, 0>("RkUIAttributeMiddle_stz_z0"),
        uiElement<&UIRankingTips::m_pDigits, 1>("RkUIAttributeMiddle_stz_z1"),
        uiElement<&UIRankingTips::m_pDigits, 2>("RkUIAttributeMiddle_stz_z2"),
        uiElement<&UIRankingTips::m_pDigits, 3>("RkUIAttributeMiddle_stz_z3"),
        uiElement<&UIRankingTips::m_pDigits, 4>("RkUIAttributeMiddle_stz_z4"),
        uiElement<&UIRankingTips::m_pDigits, 5>("RkUIAttributeMiddle_stz_z5"),
        uiElement<&UIRankingTips::m_pDigits, 6>("RkUIAttributeMiddle_stz_z6"),
        uiElement<&UIRankingTips::m_pDigits, 7>("RkUIAttributeMiddle_stz_z7"),
        uiMember<&UIRankingTips::m_pUIRankingTipsName>("UIRankingTipsName"),
        RANK_CELLS(RANK_CELL_MEMBERS)};
#undef RANK_CELL_MEMBERS
    return rows;
}

// The cells and RkUIAttributeMiddle_stz state their selector text separately from the handler's
// name, because the two differ. That text has to stay exactly as it is, down to the semicolon at
// its end.
const UILayoutButtons<UIRankingTips>& UIRankingTips::layoutButtons() {
#define RANK_CELL_BUTTON(Name, I) UI_BUTTON_SELECTOR(UIRankingTips, Name, kRankCells[I].selector),
    static const UILayoutButtons<UIRankingTips> rows = {
        UI_BUTTON(UIRankingTips, UIRankingTipsclose),
        UI_BUTTON_SELECTOR(UIRankingTips, RkUIAttributeMiddle_stz, "onClickUIAttributeMiddle_stz;"),
        RANK_CELLS(RANK_CELL_BUTTON)};
#undef RANK_CELL_BUTTON
    return rows;
}

// The cell forwards come from the same list as the rows above, so a cell added to RANK_CELLS gets
// its forward here but still needs a UI_BUTTON_HANDLER in the header.
UI_FORWARD_BUTTON(UIRankingTips, UIRankingTipsclose)
UI_FORWARD_BUTTON(UIRankingTips, RkUIAttributeMiddle_stz)
#define RANK_CELL_FORWARD(Name, I) UI_FORWARD_BUTTON(UIRankingTips, Name)
RANK_CELLS(RANK_CELL_FORWARD)
#undef RANK_CELL_FORWARD
