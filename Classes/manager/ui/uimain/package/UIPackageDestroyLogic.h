#pragma once
// The destroy dialog's controller, made once by the HUD: it opens the dialog
// on event 38 for the goods, count and cell of the payload, closes it on 39,
// and sends the destruction of the cell on confirm.
#include "common/Event/CallbackEventID.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIOpenCloseLogic.h"

class UIPackageDestroy;

class UIPackageDestroyLogic
    : public UIOpenCloseLogic<UIPackageDestroyLogic, UIPackageDestroy, Events::CE_UI_PACKAGEDESTROY_OPEN,
                              Events::CE_UI_PACKAGEDESTROY_CLOSE> {
public:
    static constexpr const char* kSource = "Classes/manager/ui/uimain/package/UIPackageDestroyLogic";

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
    friend UIOpenCloseLogic;
    UIPackageDestroyLogic() = default;
    // The opening event's payload is the goods, count and cell.
    void onOpen(Events::EventInfo& info);

    int m_nGoodsId = -1;
    int m_nCount = 0;
    int m_nCell = -1;
};
