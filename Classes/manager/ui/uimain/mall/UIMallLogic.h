#pragma once
// The mall's logic: the selected tab, the list view shown, the requests of
// the tabs' goods (once per tab for the window's life) and the row layout.
#include "common/Event/EventDefine.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/mall/MallTypes.h"

class UIMall;

class UIMallLogic : public UIBaseLogic {
public:
    static UIMallLogic* create();

    void setUIMall(UIMall* mall) { m_pUIMall = mall; }
    UIMall* getUIMall() const { return m_pUIMall; }
    CustomScrollView* getShownView() const { return m_pShownView; }
    int getMallType() const { return m_nMallType; }

    // Every opening: the CY tab.
    void initView();
    // Switches to a tab; asks for its goods on its first visit.
    void requestMallList(MALLTYPE type);
    // 236: a tab's goods; 238: the player's money changed.
    int onEvent(Events::EventInfo& info);

#define UIMALLLOGIC_DECLARE_TAB(Name)                                                                        \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);
    MALL_TAB_BUTTONS(UIMALLLOGIC_DECLARE_TAB)
#undef UIMALLLOGIC_DECLARE_TAB
    void onClickButtonCallBack_MallCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MallItemBuyYBBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MallItemBuyBtn1(engine::Ref* sender, engine::ControlEvent event);

private:
    void pressTab(engine::Ref* sender, const char* handler, MALLTYPE type);
    void listen(int event);
    void showList(const Events::EVENTPARAM& param);
    void refreshAmounts();

    // Not held: the window owns its logic.
    UIMall* m_pUIMall = nullptr;
    CustomScrollView* m_pShownView = nullptr;
    engine::ControlButton* m_pSelectedTab = nullptr;
    int m_nMallType = 0;
};
