/*
 * Ties the nodes of the strengthening window to its fields and sends its clicks to the mount
 * controller. The node rows are kept in three tables, one shared and one per page, which
 * layoutMembers joins into one list on its first call. The three tables are built during static
 * initialisation, so layoutMembers must not be called from another file's static initialiser,
 * where they may not exist yet. The buttons of both pages stand in a single table, and each has a
 * forward line at the end.
 */
#include "manager/ui/uimain/horse/UIHorseStrength.h"

#include <vector>

#include "manager/ui/uimain/horse/HorseWindowButtons.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"

UI_LAYOUT_CREATE(UIHorseStrength)

namespace {

using W = UIHorseStrength;
// Takes the name alone, as W is fixed here: HorseStrengthTime gives the field m_pHorseStrengthTime
// and the node name "HorseStrengthTime". It is undefined again after the last table.
#define HORSE_MEMBER(Name) uiMember<&W::m_p##Name>(#Name)

// Nodes that belong to neither page: the close button, the name label and the two tab buttons.
const UILayoutMembers<W> kSharedRows = {
    HORSE_MEMBER(HorseStrengthCloseBtn),
    HORSE_MEMBER(HorseStrengthName),
    HORSE_MEMBER(HorseStrengthBtn1),
    HORSE_MEMBER(HorseStrengthBtn2),
};

// The label nodes count from 1 and the array from 0, so "HorseStrengthLabel1" fills element 0 and
// "HorseStrengthLabel7" element 6, the last of seven. A further label needs a larger array in the
// header as well as a row here.
const UILayoutMembers<W> kAdvanceRows = {
    HORSE_MEMBER(HorseStrengthLayer),
    HORSE_MEMBER(HorseStrengthHorseName),
    HORSE_MEMBER(HorseStrengthHorseAvatar),
    uiElement<&W::m_pHorseStrengthLabel, 0>("HorseStrengthLabel1"),
    uiElement<&W::m_pHorseStrengthLabel, 1>("HorseStrengthLabel2"),
    uiElement<&W::m_pHorseStrengthLabel, 2>("HorseStrengthLabel3"),
    uiElement<&W::m_pHorseStrengthLabel, 3>("HorseStrengthLabel4"),
    uiElement<&W::m_pHorseStrengthLabel, 4>("HorseStrengthLabel5"),
    uiElement<&W::m_pHorseStrengthLabel, 5>("HorseStrengthLabel6"),
    uiElement<&W::m_pHorseStrengthLabel, 6>("HorseStrengthLabel7"),
    HORSE_MEMBER(HorseStrengthItem1Label),
    HORSE_MEMBER(HorseStrengthItem1Icon),
    HORSE_MEMBER(HorseStrengthItem1Num),
    HORSE_MEMBER(HorseStrengthXHNum01),
    HORSE_MEMBER(HorseStrengthItem1Btn),
    HORSE_MEMBER(HorseStrengthItem2Label),
    HORSE_MEMBER(HorseStrengthItem2Icon),
    HORSE_MEMBER(HorseStrengthItem2Num),
    HORSE_MEMBER(HorseStrengthItem2Btn),
    HORSE_MEMBER(HorseStrengthTime),
    HORSE_MEMBER(HorseStrengthOdds),
    HORSE_MEMBER(HorseStrengthLuckBackground),
    HORSE_MEMBER(HorseStrengthLuckBar),
    HORSE_MEMBER(HorseStrengthLuckNum),
    HORSE_MEMBER(HorseStrengthCheckBtn1),
    HORSE_MEMBER(HorseStrengthCheckBtn2),
    HORSE_MEMBER(HorseStrengthConfirmBtn1),
    HORSE_MEMBER(HorseStrengthConfirmBtn2),
    HORSE_MEMBER(HorseStrengthStopBtn),
};

// HorseStrengthXHNum02 belongs to this page in spite of its prefix; its counterpart 01 is in the
// advance rows. HorseLeveltem1Icon is spelled the same in the field, and the node name comes from
// the same token, so respelling it would look for a different node.
const UILayoutMembers<W> kLevelRows = {
    HORSE_MEMBER(HorseLevelLayer),
    HORSE_MEMBER(HorseLevelHorseName),
    HORSE_MEMBER(HorseLevelHorseAvatar),
    uiElement<&W::m_pHorseLevelLabel, 0>("HorseLevelLabel1"),
    uiElement<&W::m_pHorseLevelLabel, 1>("HorseLevelLabel2"),
    uiElement<&W::m_pHorseLevelLabel, 2>("HorseLevelLabel3"),
    uiElement<&W::m_pHorseLevelLabel, 3>("HorseLevelLabel4"),
    HORSE_MEMBER(HorseLevelWord),
    HORSE_MEMBER(HorseLevelItem1Label),
    HORSE_MEMBER(HorseLeveltem1Icon),
    HORSE_MEMBER(HorseLevelItem1Num),
    HORSE_MEMBER(HorseStrengthXHNum02),
    HORSE_MEMBER(HorseLevelItem1Btn),
    HORSE_MEMBER(HorseLevelOdds),
    HORSE_MEMBER(HorseLevelLuckBackground),
    HORSE_MEMBER(HorseLevelLuckBar),
    HORSE_MEMBER(HorseLevelLuckNum),
    HORSE_MEMBER(HorseLevelTime),
    HORSE_MEMBER(HorseLevelCheckBtn1),
    HORSE_MEMBER(HorseLevelConfirmBtn1),
    HORSE_MEMBER(HorseLevelConfirmBtn2),
    HORSE_MEMBER(HorseLevelStopBtn),
};

#undef HORSE_MEMBER

} // namespace

