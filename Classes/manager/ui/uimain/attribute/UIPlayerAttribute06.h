#pragma once
// Page 2 of the character window, the demon pot: its summon buttons, the
// five gauges (wrapped into bars growing upwards once the logic is set) and
// the counts. The page's behaviour is the logic's.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeNodes.h"

class UIPlayerAttributeLogic;

// Puts a bar progress timer in the sprite's place (same parent, z order and
// position; midpoint (0, 0), full); null when the sprite has no parent.
engine::ProgressTimer* createCCProgressTimer(engine::Sprite* sprite, engine::Node* layer);

class UIPlayerAttribute06 : public UILayoutWindow<UIPlayerAttribute06, UIPlayerAttributeLogic> {
public:
    static constexpr int kGauges = 5;
    UI_LAYOUT_CREATOR(UIPlayerAttribute06)
    static const UILayoutMembers<UIPlayerAttribute06>& layoutMembers();
    static const UILayoutButtons<UIPlayerAttribute06>& layoutButtons();

    // A new logic wraps the gauges into bars.
    void setLogic(UIPlayerAttributeLogic* logic);
    void setUILogic(UIBaseLogic* logic) override;

    PA06_SELECTORS(PA_HANDLER)

    engine::RefPtr<CCSpriteButton> m_pUIZhaohunBtn01;
    std::array<engine::RefPtr<engine::Sprite>, kGauges> m_pUIZhaohunJW;
    engine::RefPtr<engine::LabelTTF> m_pUIZhaohunNum;
    engine::RefPtr<engine::Sprite> m_pTigerIcon;
    engine::RefPtr<CCSpriteButton> m_pUIZhaohunGWTJBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIAttributeSoulNumber01;
    engine::RefPtr<CCSpriteButton> m_pUIZhaohunYJLYBtn;
    engine::RefPtr<CCSpriteButton> m_pUIZhaohunYJLYStopBtn;
    std::array<engine::RefPtr<engine::ProgressTimer>, kGauges> m_pBars;
};
UI_LAYOUT_LOADER(UIPlayerAttribute06, engine::LayerLoader)
