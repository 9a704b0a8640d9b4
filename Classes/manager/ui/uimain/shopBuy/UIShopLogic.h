#pragma once
// The NPC shop's logic: builds the pages of the shop on show, answers row
// presses with the buy dialog (event 448) and, while the shop is shown, bag
// picks (event 211) with the sell panel, and sends the sale.
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIBaseLogic.h"

class UIShop;

class UIShopLogic : public UIBaseLogic, public engine::ScrollViewDelegate {
public:
    // The NPC whose goods the carried shop sells.
    static constexpr int kCarryShopNpc = 1061;
    // The goods the new-player guide presses.
    static constexpr int kGuideGoods = 20018;

    // New, initialised, auto-released.
    static UIShopLogic* createUIShopLogic(UIShop* window);
    explicit UIShopLogic(UIShop* window) : m_pWindow(window) {}
    bool init() { return true; }

    void startSetView();
    void onPressTypeHandler(engine::Ref* value);
    void setUIScrollNPCShop01(int type);
    void setShopInit(int pageCount);
    void onPressNPCSHOP01Item(engine::Ref* goodsID);
    void onPressNPCSHOP01ItemGuide();
    int onClickPackageItem(Events::EventInfo& info);
    void onPressNPCSellHandler(engine::Ref* count);
    void showCarryShop();
    void stopBagListening();

    void onClickButtonCallBack_NPCShopCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    int getSelectID() const { return m_nSelectID; }

private:
    UIShop* m_pWindow; // the window owns the logic
    int m_nSelectID = 0;
    int m_nSelectCell = 0;
};
