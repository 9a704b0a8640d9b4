/*
 * Registers one handler for the window's three callback events and turns them, and the window's
 * button presses, into calls on a single window held by raw pointer. The open event toggles that
 * window, the close event and the close button both end in hideUI, and the four tab buttons go
 * through the private showLayer with their tab index. The window may be absent at any of these
 * moments, so the pointer is tested before each call made on it.
 */
#include "manager/ui/uimain/faction/UIFactionInformationLogic.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "engine/base/Log.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"
#include "manager/ui/uimain/faction/UIFactionInformation.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionInformationLogic";
using Tab = UIFactionInformation::FactionInformationLayer;
} // namespace

UIFactionInformationLogic* UIFactionInformationLogic::create() {
    auto* logic = new UIFactionInformationLogic();
    logic->init();
    return logic;
}

// The window holds a plain pointer back to this logic. Clearing it here keeps a button press on a
// window that outlives the logic from reaching freed memory.
UIFactionInformationLogic::~UIFactionInformationLogic() {
    if (m_pUIFactionInformation)
        m_pUIFactionInformation->detachLogic();
}

bool UIFactionInformationLogic::init() {
    // All three ids share onEvent, which tells them apart by info.eventID. An id added to this
    // list needs its own case there, or it ends in the default branch.
    for (const Events::CallbackEventID id : {Events::CE_UI_FACTIONINFO_OPEN, Events::CE_UI_FACTIONINFO_CLOSE,
                                             Events::CE_UI_FACTIONINFO_SETCONTENT})
        Events::EventInterface::PushCallbackEvent(
            id, this, static_cast<Events::EVENT_EXE>(&UIFactionInformationLogic::onEvent));
    return true;
}

// The value of reportingCall is dropped, so the answer is 1 whichever case ran.
int UIFactionInformationLogic::onEvent(Events::EventInfo& info) {
    reportingCall(kSource, __LINE__, "onEvent", false, [&] {
        switch (info.eventID) {
        case Events::CE_UI_FACTIONINFO_OPEN:
            showUI();
            break;
        case Events::CE_UI_FACTIONINFO_CLOSE:
            hideUI();
            break;
        case Events::CE_UI_FACTIONINFO_SETCONTENT:
            // The pages are the layout's: nothing to fill.
            break;
        default:
            engine::checkLine(kSource, "onEvent", __LINE__);
            break;
        }
        return true;
    });
    return 1;
}

// Clears the pointer just for the window that is held. If window B was set before window A says
// goodbye, A's call leaves B in place.
void UIFactionInformationLogic::forgetUI(UIFactionInformation* window) {
    if (m_pUIFactionInformation == window)
        m_pUIFactionInformation = nullptr;
}

void UIFactionInformationLogic::showUI() {
    if (!m_pUIFactionInformation) {
        engine::checkLine(kSource, "showUI", __LINE__);
        return;
    }
    m_pUIFactionInformation->changeVisibleState();
}

void UIFactionInformationLogic::hideUI() {
    // The holders come off the UI stack first, while the window is still open; closing comes
    // after.
    if (m_pUIFactionInformation)
        m_pUIFactionInformation->unstackLayers();
    faction_ui::closeRegistryWindow(m_pUIFactionInformation);
}

void UIFactionInformationLogic::showLayer(const char* node, int tab) {
    // The press is logged even when no window is set.
    faction_ui::logPress(node);
    if (m_pUIFactionInformation)
        m_pUIFactionInformation->showLayer(tab);
}

void UIFactionInformationLogic::onClickButtonCallBack_FactionInformationCloseBtn(engine::Ref*,
                                                                                 engine::ControlEvent) {
    faction_ui::logPress("FactionInformationCloseBtn");
    hideUI();
}

void UIFactionInformationLogic::onClickButtonCallBack_FactionRelationsBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    showLayer("FactionRelationsBtn", Tab::FactionInformationLayer_Relations);
}

void UIFactionInformationLogic::onClickButtonCallBack_FactionKnowledgeBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    showLayer("FactionKnowledgeBtn", Tab::FactionInformationLayer_Knowledge);
}

void UIFactionInformationLogic::onClickButtonCallBack_FactionChatInquiryBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    showLayer("FactionChatInquiryBtn", Tab::FactionInformationLayer_ChatInquiry);
}

void UIFactionInformationLogic::onClickButtonCallBack_FactionPositionPermissionsBtn(engine::Ref*,
                                                                                    engine::ControlEvent) {
    showLayer("FactionPositionPermissionsBtn", Tab::FactionInformationLayer_PositionPermissions);
}
