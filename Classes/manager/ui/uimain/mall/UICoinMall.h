#pragma once
// The coin mall: a window of store offers in a horizontal scroll list, its
// rows, and the logic that would show it. Nothing creates the logic, so the
// window is never on screen; the layout registry still builds both classes.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UICoinMall;

class UIIOSMallLogic : public UIBaseLogic {
public:
    static constexpr int kRows = 5;
    // A new logic, not auto-released.
    static UIIOSMallLogic* createUICoinMallLogic();
    void onVisibleChange(bool visible);
    void refreshUIIOSCoin();
    void onClickButtonCallBack_CoinMallBarBuyBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_CoinMallCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    UICoinMall* getWindow() const { return m_pWindow.get(); }

private:
    engine::RefPtr<UICoinMall> m_pWindow;
};

class UICoinMall : public UILayoutWindow<UICoinMall, UIIOSMallLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Mall/UICoinMall.ccbi";
    UI_LAYOUT_CREATOR(UICoinMall)
    static const UILayoutMembers<UICoinMall>& layoutMembers();
    static const UILayoutButtons<UICoinMall>& layoutButtons();
    // Kept, not held: the logic holds the window. A null logic is ignored.
    void setUIIOSMallLogic(UIIOSMallLogic* logic);
    UI_BUTTON_HANDLER(CoinMallCloseBtn)
    CustomScrollView* getScroll() const { return m_pScrollCoinMall.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pCoinMallCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pCoinMallLabel;
    engine::RefPtr<CustomScrollView> m_pScrollCoinMall;
};
UI_LAYOUT_LOADER(UICoinMall, engine::LayerLoader)

class UIScrollCoinMallBar : public UILayoutWindow<UIScrollCoinMallBar, UIIOSMallLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Mall/UIScrollCoinMallBar.ccbi";
    UI_LAYOUT_CREATOR(UIScrollCoinMallBar)
    static const UILayoutMembers<UIScrollCoinMallBar>& layoutMembers();
    static const UILayoutButtons<UIScrollCoinMallBar>& layoutButtons();
    void setUIIOSMallLogic(UIIOSMallLogic* logic);
    UI_BUTTON_HANDLER(CoinMallBarBuyBtn)

private:
    engine::RefPtr<engine::LabelTTF> m_pCoinMallBarName;
    engine::RefPtr<engine::Sprite> m_pCoinMallBarIcon;
    engine::RefPtr<engine::LabelTTF> m_pCoinMallBarDes;
    engine::RefPtr<CustomSpriteButton> m_pCoinMallBarBuyBtn;
    engine::RefPtr<engine::LabelTTF> m_pCoinMallBarCost;
};
UI_LAYOUT_LOADER(UIScrollCoinMallBar, engine::LayerLoader)
