/*
 * Lets the player pick one of three opening times and sends the choice when it is confirmed.
 * Opening the window requests the current time, and a content event sets the time type and
 * highlights its button. The chosen type lives in the logic, not in the view; hiding resets it, so
 * it must be sent before the window is hidden.
 */
#include "manager/ui/uimain/faction/UIFactionMijingSetTime.h"

#include "data/faction/FactionPacket.h"

UI_LAYOUT_CREATE(UIFactionMijingSetTime)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionMijingSetTimeLogic";

} // namespace

UIFactionMijingSetTime::~UIFactionMijingSetTime() {
    leaveLogic();
}

const UILayoutMembers<UIFactionMijingSetTime>& UIFactionMijingSetTime::layoutMembers() {
    using W = UIFactionMijingSetTime;
    // The select buttons are numbered from 1 in the layout and from 0 in the array, so
    // "FactionMijingSetTimeSelectBtn1" is index 0.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionMijingSetTimeConfirmBtn>("FactionMijingSetTimeConfirmBtn"),
        uiMember<&W::m_pFactionMijingSetTimeCancelBtn>("FactionMijingSetTimeCancelBtn"),
        uiElement<&W::m_arrSelectBtn, 0>("FactionMijingSetTimeSelectBtn1"),
        uiElement<&W::m_arrSelectBtn, 1>("FactionMijingSetTimeSelectBtn2"),
        uiElement<&W::m_arrSelectBtn, 2>("FactionMijingSetTimeSelectBtn3"),
        uiMember<&W::m_pFactionMijingSetTimeCloseBtn>("FactionMijingSetTimeCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionMijingSetTime>& UIFactionMijingSetTime::layoutButtons() {
    using W = UIFactionMijingSetTime;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionMijingSetTimeConfirmBtn), UI_BUTTON(W, FactionMijingSetTimeCancelBtn),
        UI_BUTTON(W, FactionMijingSetTimeSelectBtn1), UI_BUTTON(W, FactionMijingSetTimeSelectBtn2),
        UI_BUTTON(W, FactionMijingSetTimeSelectBtn3), UI_BUTTON(W, FactionMijingSetTimeCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionMijingSetTime, FactionMijingSetTimeConfirmBtn)
UI_FORWARD_BUTTON(UIFactionMijingSetTime, FactionMijingSetTimeCancelBtn)
UI_FORWARD_BUTTON(UIFactionMijingSetTime, FactionMijingSetTimeSelectBtn1)
UI_FORWARD_BUTTON(UIFactionMijingSetTime, FactionMijingSetTimeSelectBtn2)
UI_FORWARD_BUTTON(UIFactionMijingSetTime, FactionMijingSetTimeSelectBtn3)
UI_FORWARD_BUTTON(UIFactionMijingSetTime, FactionMijingSetTimeCloseBtn)

void UIFactionMijingSetTime::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Rebuilt from scratch on each load. Null buttons are left out, which is why setSelectTime can
    // use every entry without a test.
    m_vecSelectBtn.clear();
    for (const auto& button : m_arrSelectBtn)
        if (button)
            m_vecSelectBtn.push_back(button.get());
}

// Highlights the button at the 0-based index and takes the highlight off the others: index 1 marks
// the second button. A negative or too large index leaves none highlighted.
void UIFactionMijingSetTime::setSelectTime(int index) {
    for (std::size_t i = 0; i < m_vecSelectBtn.size(); ++i) {
        // The sign is tested before the cast, since a negative int would turn into a huge unsigned
        // number.
        const bool wanted = index >= 0 && static_cast<std::size_t>(index) == i;
        // Buttons already in the wanted state are left untouched.
        if (m_vecSelectBtn[i]->isHighlighted() != wanted)
            m_vecSelectBtn[i]->setHighlighted(wanted);
    }
}

UIFactionMijingSetTimeLogic* UIFactionMijingSetTimeLogic::create() {
    return make<UIFactionMijingSetTimeLogic>();
}

int UIFactionMijingSetTimeLogic::init() {
    listen({kOpenEvent, kCloseEvent, kContentEvent}, &UIFactionMijingSetTimeLogic::onEvent);
    return 1;
}

int UIFactionMijingSetTimeLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        if (id == kOpenEvent)
            showUI();
        else if (id == kCloseEvent)
            hideUI();
        else if (id == kContentEvent && param)
            setTimeType(param->nParam1[0]);
        return id == kOpenEvent || id == kCloseEvent || id == kContentEvent;
    });
}

void UIFactionMijingSetTimeLogic::showUI() {
    // The time is requested only if the toggle has opened the window, not when it has closed it.
    if (toggle(kSource))
        FactionPacket::requestFactionMijingTime();
}

void UIFactionMijingSetTimeLogic::hideUI() {
    // Forgets the choice, so that a later confirm cannot send the time type of an earlier opening.
    m_eTimeType = FACTIONMIJING_TIME_NONE;
    FactionWindowLogic::hideUI();
}

// The type is stored even without a view, but only a view can show it. FACTIONMIJING_TIME_NONE
// clears the stored type and leaves the highlights as they are.
void UIFactionMijingSetTimeLogic::setTimeType(int timeType) {
    m_eTimeType = timeType;
    if (timeType != FACTIONMIJING_TIME_NONE && m_pView)
        m_pView->setSelectTime(timeType);
}

void UIFactionMijingSetTimeLogic::onClickButtonCallBack_FactionMijingSetTimeConfirmBtn(engine::Ref*,
                                                                                       engine::ControlEvent) {
    faction_ui::logPress("FactionMijingSetTimeConfirmBtn");
    // Only the three opening times go out; anything else counts as none.
    if (m_eTimeType >= FACTIONMIJING_TIME_0 && m_eTimeType <= FACTIONMIJING_TIME_2)
        reportingCall(kSource, __LINE__, "onClickButtonCallBack_FactionMijingSetTimeConfirmBtn", false, [&] {
            // Reads m_eTimeType while it still holds the choice; after hideUI it would be
            // FACTIONMIJING_TIME_NONE.
            FactionPacket::requestFactionMijingSetTime(m_eTimeType);
            return true;
        });
    // Runs in either case, so confirming without a valid choice just closes the window.
    hideUI();
}
