/*
 * Three city war windows get their node bindings, button wiring and behaviour here. The rules and
 * the daily award each pair a view with a logic object: an open event reaches onEvent, showUI
 * toggles the window, and only a window that has just come up is filled through m_pView. The
 * result popup has no logic object and runs its own one-second timer. Its buttons and its timer
 * all end in colseUI, which asks to leave the map and then has the HUD let go of the popup.
 */
#include "manager/ui/uimain/faction/UIFactionWarRule.h"

#include "common/utils/LanguageEx.h"
#include "data/DataManager.h"
#include "data/faction/FactionPacket.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UIFactionWarRule)
UI_LAYOUT_CREATE(UIFactionWarDailyAward)
UI_LAYOUT_CREATE(UIFactionWarResult)

namespace {

constexpr const char* kRuleSource = "Classes/manager/ui/uimain/faction/UIFactionWarRuleLogic";
constexpr const char* kAwardSource = "Classes/manager/ui/uimain/faction/UIFactionWarDailyAwardLogic";

// Labels come from the layout and may be null; the number is then simply not shown.
void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

} // namespace

// ---- the rules ----

UIFactionWarRule::~UIFactionWarRule() {
    // The result popup has no such destructor, as it is not tied to a logic object.
    leaveLogic();
}

const UILayoutMembers<UIFactionWarRule>& UIFactionWarRule::layoutMembers() {
    using W = UIFactionWarRule;
    // Each string names the layout node that is put into the member beside it, so renaming one
    // side alone breaks the pairing. The table is built on the first call and shared by every
    // instance.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionWarRuleCloseBtn>("FactionWarRuleCloseBtn"),
        uiMember<&W::m_pFactionWarRuleWinnerName>("FactionWarRuleWinnerName"),
        uiMember<&W::m_pFactionWarRuleScrollBarBack>("FactionWarRuleScrollBarBack"),
        uiMember<&W::m_pFactionWarRuleScrollBar>("FactionWarRuleScrollBar"),
        uiMember<&W::m_pFactionWarRuleScrollView>("FactionWarRuleScrollView"),
    };
    return rows;
}

const UILayoutButtons<UIFactionWarRule>& UIFactionWarRule::layoutButtons() {
    static const UILayoutButtons<UIFactionWarRule> rows = {
        UI_BUTTON(UIFactionWarRule, FactionWarRuleCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIFactionWarRule, FactionWarRuleCloseBtn)

void UIFactionWarRule::topContent() {
    if (m_pFactionWarRuleScrollView)
        m_pFactionWarRuleScrollView->topContent();
}

void UIFactionWarRule::setFactionName(const std::string& name) {
    if (m_pFactionWarRuleWinnerName)
        m_pFactionWarRuleWinnerName->setString(name);
}

UIFactionWarRuleLogic* UIFactionWarRuleLogic::create() {
    return make<UIFactionWarRuleLogic>();
}

int UIFactionWarRuleLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionWarRuleLogic::onEvent);
    return 1;
}

int UIFactionWarRuleLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kRuleSource, info, [&](int id, const Events::EVENTPARAM*) {
        if (id == kOpenEvent)
            showUI();
        else if (id == kCloseEvent)
            hideUI();
        // Tells dispatch whether the id was one of the two this logic listens to.
        return id == kOpenEvent || id == kCloseEvent;
    });
}

void UIFactionWarRuleLogic::showUI() {
    // False means there is no newly shown window to fill, for example when this open event closed
    // one that was up. m_pView is used unchecked below, so nothing that needs it may move above
    // this line.
    if (!toggle(kRuleSource))
        return;
    m_pView->topContent();
    // The name is read at each opening; updateUI is empty, so a new winner shows only once the
    // window is opened again.
    m_pView->setFactionName(DataManager::getInstance()->getFactionWarWinnerName());
}

// ---- the daily award ----

UIFactionWarDailyAward::~UIFactionWarDailyAward() {
    leaveLogic();
}

