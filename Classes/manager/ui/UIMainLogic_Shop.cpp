/*
 * Fills the UIBuying dialog with one shop item's figures and adds it to the UI with the HUD; later
 * refreshes reach the hosted dialog by name and are skipped while it is absent or hidden.
 */
#include "manager/UIManager.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/shopBuy/UIBuying.h"

void UIMainLogic::showBuying(int shopItemID, int goodsID, int price, int maxCount, int unused, int count,
                             bool yuanbao) {
    auto* dialog = dynamic_cast<UIBuying*>(getUIBuying());
    if (!dialog)
        return;
    dialog->showBuying(shopItemID, goodsID, price, maxCount, unused, count, yuanbao);
    UIManager::getInstance()->addUI(m_pUIMain, dialog);
}

void UIMainLogic::updateBuying() {
    auto* dialog = dynamic_cast<UIBuying*>(getHostedWindow("UIBuying"));
    if (dialog && dialog->isVisible())
        dialog->updateBuying();
}
