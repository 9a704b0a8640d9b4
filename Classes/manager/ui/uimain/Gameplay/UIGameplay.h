#pragma once
// The daily gameplay window: three tabs, the paged row area with its two
// arrows and a close button. It makes its controller and is its only holder.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Gameplay/UIGameplayLogic.h"

class UIGameplay : public UILayoutWindow<UIGameplay, UIGameplayLogic>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Gameplay/UIGameplay.ccbi";

    UI_LAYOUT_CREATOR(UIGameplay)
    static const UILayoutMembers<UIGameplay>& layoutMembers();
    static const UILayoutButtons<UIGameplay>& layoutButtons();
    // The row area snaps to whole pages.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Makes the controller once; the window holds its only reference.
    void initLogic();
    void setUIGameplayLogic(UIGameplayLogic* logic);

    UI_BUTTON_HANDLER(UIGameplayLeftBtn01)
    UI_BUTTON_HANDLER(UIGameplayLeftBtn02)
    UI_BUTTON_HANDLER(UIGameplayLeftBtn03)
    UI_BUTTON_HANDLER(UIGameplayCloseBtn)
    UI_BUTTON_HANDLER(UIGameplayArrow01)
    UI_BUTTON_HANDLER(UIGameplayArrow02)

    engine::ControlButton* getTab(int index) const { return m_pTabs[index].get(); }
    CCSpriteButton* getCloseBtn() const { return m_pUIGameplayCloseBtn.get(); }
    CustomScrollView* getPart() const { return m_pUIGameplayPart.get(); }
    CCSpriteButton* getArrow01() const { return m_pUIGameplayArrow01.get(); }
    CCSpriteButton* getArrow02() const { return m_pUIGameplayArrow02.get(); }

private:
    std::array<engine::RefPtr<engine::ControlButton>, 3> m_pTabs;
    engine::RefPtr<CCSpriteButton> m_pUIGameplayCloseBtn;
    engine::RefPtr<CustomScrollView> m_pUIGameplayPart;
    engine::RefPtr<CCSpriteButton> m_pUIGameplayArrow01;
    engine::RefPtr<CCSpriteButton> m_pUIGameplayArrow02;
};
UI_LAYOUT_LOADER(UIGameplay, engine::LayerLoader)
