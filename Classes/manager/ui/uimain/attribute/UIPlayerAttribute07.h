#pragma once
// Page 3 of the character window, the treasures: six slots on a wheel, the
// selected treasure's name, grade, level and three skills, its action
// buttons and the values panel. The page's behaviour is the logic's.
#include <array>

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

class UIPlayerAttribute07 : public UILayoutWindow<UIPlayerAttribute07, UIPlayerAttributeLogic> {
public:
    static constexpr int kSlots = 6;
    static constexpr int kSkills = 3;
    UI_LAYOUT_CREATOR(UIPlayerAttribute07)
    static const UILayoutMembers<UIPlayerAttribute07>& layoutMembers();
    static const UILayoutButtons<UIPlayerAttribute07>& layoutButtons();

    // A null logic is ignored.
    void setUIPlayerAttributeLogic(UIPlayerAttributeLogic* logic);
    void setUILogic(UIBaseLogic* logic) override;

    PA07_SELECTORS(PA_HANDLER)
    // Every slot button; the pressed one is passed on.
    void onClickButtonCallBack_UIPA01Itemcon(engine::Ref* sender, engine::ControlEvent event);

    // Slot i (0 to 5) and skill k (0 to 2) nodes; null out of range.
    engine::Node* slotNode(int i) const;
    CCSpriteButton* slotButton(int i) const;
    engine::Sprite* slotAvatar(int i) const;
    engine::Sprite* skillIcon(int k) const;
    engine::LabelTTF* skillName(int k) const;
    engine::LabelTTF* skillCaption(int k) const;
    engine::LabelTTF* skillLevel(int k) const;
    engine::LabelTTF* skillLock(int k) const;
    // Value label n of 0 to 5: attack, defence, critical, dodge, hp, mana.
    engine::LabelTTF* valueLabel(int n) const;

    PA07_MEMBERS(PA_SLOT_B, PA_SLOT_S, PA_SLOT_L, PA_SLOT_Y, PA_SLOT_N)
};
UI_LAYOUT_LOADER(UIPlayerAttribute07, engine::LayerLoader)
