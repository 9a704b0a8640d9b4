#pragma once
// The first-recharge gift window: six gift cells, the main button (recharge
// or claim, by the first-recharge state), the limited-time activity button and
// close. The HUD builds it with its logic; the window holds the logic.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIMainLogic;
class UIFirstRechargeLogic;

class UIFirstRecharge : public UILayoutWindow<UIFirstRecharge, UIFirstRechargeLogic>,
                        public engine::NodeLoaderListener {
public:
    static constexpr int kCells = 6;

    UI_LAYOUT_CREATOR(UIFirstRecharge)
    static const UILayoutMembers<UIFirstRecharge>& layoutMembers();
    static const UILayoutButtons<UIFirstRecharge>& layoutButtons();
    // Makes the logic, fills the window from the stored state and hands it the logic.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    // The cells start hidden; the logic shows those it fills.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Keeps the logic, giving up the previous one.
    void setUIFirstRechargeLogic(UIFirstRechargeLogic* logic);

    UI_BUTTON_HANDLER(UIFirstRechargeBtn01)
    UI_BUTTON_HANDLER(UIFirstRechargeBtn02)
    UI_BUTTON_HANDLER(UIFirstRechargeCloseBtn)

    // Cell i, 0 to 5.
    UIItemActionClick* getItem(int i) const { return m_arrItems[static_cast<std::size_t>(i)].get(); }
    engine::ControlButton* getMainBtn() const { return m_pUIFirstRechargeBtn01.get(); }
    CCSpriteButton* getActivityBtn() const { return m_pUIFirstRechargeBtn02.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pUIFirstRechargeCloseBtn.get(); }

private:
    std::array<engine::RefPtr<UIItemActionClick>, kCells> m_arrItems;
    engine::RefPtr<engine::ControlButton> m_pUIFirstRechargeBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIFirstRechargeBtn02;
    engine::RefPtr<CCSpriteButton> m_pUIFirstRechargeCloseBtn;
};

UI_LAYOUT_LOADER(UIFirstRecharge, engine::LayerLoader)
