#pragma once
// The first-recharge gift window's controller: fills the cells from the stored
// gift list, titles the main button by the first-recharge state, and, when the
// server reports the gift claimed, flies the gift to the HUD and closes.
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIFirstRecharge;
class UIItemActionClick;

class UIFirstRechargeLogic : public UIBaseLogic {
public:
    static constexpr int kNotRecharged = 0;
    static constexpr int kClaimable = 1;
    static constexpr int kClaimed = 2;
    static constexpr float kClearDelay = 0.3f;

    // An auto-released controller.
    static UIFirstRechargeLogic* create();
    ~UIFirstRechargeLogic() override;
    bool init() { return true; }

    void initView(UIFirstRecharge* window);
    int onEvent(Events::EventInfo& info);
    void getGoods();
    void clearItemAnimation(float elapsed);
    void lookGood(engine::Ref* goods);
    void closeUIFirstRechargeView();

    void onClickButtonCallBack_UIFirstRechargeBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIFirstRechargeBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIFirstRechargeCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    int getState() const { return m_nState; }
    engine::Array* getFlyingSprites() const { return m_pFlyingSprites.get(); }

private:
    UIFirstRecharge* m_pWindow = nullptr;       // the window holds this controller
    std::vector<UIItemActionClick*> m_vecCells; // held by the window
    engine::RefPtr<engine::Array> m_pFlyingSprites;
    int m_nState = kClaimed;
};
