#pragma once
// The character window: the frame of five pages with its page titles, its
// close button, the arrows between the left tab strips and the strips
// themselves. The HUD loads it, gives it the logic (which then binds the
// pages) and forgets it when the logic closes it.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeNodes.h"

class UIPlayerAttributeLogic;

class UIPlayerAttribute : public UILayoutWindow<UIPlayerAttribute, UIPlayerAttributeLogic> {
public:
    UI_LAYOUT_CREATOR(UIPlayerAttribute)
    UIPlayerAttribute();
    ~UIPlayerAttribute() override;
    static const UILayoutMembers<UIPlayerAttribute>& layoutMembers();
    static const UILayoutButtons<UIPlayerAttribute>& layoutButtons();

    // Keeps the logic (nothing when it is the current one) and lets it bind the window.
    void setLogic(UIPlayerAttributeLogic* logic);
    void setUILogic(UIBaseLogic* logic) override;

    PA_FRAME_SELECTORS(PA_HANDLER)

    engine::RefPtr<engine::LabelTTF> m_pUIAttribute_Quelvor;
    engine::RefPtr<engine::LabelTTF> m_pUIAttribute_xianfa;
    engine::RefPtr<engine::LabelTTF> m_pUIAttribute_shenqi;
    std::array<engine::RefPtr<engine::Sprite>, 5> m_pPlayerAttributeName;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_close;
    engine::RefPtr<CCSpriteButton> m_pleftarrow;
    engine::RefPtr<CCSpriteButton> m_prightarrow;
    engine::RefPtr<CustomScrollView> m_pUIScrollPlayerAttributeLeft;
    engine::RefPtr<CustomScrollView> m_pUIScrollPlayerAttributeLeft02;
    engine::RefPtr<CustomScrollView> m_pUIScrollPlayerAttributeLeft03;
    engine::RefPtr<CCSpriteButton> m_puparrow;
    engine::RefPtr<CCSpriteButton> m_pDownarrow;
};
UI_LAYOUT_LOADER(UIPlayerAttribute, engine::LayerLoader)
