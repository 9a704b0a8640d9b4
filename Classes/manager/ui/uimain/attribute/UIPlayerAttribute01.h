#pragma once
// Page 0 of the character window: the equipment face (the worn slots
// around the player's figure, the bag's equipment five at a time, the slot
// popup) and the property face on one view. The view binds; the logic acts.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeNodes.h"

class UIPlayerAttribute01 : public UILayoutWindow<UIPlayerAttribute01, UIPlayerAttributeLogic> {
public:
    UI_LAYOUT_CREATOR(UIPlayerAttribute01)
    static const UILayoutMembers<UIPlayerAttribute01>& layoutMembers();
    static const UILayoutButtons<UIPlayerAttribute01>& layoutButtons();

    void setLogic(UIPlayerAttributeLogic* logic) { holdLogic(logic); }
    void setUILogic(UIBaseLogic* logic) override;

    PA01_SELECTORS(PA_HANDLER)
    PA01_TAB_SELECTORS(PA_HANDLER)

#define PA01_B(Name) engine::RefPtr<CCSpriteButton> m_p##Name;
#define PA01_S(Name) engine::RefPtr<engine::Sprite> m_p##Name;
#define PA01_L(Name) engine::RefPtr<engine::LabelTTF> m_p##Name;
#define PA01_Y(Name) engine::RefPtr<engine::Layer> m_p##Name;
#define PA01_N(Name) engine::RefPtr<engine::Node> m_p##Name;
    PA01_MEMBERS(PA01_B, PA01_S, PA01_L, PA01_Y, PA01_N)
#undef PA01_B
#undef PA01_S
#undef PA01_L
#undef PA01_Y
#undef PA01_N
};
UI_LAYOUT_LOADER(UIPlayerAttribute01, engine::LayerLoader)
