/*
 * Shows one join application and sends the player's answer to the server. The open event comes
 * into onEvent, which shows the window and hands the event's values to setContent; that keeps the
 * applicant's id in the logic and passes the rest to the view. The view stores none of it apart
 * from its labels and picture, and its buttons are forwarded to the logic. The id is the state the
 * buttons share: it is set by setContent, read by the requests and reset by hideUI, so a request
 * has to go out before the window is hidden.
 */
#include "manager/ui/uimain/faction/UIFactionApplyValidate.h"

#include "common/utils/LanguageEx.h"
#include "common/utils/Utils.h"
#include "data/faction/FactionPacket.h"
#include "manager/ui/NodeSetters.h"

UI_LAYOUT_CREATE(UIFactionApplyValidate)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionApplyValidateLogic";
// No applicant is held. It equals the value m_nPlayerID starts with in the header, and no request
// goes out while the id has it.
constexpr int kNone = -1;

} // namespace

// ---- the window ----

UIFactionApplyValidate::~UIFactionApplyValidate() {
    leaveLogic();
}

const UILayoutMembers<UIFactionApplyValidate>& UIFactionApplyValidate::layoutMembers() {
    using W = UIFactionApplyValidate;
    // Built once, on the first call, and shared by later ones. A field and its string belong
    // together: renaming a node in the layout means changing the string here.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionApplyValidateCloseBtn>("FactionApplyValidateCloseBtn"),
        uiMember<&W::m_pFactionApplyValidateHeadIcon>("FactionApplyValidateHeadIcon"),
        uiMember<&W::m_pFactionApplyValidateName>("FactionApplyValidateName"),
        uiMember<&W::m_pFactionApplyValidateLevel>("FactionApplyValidateLevel"),
        uiMember<&W::m_pFactionApplyValidateJob>("FactionApplyValidateJob"),
        uiMember<&W::m_pFactionApplyValidateShentong>("FactionApplyValidateShentong"),
        uiMember<&W::m_pFactionApplyValidateLookInfoBtn>("FactionApplyValidateLookInfoBtn"),
        uiMember<&W::m_pFactionApplyValidateAllowBtn>("FactionApplyValidateAllowBtn"),
        uiMember<&W::m_pFactionApplyValidateRefuseBtn>("FactionApplyValidateRefuseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionApplyValidate>& UIFactionApplyValidate::layoutButtons() {
    using W = UIFactionApplyValidate;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionApplyValidateCloseBtn),
        UI_BUTTON(W, FactionApplyValidateLookInfoBtn),
        UI_BUTTON(W, FactionApplyValidateAllowBtn),
        UI_BUTTON(W, FactionApplyValidateRefuseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionApplyValidate, FactionApplyValidateCloseBtn)
UI_FORWARD_BUTTON(UIFactionApplyValidate, FactionApplyValidateLookInfoBtn)
UI_FORWARD_BUTTON(UIFactionApplyValidate, FactionApplyValidateAllowBtn)
UI_FORWARD_BUTTON(UIFactionApplyValidate, FactionApplyValidateRefuseBtn)

void UIFactionApplyValidate::showApplicant(const std::string& name, int level, int job, int headId,
                                           int shentong) {
    uiset::text(m_pFactionApplyValidateName.get(), name);
    uiset::text(m_pFactionApplyValidateLevel.get(), std::to_string(level));
    uiset::text(m_pFactionApplyValidateJob.get(), LanguageEx::GetJobName(job));
    uiset::text(m_pFactionApplyValidateShentong.get(), std::to_string(shentong));
    // The picture is set on the sprite itself, so a layout that gave no head icon skips this step
    // and still shows the texts.
    if (m_pFactionApplyValidateHeadIcon)
        Utils::setTexture2DByPlayerHeadID(m_pFactionApplyValidateHeadIcon.get(), headId);
}

// ---- the logic ----

UIFactionApplyValidateLogic* UIFactionApplyValidateLogic::create() {
    return make<UIFactionApplyValidateLogic>();
}

int UIFactionApplyValidateLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionApplyValidateLogic::onEvent);
    return 1;
}

int UIFactionApplyValidateLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        // Returning true marks the event as handled, and false is left for an id that is neither
        // open nor close.
        if (id == kCloseEvent) {
            hideUI();
            return true;
        }
        if (id != kOpenEvent)
            return false;
        // Shown before it is filled, because setContent writes to the view only when there is one.
        // An open event without parameters stops here and leaves the id alone: after a hide it is
        // still -1, so the buttons send nothing.
        showUI();
        if (param) {
            // The tip hands the name as a string object.
            const auto* name = static_cast<const std::string*>(param->pParam[1]);
            // The integer slots are id 0, level 2, job 3, head picture 4 and divine power 5. Slot
            // 1 is skipped because the name travels in the pointer array under that same index. A
            // null name becomes an empty string.
            setContent(param->nParam1[0], name ? *name : std::string(), param->nParam1[2], param->nParam1[3],
                       param->nParam1[4], param->nParam1[5]);
        }
        return true;
    });
}

void UIFactionApplyValidateLogic::showUI() {
    // The test keeps a second open event from toggling a window that is already up; such an event
    // only replaces the applicant.
    if (!isVisible())
        toggle(kSource);
}

void UIFactionApplyValidateLogic::hideUI() {
    // The close event, the close button and both answers come through here, so an id never
    // outlives its window to be answered later.
    m_nPlayerID = kNone;
    FactionWindowLogic::hideUI();
}

void UIFactionApplyValidateLogic::setContent(int playerId, const std::string& name, int level, int job,
                                             int headId, int shentong) {
    // The id is kept even without a view, since the requests need nothing else.
    m_nPlayerID = playerId;
    if (m_pView)
        m_pView->showApplicant(name, level, job, headId, shentong);
}

void UIFactionApplyValidateLogic::answer(const char* node, bool accept) {
    faction_ui::logPress(node);
    reportingCall(kSource, __LINE__, node, false, [&] {
        // The id guards against a double answer: the first press sends the request and hideUI then
        // sets -1, so a further press finds no applicant and only closes again.
        if (m_nPlayerID != kNone)
            FactionPacket::requestFactionApplyValidate(m_nPlayerID, accept);
        return true;
    });
    // Has to follow the request, as it wipes the id the request is built from. It also runs when
    // there was no applicant, so the button closes the window either way.
    hideUI();
}

void UIFactionApplyValidateLogic::onClickButtonCallBack_FactionApplyValidateCloseBtn(engine::Ref*,
                                                                                     engine::ControlEvent) {
    // Closing sends neither an allow nor a refusal.
    faction_ui::logPress("FactionApplyValidateCloseBtn");
    hideUI();
}

void UIFactionApplyValidateLogic::onClickButtonCallBack_FactionApplyValidateLookInfoBtn(
    engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("FactionApplyValidateLookInfoBtn");
    reportingCall(kSource, __LINE__, "FactionApplyValidateLookInfoBtn", false, [&] {
        // The id is left in place here, so the player can read the details and then still allow or
        // refuse the same applicant.
        if (m_nPlayerID != kNone)
            FactionPacket::requestPlayerAttribute(m_nPlayerID);
        return true;
    });
}

void UIFactionApplyValidateLogic::onClickButtonCallBack_FactionApplyValidateAllowBtn(engine::Ref*,
                                                                                     engine::ControlEvent) {
    answer("FactionApplyValidateAllowBtn", true);
}

void UIFactionApplyValidateLogic::onClickButtonCallBack_FactionApplyValidateRefuseBtn(engine::Ref*,
                                                                                      engine::ControlEvent) {
    answer("FactionApplyValidateRefuseBtn", false);
}
