#pragma once
// The artifact window: the upgrade page (grade name, values, success band,
// luck, countdown, material and the upgrade buttons) and the artifact page
// (three skills, experience, the sub-page buttons). Its behaviour is the
// logic's; every press is passed on to it.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Artifact/UIArtifactNodes.h"

class UIArtifactLogic;

class UIArtifact : public UILayoutWindow<UIArtifact, UIArtifactLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Artifact/UIArtifact.ccbi";
    static constexpr int kSkills = 3;

    UI_LAYOUT_CREATOR(UIArtifact)
    static const UILayoutMembers<UIArtifact>& layoutMembers();
    static const UILayoutButtons<UIArtifact>& layoutButtons();

    // A null logic is ignored.
    void setUIArtifactLogic(UIArtifactLogic* logic);
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() { m_pLogic = nullptr; }
    // A window nobody holds any more must not be taken up again.
    void retain();

#define UIARTIFACT_HANDLER(Name, Selector) UI_BUTTON_HANDLER(Name)
    UIARTIFACT_SELECTORS(UIARTIFACT_HANDLER)
#undef UIARTIFACT_HANDLER

    // Skill k (0 to 2) nodes; null out of range. Captions and the no-level
    // tip exist for skills 1 and 2 only (the first skill has none).
    CCSpriteButton* skillIcon(int k) const;
    engine::LabelTTF* skillName(int k) const;
    engine::LabelTTF* skillLevel(int k) const;
    engine::LabelTTF* skillOdds(int k) const;
    CCSpriteButton* feedButton(int k) const;
    engine::LabelTTF* levelCaption(int k) const;
    engine::LabelTTF* rateCaption(int k) const;
    engine::LabelTTF* noLevelTip(int k) const;

    UIARTIFACT_MEMBERS(UIARTIFACT_SLOT_B, UIARTIFACT_SLOT_S, UIARTIFACT_SLOT_L, UIARTIFACT_SLOT_N,
                       UIARTIFACT_SLOT_Y, UIARTIFACT_SLOT_I)
};
UI_LAYOUT_LOADER(UIArtifact, engine::LayerLoader)