const UILayoutMembers<UIFactionWarDailyAward>& UIFactionWarDailyAward::layoutMembers() {
    using W = UIFactionWarDailyAward;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionWarDailyAwardCloseBtn>("FactionWarDailyAwardCloseBtn"),
        uiMember<&W::m_pFactionWarDailyAwardPostName>("FactionWarDailyAwardPostName"),
        uiMember<&W::m_pFactionWarDailyAwardGetBtn>("FactionWarDailyAwardGetBtn"),
        uiElement<&W::m_vecItem, 0>("FactionWarDailyAwardItem1"),
        uiElement<&W::m_vecItem, 1>("FactionWarDailyAwardItem2"),
    };
    return rows;
}

const UILayoutButtons<UIFactionWarDailyAward>& UIFactionWarDailyAward::layoutButtons() {
    static const UILayoutButtons<UIFactionWarDailyAward> rows = {
        UI_BUTTON(UIFactionWarDailyAward, FactionWarDailyAwardCloseBtn),
        UI_BUTTON(UIFactionWarDailyAward, FactionWarDailyAwardGetBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionWarDailyAward, FactionWarDailyAwardCloseBtn)
UI_FORWARD_BUTTON(UIFactionWarDailyAward, FactionWarDailyAwardGetBtn)

UIItemAction* UIFactionWarDailyAward::getItem(int slot) const {
    // A slot outside 0 to 1 gives null, which setItem takes as nothing to do.
    return slot >= 0 && slot < kItemKindNum ? m_vecItem[slot].get() : nullptr;
}

void UIFactionWarDailyAward::setPost(int post) {
    if (m_pFactionWarDailyAwardPostName)
        m_pFactionWarDailyAwardPostName->setString(LanguageEx::getCityPostNameByFactionPost(post));
}

void UIFactionWarDailyAward::setItem(int slot, int itemId, int count) {
    UIItemAction* item = getItem(slot);
    if (!item)
        return;
    // Id 0 marks an empty slot. Icon and count are still written below, so the slot does not keep
    // the values of an earlier award.
    item->setItemIconVisible(itemId != 0);
    item->setItemNumVisible(itemId != 0);
    item->setItemIconByItemID(itemId);
    item->setItemNum(count);
}

UIFactionWarDailyAwardLogic* UIFactionWarDailyAwardLogic::create() {
    return make<UIFactionWarDailyAwardLogic>();
}

int UIFactionWarDailyAwardLogic::init() {
    listen({kOpenEvent, kCloseEvent}, &UIFactionWarDailyAwardLogic::onEvent);
    return 1;
}

int UIFactionWarDailyAwardLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kAwardSource, info, [&](int id, const Events::EVENTPARAM* param) {
        if (id == kOpenEvent) {
            // The post and the award both come out of the parameters, so an open event without
            // them is reported as not handled and the window stays as it was.
            if (!param)
                return false;
            // The sender must put the post in nParam1[0] and a FactionWarDailyAward in pParam[2];
            // the cast checks nothing.
            showUI(param->nParam1[0], static_cast<const FactionWarDailyAward*>(param->pParam[2]));
            return true;
        }
        if (id == kCloseEvent) {
            hideUI();
            return true;
        }
        return false;
    });
}

void UIFactionWarDailyAwardLogic::showUI(int post, const FactionWarDailyAward* award) {
    if (!toggle(kAwardSource))
        return;
    // The window is already up at this point, so a null award leaves it open with nothing filled
    // in.
    if (!award) {
        engine::checkLine(kAwardSource, "showUI", __LINE__);
        return;
    }
    setContent(post, award);
}

void UIFactionWarDailyAwardLogic::setContent(int post, const FactionWarDailyAward* award) {
    if (!award || !m_pView)
        return;
    m_pView->setPost(post);
    const long long count = award->m_nCount;
    // A slot is filled only if the count and both lists reach it. With m_nCount 2, two ids and one
    // number, held is 1: slot 0 shows its item and slot 1 gets id 0 and is hidden. A count of 0 or
    // less empties both slots.
    const std::size_t held = std::min(award->m_vecItemID.size(), award->m_vecItemNum.size());
    for (int i = 0; i < m_pView->getShowItemKindNum(); ++i) {
        const bool present = i < count && static_cast<std::size_t>(i) < held;
        m_pView->setItem(i, present ? award->m_vecItemID[i] : 0, present ? award->m_vecItemNum[i] : 0);
    }
}

