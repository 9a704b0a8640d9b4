/*
 * Opens, fills and closes the list of unclaimed runs. Showing the window rebuilds its rows from
 * the stored runs and the bag's ticket count, and a bag update runs the same rebuild. A rebuild
 * that finds the run data but yields no row closes the window again, so showing may end hidden.
 */
#include "manager/ui/uimain/Hook/UIHookRecordLogic.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/hook/HookData.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Hook/HookTexts.h"
#include "manager/ui/uimain/Hook/UIHookRecord.h"

void UIHookRecordLogic::onOtherEvent(Events::EventInfo& info) {
    if (info.eventID == Events::CE_UI_PACKAGE_UPDATE)
        updateUI();
    else
        UIOpenCloseLogic::onOtherEvent(info);
}

void UIHookRecordLogic::followVisibility() {
    hook::followBagChanges(this, handler(), isShown());
}

void UIHookRecordLogic::showUI() {
    if (m_pUI && !m_pUI->isVisible())
        toggleUI();
    if (isShown())
        updateUI();
    // Comes last because updateUI may have hidden the window, and following the bag depends on the
    // final state.
    followVisibility();
}

void UIHookRecordLogic::hideUI() {
    if (isShown())
        toggleUI();
    followVisibility();
}

void UIHookRecordLogic::updateUI() {
    if (!m_pUI)
        return;
    m_pUI->clearHookRecord();
    if (HookData* hook = DataManager::getInstance()->getHookData()) {
        const int tickets = hook::bagCount(hook::kClaimTicket);
        const HookListDB& list = hook->m_hookListDB;
        int added = 0;
        // The cap counts stored runs, not rows: with the first of three claimed, two rows appear,
        // placed as 1 and 2.
        for (int i = 0; i < std::min(list.m_nHookNum, kMostRows); ++i) {
            const HookDB& run = list.m_arrHooks[i];
            if (run.m_nReceived)
                continue;
            auto* row = dynamic_cast<UIHookRecordScrollViewList*>(
                CCBLoader::GetMe()->GetNode(UIHookRecordScrollViewList::kLayoutPath, this));
            if (!row)
                continue;
            row->setTime(run.m_nStartTime, run.m_nEndTime);
            row->setZhenqi(run.m_nZhenqi);
            row->setExp(run.m_nExp);
            row->setReceiveState(false);
            row->setKey(run.m_strKey);
            row->setBuy(tickets < 1);
            m_pUI->addHookRecord(row, ++added);
        }
        m_pUI->setItemNum(tickets);
        if (added == 0) {
            hideUI();
            // Leaving here keeps the last line from making the closed window visible again.
            return;
        }
    }
    m_pUI->setIsClickAndVisible(true, true);
}

void UIHookRecordLogic::onClickButtonCallBack_HookRecordCloseBtn(engine::Ref*, engine::ControlEvent) {
    hideUI();
}
