#pragma once
// The activity hub: one icon button per activity entry, five to a row in a
// scroll view that does not move. UIActivityRewardLogic fills it when it
// opens; no HUD button opens it.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIActivityRewardLogic;
class UIMainLogic;

// The scroll content: three placeholder buttons that give the entry size
// and the grid.
class UIActivityCustomScrollView2
    : public UILayoutWindow<UIActivityCustomScrollView2, UIActivityRewardLogic> {
public:
    static constexpr int kPlaceholders = 3;

    UI_LAYOUT_CREATOR(UIActivityCustomScrollView2)
    static const UILayoutMembers<UIActivityCustomScrollView2>& layoutMembers();
    static const UILayoutButtons<UIActivityCustomScrollView2>& layoutButtons();
    UI_BUTTON_HANDLER(UIACSVBtn01)
    UI_BUTTON_HANDLER(UIACSVBtn02)
    UI_BUTTON_HANDLER(UIACSVBtn03)

    CustomSpriteButton* getPlaceholder(int i) const { return m_arrPlaceholders[i].get(); }

private:
    std::array<engine::RefPtr<CustomSpriteButton>, kPlaceholders> m_arrPlaceholders;
};
UI_LAYOUT_LOADER(UIActivityCustomScrollView2, engine::LayerLoader)

class UIActivityReward : public UILayoutWindow<UIActivityReward, UIActivityRewardLogic>,
                         public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIActivityReward)
    static const UILayoutMembers<UIActivityReward>& layoutMembers();
    static const UILayoutButtons<UIActivityReward>& layoutButtons();
    // The content stays put and the arrows disabled.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Keeps the logic; a null one is ignored.
    void setUIActivityRewardLogic(UIActivityRewardLogic* logic);
    // The HUD's bind step: a new logic fills the hub.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    UI_BUTTON_HANDLER(UIActivityRewardCloseBtn)
    UI_BUTTON_HANDLER(UIActivityRewardLeftarrow)
    UI_BUTTON_HANDLER(UIActivityRewardRightarrow)

    CustomScrollView* getScrollView() const { return m_pUIActivityRewardCustomScrollView.get(); }
    UIActivityCustomScrollView2* getContent() const;
    CCSpriteButton* getLeftArrow() const { return m_pUIActivityRewardLeftarrow.get(); }
    CCSpriteButton* getRightArrow() const { return m_pUIActivityRewardRightarrow.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIActivityRewardCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIActivityRewardLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pUIActivityRewardRightarrow;
    engine::RefPtr<CustomScrollView> m_pUIActivityRewardCustomScrollView;
};
UI_LAYOUT_LOADER(UIActivityReward, engine::LayerLoader)
