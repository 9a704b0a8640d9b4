/*
 * Ties the garden layout's nodes and buttons to the window's fields and handlers and passes
 * presses on to the controller. Two tables, built on first use, pair node names with fields and
 * button names with handlers; the rows of the plots are generated from name patterns rather than
 * written out. initLogic creates the controller with this window, so the controller can reach the
 * bound nodes through the getters. The handlers made by HB_FORWARD_TO do nothing while there is no
 * controller.
 */
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"

#include <cstdio>
#include <deque>
#include <string>
#include <utility>

UI_LAYOUT_CREATE(UIHerbalGarden)

namespace {

// Row names are made once from their pattern and live with the tables.
const char* plotName(const char* pattern, std::size_t plot) {
    // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
    // stay valid. A vector would move the strings and leave those pointers dangling. Each call
    // adds a string, even for a name made before, so call this only while a table is being built.
    static std::deque<std::string> names;
    char buffer[32];
    // "HBFunctionBtn%02d1" with plot 3 gives "HBFunctionBtn031": two digits of plot, then the
    // function's own digit. The longest name has 16 characters; snprintf would cut one longer than
    // 31.
    std::snprintf(buffer, sizeof buffer, pattern, static_cast<int>(plot));
    names.emplace_back(buffer);
    return names.back().c_str();
}

using Window = UIHerbalGarden;
using Button = UILayoutButton<Window>;

// One plot button family: the name pattern of its nodes and their one handler.
struct ButtonFamily {
    // Must hold exactly one integer conversion, because plotName passes it the plot number and
    // nothing else.
    const char* pattern;
    void (Window::*handler)(engine::Ref*, engine::ControlEvent);
};

} // namespace

// Adds the 13 rows of one plot. The index is a template argument because uiElement takes the array
// and the element at compile time, so a plain loop could not supply it.
template <std::size_t I> void UIHerbalGarden::addPlot(UILayoutMembers<UIHerbalGarden>& rows) {
    // Arrays count from 0 and layout names from 1: I = 0 binds element 0 to "HBLand01", I = 11
    // binds element 11 to "HBLand12".
    constexpr std::size_t plot = I + 1;
    rows.push_back(uiElement<&Window::m_arrUnusedLand, I>(plotName("HBUnusedLand%02d", plot)));
    rows.push_back(uiElement<&Window::m_arrLand, I>(plotName("HBLand%02d", plot)));
    rows.push_back(uiElement<&Window::m_arrNoUse, I>(plotName("HBNoUse%02d", plot)));
    rows.push_back(uiElement<&Window::m_arrChongzi, I>(plotName("HBChongzi%02d", plot)));
    rows.push_back(uiElement<&Window::m_arrZacao, I>(plotName("HBZacao%02d", plot)));
    rows.push_back(uiElement<&Window::m_arrFunction1, I>(plotName("HBFunctionBtn%02d1", plot)));
    rows.push_back(uiElement<&Window::m_arrFunction2, I>(plotName("HBFunctionBtn%02d2", plot)));
    rows.push_back(uiElement<&Window::m_arrFunction3, I>(plotName("HBFunctionBtn%02d3", plot)));
    rows.push_back(uiElement<&Window::m_arrFunction4, I>(plotName("HBFunctionBtn%02d4", plot)));
    rows.push_back(uiElement<&Window::m_arrFunction5, I>(plotName("HBFunctionBtn%02d5", plot)));
    rows.push_back(uiElement<&Window::m_arrFunction6, I>(plotName("HBFunctionBtn%02d6", plot)));
    // This pattern has no zero padding: plot 3 is "HBplant3", not "HBplant03".
    rows.push_back(uiElement<&Window::m_arrPlant, I>(plotName("HBplant%d", plot)));
    rows.push_back(uiElement<&Window::m_arrNode, I>(plotName("HBNode%02d", plot)));
}

// The fold over the comma operator runs addPlot for each index from left to right, so the rows
// come out in plot order.
template <std::size_t... I>
void UIHerbalGarden::addPlots(UILayoutMembers<UIHerbalGarden>& rows, std::index_sequence<I...>) {
    (addPlot<I>(rows), ...);
}