void UIFactionWarDailyAwardLogic::onClickButtonCallBack_FactionWarDailyAwardGetBtn(engine::Ref*,
                                                                                   engine::ControlEvent) {
    // The request takes no arguments, so the post and items on show play no part in it.
    FactionPacket::requestFactionWarDailyAward();
    hideUI();
}

// ---- the result ----

const UILayoutMembers<UIFactionWarResult>& UIFactionWarResult::layoutMembers() {
    using W = UIFactionWarResult;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionWarResultCloseBtn>("FactionWarResultCloseBtn"),
        uiMember<&W::m_pFactionWarResultName>("FactionWarResultName"),
        uiMember<&W::m_pFactionWarResultCount1>("FactionWarResultCount1"),
        uiMember<&W::m_pFactionWarResultCount2>("FactionWarResultCount2"),
        uiMember<&W::m_pFactionWarResultBtn>("FactionWarResultBtn"),
        uiMember<&W::m_pFactionWarResultTime>("FactionWarResultTime"),
    };
    return rows;
}

const UILayoutButtons<UIFactionWarResult>& UIFactionWarResult::layoutButtons() {
    static const UILayoutButtons<UIFactionWarResult> rows = {
        UI_BUTTON(UIFactionWarResult, FactionWarResultCloseBtn),
        UI_BUTTON(UIFactionWarResult, FactionWarResultBtn),
    };
    return rows;
}

void UIFactionWarResult::onClickButtonCallBack_FactionWarResultCloseBtn(engine::Ref*, engine::ControlEvent) {
    colseUI();
}

void UIFactionWarResult::onClickButtonCallBack_FactionWarResultBtn(engine::Ref*, engine::ControlEvent) {
    colseUI();
}

void UIFactionWarResult::showUI(const std::string& name, int first, int second, int countdown) {
    setNumber(m_pFactionWarResultCount1.get(), first);
    setNumber(m_pFactionWarResultCount2.get(), second);
    // With countdown 10 the label starts at 9, reaches 0 after nine steps, and the tenth step
    // closes the popup.
    setNumber(m_pFactionWarResultTime.get(), countdown - 1);
    if (m_pFactionWarResultName)
        m_pFactionWarResultName->setString(name);
    setIsClickAndVisible(true, true);
    m_nCountdown = countdown - 1;
    // Dropping a running timer first gives a repeated showUI a full first second.
    unschedule(&UIFactionWarResult::updataCountdownTime);
    schedule(&UIFactionWarResult::updataCountdownTime, 1.0f);
}

void UIFactionWarResult::updataCountdownTime(float) {
    --m_nCountdown;
    // 0 is still shown for one second; the popup closes on the step after it.
    if (m_nCountdown < 0)
        colseUI();
    else
        setNumber(m_pFactionWarResultTime.get(), m_nCountdown);
}

void UIFactionWarResult::colseUI() {
    // Once per popup: a press and a step in one frame leave the map once.
    if (m_bClosed)
        return;
    // Set before anything else, so a call arriving during the steps below returns at once. Nothing
    // sets it back, so one instance asks to leave at most once.
    m_bClosed = true;
    m_nCountdown = -1;
    unschedule(&UIFactionWarResult::updataCountdownTime);
    FactionPacket::requestLeaveCopy();
    // The HUD drops the popup below while this method, called from its own button or timer, is
    // still running; the hold keeps the object alive until the frame ends.
    keepUntilFrameEnd({this});
    setIsClickAndVisible(false, true);
    // Without a HUD or its logic the leave request has still gone out, and only the removal is
    // skipped.
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        if (UIMainLogic* controller = hud->getUIMainLogic())
            controller->showUIFactionWarResult_null();
}
