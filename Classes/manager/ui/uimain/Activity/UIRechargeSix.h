#pragma once
// The small recharge offer window: five gift cells the layout fills, a
// recharge button, a limited-time activity button and close. It has no logic.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIRechargeSix : public UILayoutWindow<UIRechargeSix> {
public:
    static constexpr int kCells = 5;

    UI_LAYOUT_CREATOR(UIRechargeSix)
    static const UILayoutMembers<UIRechargeSix>& layoutMembers();
    static const UILayoutButtons<UIRechargeSix>& layoutButtons();

    // Hides the window and lets the HUD remove and forget it.
    void closeUI();

    void onClickButtonCallBack_UIRechargeSixCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRechargeSixBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRechargeSixBtn02(engine::Ref* sender, engine::ControlEvent event);

    CCSpriteButton* getCloseBtn() const { return m_pUIRechargeSixCloseBtn.get(); }
    engine::ControlButton* getRechargeBtn() const { return m_pUIRechargeSixBtn01.get(); }
    engine::ControlButton* getActivityBtn() const { return m_pUIRechargeSixBtn02.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIRechargeSixCloseBtn;
    std::array<engine::RefPtr<UIItemActionClick>, kCells> m_arrItems;
    engine::RefPtr<engine::ControlButton> m_pUIRechargeSixBtn01;
    engine::RefPtr<engine::ControlButton> m_pUIRechargeSixBtn02;
};

UI_LAYOUT_LOADER(UIRechargeSix, engine::LayerLoader)
