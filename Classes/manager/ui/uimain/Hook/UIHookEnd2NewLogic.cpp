/*
 * Runs the claim window from the stored hook record. Opening fills the window and starts following
 * bag changes, each bag change fills it again, and every way of closing stops following. The claim
 * button sends the stored run's key; the buy button only asks the shop and leaves the window open,
 * so a bought ticket shows up through the bag event.
 */
#include "manager/ui/uimain/Hook/UIHookEnd2NewLogic.h"

#include "data/DataManager.h"
#include "data/hook/HookData.h"
#include "manager/ui/uimain/Hook/HookTexts.h"
#include "manager/ui/uimain/Hook/UIHookEnd2New.h"

namespace {
HookData* storedHook() {
    return DataManager::getInstance()->getHookData();
}
} // namespace

void UIHookEnd2NewLogic::onOtherEvent(Events::EventInfo& info) {
    if (info.eventID == Events::CE_UI_PACKAGE_UPDATE)
        updateUI();
    else
        UIOpenCloseLogic::onOtherEvent(info);
}

void UIHookEnd2NewLogic::showUI() {
    // The toggle comes first because isShown must report the new state: it decides both the fill
    // and whether bag changes are followed or dropped.
    toggleUI();
    if (isShown())
        updateUI();
    hook::followBagChanges(this, handler(), isShown());
}

void UIHookEnd2NewLogic::hideUI() {
    hook::followBagChanges(this, handler(), false);
    closeUI();
}

void UIHookEnd2NewLogic::updateUI() {
    // This local does not hide the namespace of the same name, since a name before "::" is looked
    // up only as a namespace or type.
    HookData* hook = storedHook();
    if (!hook || !m_pUI)
        return;
    const HookDB& run = hook->m_hookDB;
    m_pUI->setDuration(hook::durationText(run.m_nStartTime, run.m_nEndTime));
    m_pUI->setExp(run.m_nExp);
    m_pUI->setZhenqi(run.m_nZhenqi);
    m_pUI->setCostItem(hook::kClaimTicket, hook::bagCount(hook::kClaimTicket), 1);
}

void UIHookEnd2NewLogic::onClickButtonCallBack_UIHookEnd2NewCloseBtn(engine::Ref*, engine::ControlEvent) {
    hideUI();
}

void UIHookEnd2NewLogic::onClickButtonCallBack_UIHookEnd2NewMBtn01(engine::Ref*, engine::ControlEvent) {
    if (HookData* hook = storedHook())
        hook::claimRun(hook->m_hookDB.m_strKey);
    // Closes even when there is no record to claim.
    hideUI();
}

void UIHookEnd2NewLogic::onClickButtonCallBack_UIHookEnd2NewMBtn02(engine::Ref*, engine::ControlEvent) {
    hook::requestBuy(hook::kClaimTicket);
}
