#pragma once
// The monthly card window: owned or not, days left and today's reward, with
// buy, renew and claim. It only asks; every change comes back as the server's
// card state.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIMonthPay : public UILayoutWindow<UIMonthPay> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Mall/UIMonthPay.ccbi";
    static constexpr int kCardGoods = 1026;
    // Renewing opens in the card's last days.
    static constexpr int kRenewDays = 3;
    UI_LAYOUT_CREATOR(UIMonthPay)
    static const UILayoutMembers<UIMonthPay>& layoutMembers();
    static const UILayoutButtons<UIMonthPay>& layoutButtons();

    // Fills the window; the first call also shows it and fills the card slot.
    void showUI(bool owned, int amount, int daysLeft, bool claimed, int tip);
    // Hides the window and has the HUD drop it.
    void closeUI();
    void onClickItemCallback(engine::Ref* sender);

    UI_BUTTON_HANDLER(MonthPayCloseBtn)
    UI_BUTTON_HANDLER(MonthPayBtn1)
    UI_BUTTON_HANDLER(MonthPayBtn2)
    UI_BUTTON_HANDLER(MonthPayBtn3)

    CCSpriteButton* getBuyBtn() const { return m_pMonthPayBtn1.get(); }
    CCSpriteButton* getRenewBtn() const { return m_pMonthPayBtn2.get(); }
    CCSpriteButton* getClaimBtn() const { return m_pMonthPayBtn3.get(); }
    engine::LabelTTF* getMoney() const { return m_pMonthPayMoney.get(); }
    engine::LabelTTF* getDay() const { return m_pMonthPayDay.get(); }
    engine::LabelTTF* getTips1() const { return m_pMonthPayTips1.get(); }
    engine::LabelTTF* getTips2() const { return m_pMonthPayTips2.get(); }
    engine::LabelTTF* getTips3() const { return m_pMonthPayTips3.get(); }
    UIItemActionClick* getIcon() const { return m_pMonthPayIcon.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pMonthPayCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pMonthPayBtn1;
    engine::RefPtr<CCSpriteButton> m_pMonthPayBtn2;
    engine::RefPtr<CCSpriteButton> m_pMonthPayBtn3;
    engine::RefPtr<engine::LabelTTF> m_pMonthPayMoney;
    engine::RefPtr<engine::LabelTTF> m_pMonthPayDay;
    engine::RefPtr<engine::LabelTTF> m_pMonthPayTips1;
    engine::RefPtr<engine::LabelTTF> m_pMonthPayTips2;
    engine::RefPtr<engine::LabelTTF> m_pMonthPayTips3;
    engine::RefPtr<UIItemActionClick> m_pMonthPayIcon;
};
UI_LAYOUT_LOADER(UIMonthPay, engine::LayerLoader)
