/*
 * Keeps the goods, count and cell between the opening event and the click that confirms or closes
 * the dialog.
 */
#include "manager/ui/uimain/package/UIPackageDestroyLogic.h"

#include "data/item/ItemPacket.h"
#include "manager/ui/uimain/package/UIPackageDestroy.h"

namespace {
// The destruction goes by the cell alone.
constexpr int kDestroyValue = 0;
} // namespace

void UIPackageDestroyLogic::onOpen(Events::EventInfo& info) {
    showUI();
    // Comes after showUI, because setItem draws only on a dialog that is already shown. An event
    // without a payload leaves the stored goods as they were.
    if (const Events::EVENTPARAM* param = info.executeParam)
        setItem(param->nParam1[0], param->nParam1[1], param->nParam1[2]);
}

void UIPackageDestroyLogic::showUI() {
    toggleUI();
}

void UIPackageDestroyLogic::setItem(int goodsId, int count, int cell) {
    m_nGoodsId = goodsId;
    m_nCount = count;
    m_nCell = cell;
    if (isShown())
        m_pUI->setItem(goodsId, count);
}

void UIPackageDestroyLogic::hideUI() {
    m_nGoodsId = -1;
    m_nCount = 0;
    m_nCell = -1;
    closeUI();
}

void UIPackageDestroyLogic::onClickButtonCallBack_PackageDestroyConfirmBtn(engine::Ref* /*sender*/,
                                                                           engine::ControlEvent /*event*/) {
    // A cell of -1 means nothing was chosen, so nothing is sent. The request goes out before
    // hideUI, which resets the cell.
    if (m_nCell != -1)
        ItemPacket::requestItemDestroy(m_nCell, kDestroyValue);
    hideUI();
}

void UIPackageDestroyLogic::onClickButtonCallBack_PackageDestroyCloseBtn(engine::Ref* /*sender*/,
                                                                         engine::ControlEvent /*event*/) {
    hideUI();
}
