/*
 * Describes the friends list window to the layout loader through two static tables, one tying
 * layout names to member widgets and one tying button names to callbacks. Both tables draw the
 * names of the repeated rows from kRowNames, so a row's widgets and its button stay in step.
 * Button presses then go on to the garden controller in m_pLogic.
 */
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenFriend.h"

#include <utility>

UI_LAYOUT_CREATE(UIHerbalGardenFriend)

namespace {

// One line per friend row. The column order is a contract with addRows, which reads each column by
// number: button, four markers, head, level, name, node. Column 0 is also read by layoutButtons.
// Swapping two columns would bind a name to the wrong member array.
const char* const kRowNames[][9] = {
    {"HBFriendNode1Btn", "HBFriend1_01", "HBFriend1_02", "HBFriend1_03", "HBFriend1_04", "HBFriend1",
     "HBFriend1LvNum", "HBFriendName1", "HBFriendNode1"},
    {"HBFriendNode2Btn", "HBFriend2_01", "HBFriend2_02", "HBFriend2_03", "HBFriend2_04", "HBFriend2",
     "HBFriend2LvNum", "HBFriendName2", "HBFriendNode2"},
    {"HBFriendNode3Btn", "HBFriend3_01", "HBFriend3_02", "HBFriend3_03", "HBFriend3_04", "HBFriend3",
     "HBFriend3LvNum", "HBFriendName3", "HBFriendNode3"},
    {"HBFriendNode4Btn", "HBFriend4_01", "HBFriend4_02", "HBFriend4_03", "HBFriend4_04", "HBFriend4",
     "HBFriend4LvNum", "HBFriendName4", "HBFriendNode4"},
    {"HBFriendNode5Btn", "HBFriend5_01", "HBFriend5_02", "HBFriend5_03", "HBFriend5_04", "HBFriend5",
     "HBFriend5LvNum", "HBFriendName5", "HBFriendNode5"},
};

} // namespace

template <std::size_t... I>
void UIHerbalGardenFriend::addRows(UILayoutMembers<UIHerbalGardenFriend>& rows, std::index_sequence<I...>) {
    using W = UIHerbalGardenFriend;
    ((rows.push_back(uiElement<&W::m_arrBtn, I>(kRowNames[I][0])),
      rows.push_back(uiElement<&W::m_arrMark1, I>(kRowNames[I][1])),
      rows.push_back(uiElement<&W::m_arrMark2, I>(kRowNames[I][2])),
      rows.push_back(uiElement<&W::m_arrMark3, I>(kRowNames[I][3])),
      rows.push_back(uiElement<&W::m_arrMark4, I>(kRowNames[I][4])),
      rows.push_back(uiElement<&W::m_arrHead, I>(kRowNames[I][5])),
      rows.push_back(uiElement<&W::m_arrLevel, I>(kRowNames[I][6])),
      rows.push_back(uiElement<&W::m_arrName, I>(kRowNames[I][7])),
      rows.push_back(uiElement<&W::m_arrNode, I>(kRowNames[I][8]))),
     ...);
}

const UILayoutMembers<UIHerbalGardenFriend>& UIHerbalGardenFriend::layoutMembers() {
    using W = UIHerbalGardenFriend;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const UILayoutMembers<W> rows = [] {
        UILayoutMembers<W> list = {uiMember<&W::m_pHBFriendBtn1>("HBFriendBtn1")};
        addRows(list, std::make_index_sequence<kRows>());
        list.push_back(uiMember<&W::m_pHBFriendLeftarrow>("HBFriendLeftarrow"));
        list.push_back(uiMember<&W::m_pHBFriendRightarrow>("HBFriendRightarrow"));
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIHerbalGardenFriend>& UIHerbalGardenFriend::layoutButtons() {
    using W = UIHerbalGardenFriend;
    static const UILayoutButtons<W> rows = [] {
        UILayoutButtons<W> list = {
            UI_BUTTON(W, HBFriendBtn1),
            UI_BUTTON_SELECTOR(W, HBFriendCloseBtn, "onClickHerbalGardenFriendCloseBtn:"),
            UI_BUTTON(W, HBFriendLeftarrow), UI_BUTTON(W, HBFriendRightarrow)};
        // All five row buttons share one callback, so the row has to be told from the sender.
        for (const auto& row : kRowNames)
            list.push_back({row[0], &W::onClickButtonCallBack_HBFriendLookUp});
        return list;
    }();
    return rows;
}

UI_FORWARD_BUTTON(UIHerbalGardenFriend, HBFriendBtn1)
UI_FORWARD_BUTTON(UIHerbalGardenFriend, HBFriendLookUp)
UI_FORWARD_BUTTON(UIHerbalGardenFriend, HBFriendLeftarrow)
UI_FORWARD_BUTTON(UIHerbalGardenFriend, HBFriendRightarrow)

void UIHerbalGardenFriend::onClickButtonCallBack_HBFriendCloseBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event) {
    // A press before a controller has been set does nothing.
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_HBFriendBtn1(sender, event);
}