const UILayoutMembers<UIHerbalGarden>& UIHerbalGarden::layoutMembers() {
    static const UILayoutMembers<UIHerbalGarden> rows = [] {
        UILayoutMembers<UIHerbalGarden> list = {
            uiMember<&Window::m_pHBMainCloseBtn>("HBMainCloseBtn"),
            uiMember<&Window::m_pHBAlchemyBtn>("HBAlchemyBtn"),
            uiMember<&Window::m_pHBShopBtn>("HBShopBtn"),
            uiMember<&Window::m_pHBFriendBtn>("HBFriendBtn"),
            uiMember<&Window::m_pHBhomeBtn>("HBhomeBtn"),
            uiMember<&Window::m_pHBExplanation>("HBExplanation"),
            uiMember<&Window::m_pHBAllSowingBtn>("HBAllSowingBtn"),
            uiMember<&Window::m_pHBAllReclamationBtn>("HBAllReclamationBtn"),
            uiMember<&Window::m_pHBAllGainBtn>("HBAllGainBtn"),
            uiMember<&Window::m_pHBNode>("HBNode"),
        };
        // Adds 12 times 13, that is 156 rows. The sequence comes from kPlots, which also sizes the
        // arrays, so no index can run past their end.
        addPlots(list, std::make_index_sequence<kPlots>());
        list.push_back(uiMember<&Window::m_pHerbalGardenPlayerNameX>("HerbalGardenPlayerNameX"));
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIHerbalGarden>& UIHerbalGarden::layoutButtons() {
    static const UILayoutButtons<UIHerbalGarden> rows = [] {
        UILayoutButtons<UIHerbalGarden> list = {
            UI_BUTTON(Window, HBMainCloseBtn),
            UI_BUTTON(Window, HBAlchemyBtn),
            UI_BUTTON(Window, HBShopBtn),
            UI_BUTTON(Window, HBFriendBtn),
            // The layout names the home button's selector after another name.
            UI_BUTTON_SELECTOR(Window, HBhomeBtn, "onClickHBBackhomeBtn:"),
            UI_BUTTON(Window, HBExplanation),
            UI_BUTTON(Window, HBAllSowingBtn),
            UI_BUTTON(Window, HBAllReclamationBtn),
            UI_BUTTON(Window, HBAllGainBtn),
        };
        // A family listed here needs matching names in the layout for every plot. The digit at the
        // end of a function button's pattern picks the handler, and HB_FORWARD_TO below decides
        // which operation that handler runs.
        const ButtonFamily families[] = {
            {"HBUnusedLand%02d", &Window::onClickButtonCallBack_HBUnusedLand},
            {"HBLand%02d", &Window::onClickButtonCallBack_HBLand},
            {"HBNoUse%02d", &Window::onClickButtonCallBack_HBNoUse},
            {"HBFunctionBtn%02d1", &Window::onClickButtonCallBack_HBFunctionBtn1},
            {"HBFunctionBtn%02d2", &Window::onClickButtonCallBack_HBFunctionBtn2},
            {"HBFunctionBtn%02d3", &Window::onClickButtonCallBack_HBFunctionBtn3},
            {"HBFunctionBtn%02d4", &Window::onClickButtonCallBack_HBFunctionBtn4},
            {"HBFunctionBtn%02d5", &Window::onClickButtonCallBack_HBFunctionBtn5},
            {"HBFunctionBtn%02d6", &Window::onClickButtonCallBack_HBFunctionBtn6},
        };
        // Counts from 1 because the number goes straight into the name. Nine families for twelve
        // plots give 108 rows, after the nine single buttons above.
        for (std::size_t plot = 1; plot <= kPlots; ++plot)
            for (const ButtonFamily& family : families)
                list.push_back(Button{plotName(family.pattern, plot), family.handler});
        return list;
    }();
    return rows;
}

// Maps a function to its button array, in the order of the digits in the button names: Dig is 1,
// KillPests is 6. KillPests leaves the switch for the last return, so a value outside the enum
// also gets the sixth array.
const UIHerbalGarden::Plots<CCSpriteButton>& UIHerbalGarden::getFunctions(Function function) const {
    switch (function) {
    case Dig:
        return m_arrFunction1;
    case Sow:
        return m_arrFunction2;
    case Fertilise:
        return m_arrFunction3;
    case Harvest:
        return m_arrFunction4;
    case Weed:
        return m_arrFunction5;
    case KillPests:
        break;
    }
    return m_arrFunction6;
}

void UIHerbalGarden::initLogic() {
    // A second call must not replace the controller already held.
    if (m_pLogic)
        return;
    // When creation gives null, nothing is held and a later call tries again.
    if (HerbalGardenLogic* logic = HerbalGardenLogic::createWithUI(this))
        holdLogic(logic);
}

// These names are the same in the window and the controller. The seven plot families whose
// operations are named differently go through HB_FORWARD_TO below; HBNoUse, for one, runs
// HBExtension.
UI_FORWARD_BUTTON(UIHerbalGarden, HBMainCloseBtn)
UI_FORWARD_BUTTON(UIHerbalGarden, HBAlchemyBtn)
UI_FORWARD_BUTTON(UIHerbalGarden, HBShopBtn)
UI_FORWARD_BUTTON(UIHerbalGarden, HBFriendBtn)
UI_FORWARD_BUTTON(UIHerbalGarden, HBhomeBtn)
UI_FORWARD_BUTTON(UIHerbalGarden, HBExplanation)
UI_FORWARD_BUTTON(UIHerbalGarden, HBAllSowingBtn)
UI_FORWARD_BUTTON(UIHerbalGarden, HBAllReclamationBtn)
UI_FORWARD_BUTTON(UIHerbalGarden, HBAllGainBtn)
UI_FORWARD_BUTTON(UIHerbalGarden, HBUnusedLand)
UI_FORWARD_BUTTON(UIHerbalGarden, HBLand)

// A window handler that runs a controller operation of another name.
#define HB_FORWARD_TO(Name, Operation)                                                                       \
    void UIHerbalGarden::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {     \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Operation(sender, event);                                      \
    }
HB_FORWARD_TO(HBNoUse, HBExtension)
HB_FORWARD_TO(HBFunctionBtn1, HBFunctionBtn_shovel)
HB_FORWARD_TO(HBFunctionBtn2, HBFunctionBtn_planting)
HB_FORWARD_TO(HBFunctionBtn3, HBFunctionBtn_fertilizer)
HB_FORWARD_TO(HBFunctionBtn4, HBFunctionBtn_harvest)
HB_FORWARD_TO(HBFunctionBtn5, HBFunctionBtn_killchao)
HB_FORWARD_TO(HBFunctionBtn6, HBFunctionBtn_killchongzi)
#undef HB_FORWARD_TO
