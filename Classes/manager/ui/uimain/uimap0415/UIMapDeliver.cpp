/*
 * Ties the paid line popup to its layout and keeps track of the highlighted line button. A press
 * on a line button goes to the controller's setLine; the highlight itself changes in selectLine,
 * which also writes the line to the map-transport record through selectMapLine.
 */
#include "manager/ui/uimain/uimap0415/UIMapDeliver.h"

UI_LAYOUT_CREATE(UIMapDeliver)

UIMapDeliver::~UIMapDeliver() = default;

const UILayoutMembers<UIMapDeliver>& UIMapDeliver::layoutMembers() {
    // Slots count from 0 but lines from 1, so MapDeliverLine3Btn belongs in m_arrLines[2]. Keep
    // this order: selectMapLine and getLineButton both index with line - 1.
    static const UILayoutMembers<UIMapDeliver> rows = {
        uiElement<&UIMapDeliver::m_arrLines, 0>("MapDeliverLine1Btn"),
        uiElement<&UIMapDeliver::m_arrLines, 1>("MapDeliverLine2Btn"),
        uiElement<&UIMapDeliver::m_arrLines, 2>("MapDeliverLine3Btn"),
        uiElement<&UIMapDeliver::m_arrLines, 3>("MapDeliverLine4Btn"),
        uiElement<&UIMapDeliver::m_arrLines, 4>("MapDeliverLine5Btn"),
        uiElement<&UIMapDeliver::m_arrLines, 5>("MapDeliverLine6Btn"),
        uiMember<&UIMapDeliver::m_pMapDeliverCountdown>("MapDeliverCountdown"),
        uiMember<&UIMapDeliver::m_pMapDeliverCost>("MapDeliverCost"),
        uiMember<&UIMapDeliver::m_pMapDeliverCloseBtn>("MapDeliverCloseBtn"),
        uiMember<&UIMapDeliver::m_pMapDeliverPayBtn>("MapDeliverPayBtn"),
        uiMember<&UIMapDeliver::m_pMapDeliverOnfootBtn>("MapDeliverOnfootBtn"),
    };
    return rows;
}

const UILayoutButtons<UIMapDeliver>& UIMapDeliver::layoutButtons() {
    // The template argument is the line number itself, 1 to 6, not the slot in m_arrLines.
    static const UILayoutButtons<UIMapDeliver> rows = {
        {"MapDeliverLine1Btn", &UIMapDeliver::onClickLine<1>},
        {"MapDeliverLine2Btn", &UIMapDeliver::onClickLine<2>},
        {"MapDeliverLine3Btn", &UIMapDeliver::onClickLine<3>},
        {"MapDeliverLine4Btn", &UIMapDeliver::onClickLine<4>},
        {"MapDeliverLine5Btn", &UIMapDeliver::onClickLine<5>},
        {"MapDeliverLine6Btn", &UIMapDeliver::onClickLine<6>},
        UI_BUTTON(UIMapDeliver, MapDeliverCloseBtn),
        UI_BUTTON(UIMapDeliver, MapDeliverPayBtn),
        UI_BUTTON(UIMapDeliver, MapDeliverOnfootBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIMapDeliver, MapDeliverCloseBtn)
UI_FORWARD_BUTTON(UIMapDeliver, MapDeliverPayBtn)
UI_FORWARD_BUTTON(UIMapDeliver, MapDeliverOnfootBtn)

void UIMapDeliver::selectLine(int line) {
    m_pSelected = selectMapLine(m_arrLines, line);
}