const UILayoutMembers<UIHorseStrength>& UIHorseStrength::layoutMembers() {
    // The lambda runs once, on the first call, so the joining is not repeated for later windows.
    // It yields 4 shared, 29 advance and 22 level rows, 55 in all.
    static const UILayoutMembers<W> rows = [] {
        // The source tables are const, so the rows are gathered in a copy.
        UILayoutMembers<W> all = kSharedRows;
        all.insert(all.end(), kAdvanceRows.begin(), kAdvanceRows.end());
        all.insert(all.end(), kLevelRows.begin(), kLevelRows.end());
        return all;
    }();
    return rows;
}

const UILayoutButtons<UIHorseStrength>& UIHorseStrength::layoutButtons() {
    // Fifteen buttons, each of which also has a member row above. For HorseStrengthItem2Btn the
    // selector text alone is unusual: its handler follows the common pattern,
    // onClickButtonCallBack_HorseStrengthItem2Btn.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, HorseStrengthCloseBtn),
        UI_BUTTON(W, HorseStrengthBtn1),
        UI_BUTTON(W, HorseStrengthBtn2),
        UI_BUTTON(W, HorseStrengthItem1Btn),
        // The layout spells this selector so.
        UI_BUTTON_SELECTOR(W, HorseStrengthItem2Btn, "onCilckHorseStrengthItem2Btn:"),
        UI_BUTTON(W, HorseStrengthCheckBtn1),
        UI_BUTTON(W, HorseStrengthCheckBtn2),
        UI_BUTTON(W, HorseStrengthConfirmBtn1),
        UI_BUTTON(W, HorseStrengthConfirmBtn2),
        UI_BUTTON(W, HorseLevelItem1Btn),
        UI_BUTTON(W, HorseLevelCheckBtn1),
        UI_BUTTON(W, HorseLevelConfirmBtn1),
        UI_BUTTON(W, HorseLevelConfirmBtn2),
        UI_BUTTON(W, HorseLevelStopBtn),
        UI_BUTTON(W, HorseStrengthStopBtn),
    };
    return rows;
}

// These lines define the handlers that the header declares; a handler listed in the button table
// but not defined here would fail to link.
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthCloseBtn)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthBtn1)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthBtn2)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthItem1Btn)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthItem2Btn)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthCheckBtn1)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthCheckBtn2)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthConfirmBtn1)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseStrengthConfirmBtn2)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseLevelItem1Btn)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseLevelCheckBtn1)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseLevelConfirmBtn1)
HORSE_FORWARD_BUTTON(UIHorseStrength, HorseLevelConfirmBtn2)
// The stop buttons forward without a log line.
UI_FORWARD_BUTTON(UIHorseStrength, HorseLevelStopBtn)
UI_FORWARD_BUTTON(UIHorseStrength, HorseStrengthStopBtn)
