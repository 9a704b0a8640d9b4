#pragma once
// Page 4 of the character window, the wing: the shown stage's name, figure
// and six values, the material of the next advancement, the odds, the luck
// gauge and the advancement buttons. The page's behaviour is the logic's.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeNodes.h"

class UIPlayerAttributeLogic;

class UIPlayerAttribute08 : public UILayoutWindow<UIPlayerAttribute08, UIPlayerAttributeLogic> {
public:
    static constexpr int kValues = 6;
    UI_LAYOUT_CREATOR(UIPlayerAttribute08)
    static const UILayoutMembers<UIPlayerAttribute08>& layoutMembers();
    static const UILayoutButtons<UIPlayerAttribute08>& layoutButtons();

    // A null logic is ignored.
    void setUIPlayerAttributeLogic(UIPlayerAttributeLogic* logic);
    void setUILogic(UIBaseLogic* logic) override;

    PA08_SELECTORS(PA_HANDLER)

    // Value label n of 0 to 5, null out of range.
    engine::LabelTTF* valueLabel(int n) const;

    PA08_MEMBERS(PA_SLOT_B, PA_SLOT_S, PA_SLOT_L, PA_SLOT_Y, PA_SLOT_N)
};
UI_LAYOUT_LOADER(UIPlayerAttribute08, engine::LayerLoader)
