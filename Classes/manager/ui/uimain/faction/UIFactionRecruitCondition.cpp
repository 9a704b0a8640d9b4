/*
 * Lets a guild's recruiting terms be edited: recruiting on or off, a level limit and automatic
 * recruiting. The logic holds the values and the window only shows them. Opening requests the
 * current terms, and the answer fills the fields and enables confirm. Each switch press or typed
 * level changes a field and then goes through updateUI, which makes the fields agree before
 * drawing them. Confirm sends the result and closes, and closing resets all fields.
 */
#include "manager/ui/uimain/faction/UIFactionRecruitCondition.h"

#include "common/UIWindow/ReportingCall.h"
#include "common/utils/Decimal.h"
#include "data/faction/FactionPacket.h"

UI_LAYOUT_CREATE(UIFactionRecruitCondition)

namespace {

constexpr const char* kLogicSource = "Classes/manager/ui/uimain/faction/UIFactionRecruitConditionLogic";

} // namespace

// ---- the window ----

UIFactionRecruitCondition::~UIFactionRecruitCondition() {
    // The edit box may outlive this window if something else holds it, and would then call a
    // destroyed delegate. A delegate set by others in the meantime is left in place.
    if (m_pFactionRecruitConditionBtn4 && m_pFactionRecruitConditionBtn4->getDelegate() == this)
        m_pFactionRecruitConditionBtn4->setDelegate(nullptr);
    leaveLogic();
}

const UILayoutMembers<UIFactionRecruitCondition>& UIFactionRecruitCondition::layoutMembers() {
    using W = UIFactionRecruitCondition;
    // The switch index is the layout number less one: 0 is recruiting, 1 the level limit, 2
    // automatic recruiting. updateUI relies on this order. The fourth control is the level's edit
    // box, not a switch.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIFactionRecruitConditionCloseBtn>("UIFactionRecruitConditionCloseBtn"),
        uiMember<&W::m_pFactionRecruitConditionConfirmBtn>("FactionRecruitConditionConfirmBtn"),
        uiMember<&W::m_pFactionRecruitConditionCancelBtn>("FactionRecruitConditionCancelBtn"),
        uiElement<&W::m_arrSwitch, 0>("FactionRecruitConditionBtn1"),
        uiElement<&W::m_arrSwitch, 1>("FactionRecruitConditionBtn2"),
        uiElement<&W::m_arrSwitch, 2>("FactionRecruitConditionBtn3"),
        uiMember<&W::m_pFactionRecruitConditionBtn4>("FactionRecruitConditionBtn4"),
    };
    return rows;
}

const UILayoutButtons<UIFactionRecruitCondition>& UIFactionRecruitCondition::layoutButtons() {
    using W = UIFactionRecruitCondition;
    // The close button's handler name has no UI prefix, while its layout name in layoutMembers
    // does. The edit box has no row because it reports through its delegate.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionRecruitConditionCloseBtn),  UI_BUTTON(W, FactionRecruitConditionConfirmBtn),
        UI_BUTTON(W, FactionRecruitConditionCancelBtn), UI_BUTTON(W, FactionRecruitConditionBtn1),
        UI_BUTTON(W, FactionRecruitConditionBtn2),      UI_BUTTON(W, FactionRecruitConditionBtn3),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionRecruitCondition, FactionRecruitConditionCloseBtn)
UI_FORWARD_BUTTON(UIFactionRecruitCondition, FactionRecruitConditionConfirmBtn)
UI_FORWARD_BUTTON(UIFactionRecruitCondition, FactionRecruitConditionCancelBtn)
UI_FORWARD_BUTTON(UIFactionRecruitCondition, FactionRecruitConditionBtn1)
UI_FORWARD_BUTTON(UIFactionRecruitCondition, FactionRecruitConditionBtn2)
UI_FORWARD_BUTTON(UIFactionRecruitCondition, FactionRecruitConditionBtn3)

void UIFactionRecruitCondition::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_pFactionRecruitConditionBtn4)
        m_pFactionRecruitConditionBtn4->setDelegate(this);
    // Confirm stays off until the server's terms have arrived, so default values cannot be sent by
    // a press.
    setConfirmEnabled(false);
}

void UIFactionRecruitCondition::editBoxReturn(engine::EditBox* editBox) {
    // The text goes to the logic, which parses and limits it and then writes the corrected number
    // back through setLevel.
    if (editBox && m_pLogic)
        m_pLogic->editBoxReturn(editBox->getText());
}

void UIFactionRecruitCondition::applyTypedLevel() {
    faction_ui::applyReturn(m_pFactionRecruitConditionBtn4.get());
}

void UIFactionRecruitCondition::setSwitch(int i, bool on) {
    // An index outside the switches, or a button the layout did not bind, is ignored.
    if (i >= 0 && i < kSwitches && m_arrSwitch[i])
        m_arrSwitch[i]->setHighlighted(on);
}

void UIFactionRecruitCondition::setLevel(int level) {
    if (m_pFactionRecruitConditionBtn4)
        m_pFactionRecruitConditionBtn4->setText(std::to_string(level));
}

void UIFactionRecruitCondition::setConfirmEnabled(bool enabled) {
    if (m_pFactionRecruitConditionConfirmBtn)
        m_pFactionRecruitConditionConfirmBtn->setEnabled(enabled);
}

// ---- the logic ----

UIFactionRecruitConditionLogic* UIFactionRecruitConditionLogic::create() {
    return make<UIFactionRecruitConditionLogic>();
}

int UIFactionRecruitConditionLogic::init() {
    listen({kOpenEvent, kCloseEvent, kContentEvent}, &UIFactionRecruitConditionLogic::onEvent);
    return 1;
}

int UIFactionRecruitConditionLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kLogicSource, info, [&](int id, const Events::EVENTPARAM* param) {
        if (id == kOpenEvent)
            showUI();
        else if (id == kCloseEvent)
            hideUI();
        else if (id == kContentEvent)
            setContent(param);
        // Tells dispatch whether the id was one of the three handled here.
        return id == kOpenEvent || id == kCloseEvent || id == kContentEvent;
    });
}

void UIFactionRecruitConditionLogic::showUI() {
    // toggle returns true only when the window ends up shown, so a call that closes it sends no
    // request.
    if (toggle(kLogicSource))
        FactionPacket::requestFactionRecruitCondition();
}

void UIFactionRecruitConditionLogic::hideUI() {
    resetAttr();
    // The class name is required: a plain hideUI() here would call this method again without end.
    FactionWindowLogic::hideUI();
}

void UIFactionRecruitConditionLogic::resetAttr() {
    m_bRecruitOpen = false;
    m_bLevelLimit = false;
    m_nLevel = 0;
    m_bAutoRecruit = false;
    m_strJob.clear();
    // Marks the fields as not coming from the server; until the next answer the confirm handler
    // sends nothing.
    m_bHasConditions = false;
}

// Reads the answer: nParam1 holds recruiting, level and automatic recruiting in slots 0 to 2, and
// pParam[3] the job string. Without that string the whole answer is ignored and confirm stays as
// it was.
void UIFactionRecruitConditionLogic::setContent(const Events::EVENTPARAM* param) {
    const auto* job = param ? static_cast<const std::string*>(param->pParam[3]) : nullptr;
    if (!job)
        return;
    m_bRecruitOpen = param->nParam1[0] != 0;
    m_nLevel = param->nParam1[1];
    m_bAutoRecruit = param->nParam1[2] != 0;
    m_strJob = *job;
    // The answer has no separate flag for the limit: a level of kLevelMin or more turns the switch
    // on, and a lower one such as 0 means no limit.
    m_bLevelLimit = m_nLevel > kLevelMin - 1;
    setJob();
    // Set before updateUI, which passes it on to enable the confirm button.
    m_bHasConditions = true;
    updateUI();
}

// The order matters: recruiting off clears the two switches that depend on it, a cleared limit
// then resets the level, and the range check comes last. With limit and automatic recruiting on,
// turning recruiting off leaves both off and the level at kLevelMin; turning it on again does not
// bring them back.
void UIFactionRecruitConditionLogic::updateUI() {
    if (!m_bRecruitOpen) {
        m_bLevelLimit = false;
        m_bAutoRecruit = false;
    }
    if (!m_bLevelLimit)
        m_nLevel = kLevelMin;
    if (m_nLevel < kLevelMin)
        m_nLevel = kLevelMin;
    if (m_nLevel > kLevelMax)
        m_nLevel = kLevelMax;
    // The fields are corrected before this check, so they stay within range even when there is no
    // window to draw.
    if (!m_pView)
        return;
    m_pView->setSwitch(0, m_bRecruitOpen);
    m_pView->setSwitch(1, m_bLevelLimit);
    m_pView->setLevel(m_nLevel);
    m_pView->setSwitch(2, m_bAutoRecruit);
    m_pView->setConfirmEnabled(m_bHasConditions);
}

void UIFactionRecruitConditionLogic::editBoxReturn(const std::string& text) {
    // Typing a level does not turn the limit on. While the limit is off, updateUI puts the level
    // back to kLevelMin.
    m_nLevel = decimal::leading(text);
    updateUI();
}

// Replaces whatever m_strJob held with all job numbers from 1 to kJobs, joined by commas; three
// jobs would give "1,2,3".
void UIFactionRecruitConditionLogic::setJob() {
    m_strJob.clear();
    for (int job = 1; job <= kJobs; ++job)
        m_strJob += (job > 1 ? "," : "") + std::to_string(job);
}

void UIFactionRecruitConditionLogic::onClickButtonCallBack_FactionRecruitConditionConfirmBtn(
    engine::Ref*, engine::ControlEvent) {
    reportingCall(kLogicSource, __LINE__, "onClickButtonCallBack_FactionRecruitConditionConfirmBtn", false,
                  [&] {
                      if (!m_bHasConditions)
                          return false;
                      // What is typed counts, even without return.
                      if (m_pView)
                          m_pView->applyTypedLevel();
                      // Has to come before hideUI, whose resetAttr clears the level, the switches
                      // and the job string passed here.
                      FactionPacket::requestFactionSetRecruitCondition(m_bRecruitOpen, m_nLevel,
                                                                       m_strJob.c_str(), m_bAutoRecruit);
                      hideUI();
                      return true;
                  });
}

void UIFactionRecruitConditionLogic::onClickButtonCallBack_FactionRecruitConditionBtn1(engine::Ref*,
                                                                                       engine::ControlEvent) {
    // Turning recruiting off also clears the other two switches, through updateUI.
    m_bRecruitOpen = !m_bRecruitOpen;
    updateUI();
}

void UIFactionRecruitConditionLogic::onClickButtonCallBack_FactionRecruitConditionBtn2(engine::Ref*,
                                                                                       engine::ControlEvent) {
    // With recruiting off the press has no effect, because updateUI clears the limit again at
    // once. Turning the limit off drops the typed level.
    m_bLevelLimit = !m_bLevelLimit;
    updateUI();
}

void UIFactionRecruitConditionLogic::onClickButtonCallBack_FactionRecruitConditionBtn3(engine::Ref*,
                                                                                       engine::ControlEvent) {
    // Holds only while recruiting is on, as with the level limit.
    m_bAutoRecruit = !m_bAutoRecruit;
    updateUI();
}
