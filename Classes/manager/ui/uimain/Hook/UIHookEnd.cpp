/*
 * Binds the end report and its two scroll cells to their layouts and answers the report's buttons.
 * Filling and showing the report is left to UIHookLogic, which initLogic creates with this window
 * as its view. One button opens the temporary bag and hides the report without a claim; the other
 * three share closeAndClaim, which sends the claim packet.
 */
#include "manager/ui/uimain/Hook/UIHookEnd.h"

#include "Packets/PK/CGHookGetReward2.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "manager/ui/uimain/Hook/UIHookLogic.h"

UI_LAYOUT_CREATE(UIScrollHookEnd)
UI_LAYOUT_CREATE(UIScrollHookEnd02)
UI_LAYOUT_CREATE(UIHookEnd)

const UILayoutMembers<UIScrollHookEnd>& UIScrollHookEnd::layoutMembers() {
    static const UILayoutMembers<UIScrollHookEnd> rows = {
        uiMember<&UIScrollHookEnd::m_pScrollHookEnd01txt>("ScrollHookEnd01txt")};
    return rows;
}

const UILayoutButtons<UIScrollHookEnd>& UIScrollHookEnd::layoutButtons() {
    // An empty table: the cell has no buttons, but the layout code still expects the function.
    static const UILayoutButtons<UIScrollHookEnd> rows;
    return rows;
}

const UILayoutMembers<UIScrollHookEnd02>& UIScrollHookEnd02::layoutMembers() {
    static const UILayoutMembers<UIScrollHookEnd02> rows = {
        uiMember<&UIScrollHookEnd02::m_pScrollHookEnd02txt>("ScrollHookEnd02txt")};
    return rows;
}

const UILayoutButtons<UIScrollHookEnd02>& UIScrollHookEnd02::layoutButtons() {
    static const UILayoutButtons<UIScrollHookEnd02> rows;
    return rows;
}

// The header only forward-declares UIHookLogic, so the destructor is defined here, where the full
// type is known.
UIHookEnd::~UIHookEnd() = default;

const UILayoutMembers<UIHookEnd>& UIHookEnd::layoutMembers() {
    using W = UIHookEnd;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIHookEndTimeTxt01>("UIHookEndTimeTxt01"),
        uiMember<&W::m_pUIHookEndTimeTxt02>("UIHookEndTimeTxt02"),
        uiMember<&W::m_pUIHookEndTimeTxt03>("UIHookEndTimeTxt03"),
        uiMember<&W::m_pUIHookEndBg01>("UIHookEndBg01"),
        uiMember<&W::m_pUIScrollHookEnd01>("UIScrollHookEnd01"),
        uiMember<&W::m_pUIHookEndBtn01>("UIHookEndBtn01"),
        uiMember<&W::m_pUIHookEndLayer01>("UIHookEndLayer01"),
        uiMember<&W::m_pUIHookEndBg02>("UIHookEndBg02"),
        uiMember<&W::m_pUIScrollHookEnd02>("UIScrollHookEnd02"),
        uiMember<&W::m_pUIHookEndLayer02>("UIHookEndLayer02"),
        uiMember<&W::m_pUIHookEndCloseBtn>("UIHookEndCloseBtn"),
        uiMember<&W::m_pUIHookEndBtn03>("UIHookEndBtn03"),
        uiMember<&W::m_pUIHookEndBtn02>("UIHookEndBtn02"),
    };
    return rows;
}

const UILayoutButtons<UIHookEnd>& UIHookEnd::layoutButtons() {
    using W = UIHookEnd;
    // The close button is listed with an explicit selector, "onClickHorseCloseBtn:", because that
    // text does not follow from the button's name as it does for the other three.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIHookEndBtn01), UI_BUTTON(W, UIHookEndBtn02), UI_BUTTON(W, UIHookEndBtn03),
        UI_BUTTON_SELECTOR(W, UIHookEndCloseBtn, "onClickHorseCloseBtn:")};
    return rows;
}

void UIHookEnd::initLogic() {
    // The test makes repeated calls harmless. A second logic would load another start window and
    // register for the same events again, so each start or end message would be handled twice.
    if (!m_pLogic)
        holdLogic(UIHookLogic::createLogic(this));
}

void UIHookEnd::onClickButtonCallBack_UIHookEndBtn01(engine::Ref*, engine::ControlEvent) {
    // The event is raised before hiding, and no claim is sent on this path, so the run's report
    // stays unclaimed by this button.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TEMPPACKAGE_OPEN);
    setIsClickAndVisible(false, true);
}

void UIHookEnd::closeAndClaim() {
    // Only the hiding depends on the logic. The packet carries no fields set here, so it goes out
    // the same way whichever of the three buttons was pressed.
    if (m_pLogic)
        setIsClickAndVisible(false, true);
    Packets::CGHookGetReward2 packet;
    SocketOutputStream::SendPacket(&packet);
}

void UIHookEnd::onClickButtonCallBack_UIHookEndBtn02(engine::Ref*, engine::ControlEvent) {
    closeAndClaim();
}

void UIHookEnd::onClickButtonCallBack_UIHookEndBtn03(engine::Ref*, engine::ControlEvent) {
    closeAndClaim();
}

void UIHookEnd::onClickButtonCallBack_UIHookEndCloseBtn(engine::Ref*, engine::ControlEvent) {
    closeAndClaim();
}
