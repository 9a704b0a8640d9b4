#pragma once
// The tiered first-recharge window the HUD opens: three tier buttons, six
// reward cells of the selected tier, the claim button and two buttons to the
// recharge window. The window makes its logic once and holds it.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIMainLogic;
class UIFirstRechargeNewLogic;

class UIFirstRechargeNew : public UILayoutWindow<UIFirstRechargeNew, UIFirstRechargeNewLogic> {
public:
    static constexpr int kIcons = 6;
    static constexpr int kButtons = 6;

    UI_LAYOUT_CREATOR(UIFirstRechargeNew)
    static const UILayoutMembers<UIFirstRechargeNew>& layoutMembers();
    static const UILayoutButtons<UIFirstRechargeNew>& layoutButtons();
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    // Makes the logic when the window has none.
    void initLogic();

    UI_BUTTON_HANDLER(UIFirstRechargeNewCloseBtn)
    UI_BUTTON_HANDLER(FirstRechargeNewBtn1)
    UI_BUTTON_HANDLER(FirstRechargeNewBtn2)
    UI_BUTTON_HANDLER(FirstRechargeNewBtn3)
    UI_BUTTON_HANDLER(FirstRechargeNewBtn4)
    UI_BUTTON_HANDLER(FirstRechargeNewBtn5)
    UI_BUTTON_HANDLER(FirstRechargeNewBtn6)

    CCSpriteButton* getCloseBtn() const { return m_pUIFirstRechargeNewCloseBtn.get(); }
    // Button n, 1 to 6.
    engine::ControlButton* getButton(int n) const {
        return m_arrButtons[static_cast<std::size_t>(n - 1)].get();
    }
    // Icon n, 1 to 6.
    UIItemActionClick* getIcon(int n) const { return m_arrIcons[static_cast<std::size_t>(n - 1)].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIFirstRechargeNewCloseBtn;
    std::array<engine::RefPtr<engine::ControlButton>, kButtons> m_arrButtons;
    std::array<engine::RefPtr<UIItemActionClick>, kIcons> m_arrIcons;
};

UI_LAYOUT_LOADER(UIFirstRechargeNew, engine::LayerLoader)
