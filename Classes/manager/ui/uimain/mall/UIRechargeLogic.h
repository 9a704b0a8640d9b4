#pragma once
// The recharge window's logic: keeps the last tier list, fills the window
// from it (two pages of eight slots on one channel), and hands a chosen tier
// to the network manager's payment order. It grants nothing itself.
#include "common/Event/EventDefine.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

// The eight slots' buy buttons, by slot number.
#define RECHARGE_SLOT_BUTTONS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8)

class RechargeData;
class UIRecharge;

class UIRechargeLogic : public UIBaseLogic {
public:
    static constexpr int kSlots = 8;
    static constexpr int kTopVipLevel = 12;
    // The channel that pages through sixteen tiers.
    static constexpr int kPagedChannel = 1038;

    static UIRechargeLogic* createLogic(UIRecharge* window);
    bool initUI(UIRecharge* window);
    void registerEvent();
    int onEvent(Events::EventInfo& info);

    void showUI(RechargeData* record);
    void closeUI();
    // Orders the tier shown in the slot (0 to 7) with the order kind (1 the
    // slot's first button, 0 its second); a slot without a tier orders nothing.
    void endRechage(int slotIndex, int kind);
    void onClickItemUpGradeCallback(engine::Ref* userObject);

    RechargeData* getRecord() const { return m_pRecord.get(); }

    void onClickButtonCallBack_UIRechargeCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRechargeVIPBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRechargeItemGetBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRechargeItemGetBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRechargeLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRechargeRightarrow(engine::Ref* sender, engine::ControlEvent event);
#define RECHARGE_LOGIC_SLOT_HANDLERS(n)                                                                      \
    void onClickButtonCallBack_UIRechargeBtn##n(engine::Ref* sender, engine::ControlEvent event);            \
    void onClickButtonCallBack_UIRechargeBtn##n##b(engine::Ref* sender, engine::ControlEvent event);
    RECHARGE_SLOT_BUTTONS(RECHARGE_LOGIC_SLOT_HANDLERS)
#undef RECHARGE_LOGIC_SLOT_HANDLERS

private:
    int tierCount() const;
    // Fills the eight slots from `firstTier`; with `pictures` each slot's
    // bonus picture follows its tier's bonus too.
    void fillSlots(int firstTier, bool pictures);
    void fillVip();
    void fillGift();
    bool secondPage() const;

    UIRecharge* m_pWindow = nullptr;
    engine::RefPtr<RechargeData> m_pRecord;
};
