#pragma once
// The tiered first-recharge window's controller: a copy of the last tier
// table shown, the selected tier, the buttons by the first-pay state, and the
// claim of the selected tier.
#include "data/activity/RechargeFristData.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIFirstRechargeNew;

class UIFirstRechargeNewLogic : public UIBaseLogic {
public:
    static constexpr int kTiers = RechargeFristData::GROUP_MAX;

    // An auto-released controller with an empty tier table and tier 0 selected.
    static UIFirstRechargeNewLogic* createLogic(UIFirstRechargeNew* window);
    bool init() { return true; }

    void show(const RechargeFristData* data);
    void refreshGoods();
    void lookGood(engine::Ref* goods);
    void closeUI();

    void onClickButtonCallBack_UIFirstRechargeNewCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FirstRechargeNewBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FirstRechargeNewBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FirstRechargeNewBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FirstRechargeNewBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FirstRechargeNewBtn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FirstRechargeNewBtn6(engine::Ref* sender, engine::ControlEvent event);

    int getSelectedTier() const { return m_nSelectedTier; }

private:
    void selectTier(int tier);
    void toRecharge();

    UIFirstRechargeNew* m_pWindow = nullptr; // the window holds this controller
    engine::RefPtr<engine::Array> m_pIcons;
    engine::RefPtr<RechargeFristData> m_pTiers;
    int m_nSelectedTier = 0;
};
