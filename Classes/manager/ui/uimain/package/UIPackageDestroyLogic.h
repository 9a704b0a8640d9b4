#pragma once
// The destroy dialog's controller, made once by the HUD: it opens the dialog
// on event 38 for the goods, count and cell of the payload, closes it on 39,
// and sends the destruction of the cell on confirm.
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIRegistryWindow.h"

class UIPackageDestroy;

class UIPackageDestroyLogic : public UIRegistryLogic<UIPackageDestroy> {
public:
    // A new logic (the caller's reference) that has run init.
    static UIPackageDestroyLogic* create();
    ~UIPackageDestroyLogic() override;
    // Listens to events 38 and 39.
    bool init();
    int onEvent(Events::EventInfo& info);

    // Toggles the dialog's visibility.
    void showUI();
    // Stores the goods; a shown dialog draws them.
    void setItem(int goodsId, int count, int cell);
    // Forgets the goods, hides the dialog and closes it.
    void hideUI();

    void onClickButtonCallBack_PackageDestroyConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PackageDestroyCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    int getGoodsId() const { return m_nGoodsId; }
    int getCount() const { return m_nCount; }
    int getCell() const { return m_nCell; }

private:
    UIPackageDestroyLogic() = default;

    int m_nGoodsId = -1;
    int m_nCount = 0;
    int m_nCell = -1;
};
