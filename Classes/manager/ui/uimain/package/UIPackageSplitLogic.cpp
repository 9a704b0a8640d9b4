/*
 * Holds the stack and the number to split off. The proposal, the typed text and both step buttons
 * all pass through changeSplitNum, which keeps the number in bounds and redraws it.
 */
#include "manager/ui/uimain/package/UIPackageSplitLogic.h"

#include "common/utils/Decimal.h"
#include "data/item/ItemPacket.h"
#include "manager/ui/uimain/package/UIPackageSplit.h"

void UIPackageSplitLogic::onOpen(Events::EventInfo& info) {
    showUI();
    // Follows showUI so that the proposed number reaches a dialog already shown.
    if (const Events::EVENTPARAM* param = info.executeParam)
        setItem(param->nParam1[0], param->nParam1[1], param->nParam1[2]);
}

void UIPackageSplitLogic::showUI() {
    toggleUI();
}

void UIPackageSplitLogic::setItem(int goodsId, int count, int cell) {
    m_nGoodsId = goodsId;
    m_nCount = count;
    m_nCell = cell;
    // The count must be stored first, as it sets the upper bound. A stack of 10 proposes 9.
    changeSplitNum(count - 1);
}

void UIPackageSplitLogic::updateUI() {
    if (isShown())
        m_pUI->setSplitNum(m_nSplitNum);
}

void UIPackageSplitLogic::changeSplitNum(int number) {
    // A stack of one splits nothing; without a stack (count 0) neither.
    const int most = m_nCount > 1 ? m_nCount - 1 : 0;
    // For a stack of 5, 0 becomes 1 and 9 becomes 4. For a stack of 1, every input ends as 0.
    if (number < 1)
        m_nSplitNum = most > 0 ? 1 : 0;
    else if (number > most)
        m_nSplitNum = most;
    else
        m_nSplitNum = number;
    updateUI();
}

void UIPackageSplitLogic::changeSplitNum(const std::string& text) {
    changeSplitNum(decimal::leading(text));
}

void UIPackageSplitLogic::hideUI() {
    m_nGoodsId = -1;
    m_nCount = 0;
    m_nCell = -1;
    m_nSplitNum = 0;
    closeUI();
}

void UIPackageSplitLogic::onClickButtonCallBack_PackageSplitCloseBtn(engine::Ref* /*sender*/,
                                                                     engine::ControlEvent /*event*/) {
    hideUI();
}

void UIPackageSplitLogic::onClickButtonCallBack_PackageSplitConfirmBtn(engine::Ref* /*sender*/,
                                                                       engine::ControlEvent /*event*/) {
    // A number of 0 marks a stack that cannot be split, so nothing is sent. Cell and number are
    // read before hideUI clears them.
    if (m_nCell != -1 && m_nSplitNum >= 1)
        ItemPacket::requestItemSplit(m_nCell, m_nSplitNum);
    hideUI();
}

void UIPackageSplitLogic::onClickButtonCallBack_PackageSplitPlusBtn(engine::Ref* /*sender*/,
                                                                    engine::ControlEvent /*event*/) {
    // At the upper bound the step has no effect: with 5 pieces and 4 chosen, 5 is brought back to
    // 4.
    changeSplitNum(m_nSplitNum + 1);
}

void UIPackageSplitLogic::onClickButtonCallBack_PackageSplitMinusBtn(engine::Ref* /*sender*/,
                                                                     engine::ControlEvent /*event*/) {
    changeSplitNum(m_nSplitNum - 1);
}
