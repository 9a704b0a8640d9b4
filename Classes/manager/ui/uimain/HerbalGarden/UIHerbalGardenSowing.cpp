/*
 * Ties the sowing window to its layout by two tables, one from layout node names to members and
 * one from button names to handlers. The names of the five seed rows sit in one array; addRows
 * expands it into member entries and layoutButtons loops over it for the buttons, so both tables
 * draw on the same strings. Each table is built on the first call and shared by every instance
 * afterwards. Clicks are passed on by the forwarding macros at the end.
 */
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenSowing.h"

#include <utility>

UI_LAYOUT_CREATE(UIHerbalGardenSowing)

namespace {

// One line per seed row, in column order: button, icon, name, mature time, wither time, count, row
// node. addRows picks columns by position, so a swapped pair would bind to the wrong member. The
// table needs at least kRows lines, because addRows indexes it from 0 to kRows - 1.
const char* const kRowNames[][7] = {
    {"HBSowingNode1Btn", "HBSowing01", "HBSowingName01", "HBSowingTime01_1", "HBSowingTime01_2",
     "HBSowingNode1NumLabel", "HBSowingNode1"},
    {"HBSowingNode2Btn", "HBSowing02", "HBSowingName02", "HBSowingTime02_1", "HBSowingTime02_2",
     "HBSowingNode2NumLabel", "HBSowingNode2"},
    {"HBSowingNode3Btn", "HBSowing03", "HBSowingName03", "HBSowingTime03_1", "HBSowingTime03_2",
     "HBSowingNode3NumLabel", "HBSowingNode3"},
    {"HBSowingNode4Btn", "HBSowing04", "HBSowingName04", "HBSowingTime04_1", "HBSowingTime04_2",
     "HBSowingNode4NumLabel", "HBSowingNode4"},
    {"HBSowingNode5Btn", "HBSowing05", "HBSowingName05", "HBSowingTime05_1", "HBSowingTime05_2",
     "HBSowingNode5NumLabel", "HBSowingNode5"},
};

} // namespace

// The fold over the comma operator runs once per index, left to right, so all seven entries of a
// row are added before the next row starts. With I = 1, "HBSowingNode2Btn" goes to m_arrBtn[1] and
// "HBSowingNode2" to m_arrNode[1]. The index is a template argument of uiElement, hence a pack and
// not a plain loop.
template <std::size_t... I>
void UIHerbalGardenSowing::addRows(UILayoutMembers<UIHerbalGardenSowing>& rows, std::index_sequence<I...>) {
    using W = UIHerbalGardenSowing;
    ((rows.push_back(uiElement<&W::m_arrBtn, I>(kRowNames[I][0])),
      rows.push_back(uiElement<&W::m_arrIcon, I>(kRowNames[I][1])),
      rows.push_back(uiElement<&W::m_arrName, I>(kRowNames[I][2])),
      rows.push_back(uiElement<&W::m_arrMature, I>(kRowNames[I][3])),
      rows.push_back(uiElement<&W::m_arrWither, I>(kRowNames[I][4])),
      rows.push_back(uiElement<&W::m_arrCount, I>(kRowNames[I][5])),
      rows.push_back(uiElement<&W::m_arrNode, I>(kRowNames[I][6]))),
     ...);
}

const UILayoutMembers<UIHerbalGardenSowing>& UIHerbalGardenSowing::layoutMembers() {
    using W = UIHerbalGardenSowing;
    static const UILayoutMembers<W> rows = [] {
        UILayoutMembers<W> list = {uiMember<&W::m_pHerbalGardenSowingCloseBtn>("HerbalGardenSowingCloseBtn")};
        addRows(list, std::make_index_sequence<kRows>());
        list.push_back(uiMember<&W::m_pHBSowingLeftarrow>("HBSowingLeftarrow"));
        list.push_back(uiMember<&W::m_pHBSowingRightarrow>("HBSowingRightarrow"));
        list.push_back(uiMember<&W::m_pHBSowingGotoShopBtn>("HBSowingGotoShopBtn"));
        list.push_back(uiMember<&W::m_pHBSowingGotoShopNode>("HBSowingGotoShopNode"));
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIHerbalGardenSowing>& UIHerbalGardenSowing::layoutButtons() {
    using W = UIHerbalGardenSowing;
    static const UILayoutButtons<W> rows = [] {
        UILayoutButtons<W> list = {UI_BUTTON(W, HerbalGardenSowingCloseBtn), UI_BUTTON(W, HBSowingLeftarrow),
                                   UI_BUTTON(W, HBSowingRightarrow), UI_BUTTON(W, HBSowingGotoShopBtn)};
        // Column 0 names the row's button. All five rows share one handler, which gives nine bound
        // buttons but only five handlers.
        for (const auto& row : kRowNames)
            list.push_back({row[0], &W::onClickButtonCallBack_HBSowingBtn});
        return list;
    }();
    return rows;
}

UI_FORWARD_BUTTON(UIHerbalGardenSowing, HerbalGardenSowingCloseBtn)
UI_FORWARD_BUTTON(UIHerbalGardenSowing, HBSowingBtn)
UI_FORWARD_BUTTON(UIHerbalGardenSowing, HBSowingLeftarrow)
UI_FORWARD_BUTTON(UIHerbalGardenSowing, HBSowingRightarrow)
UI_FORWARD_BUTTON(UIHerbalGardenSowing, HBSowingGotoShopBtn)
