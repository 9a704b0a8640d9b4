#pragma once
// The skill description content of the item popup's skill page: its name,
// rate caption and rate, description and icon. It only binds them; the
// popup's controller fills them.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollInfoSkill2 : public UILayoutWindow<UIScrollInfoSkill2> {
public:
    UI_LAYOUT_CREATOR(UIScrollInfoSkill2)
    static const UILayoutMembers<UIScrollInfoSkill2>& layoutMembers();
    static const UILayoutButtons<UIScrollInfoSkill2>& layoutButtons();

    engine::LabelTTF* getName() const { return m_pArtifactSkillName.get(); }
    engine::LabelTTF* getRateCaption() const { return m_pArtifactSkillText1.get(); }
    engine::LabelTTF* getRate() const { return m_pArtifactSkillLabel1.get(); }
    engine::LabelTTF* getDescription() const { return m_pArtifactSkillLabel2.get(); }
    engine::Sprite* getIcon() const { return m_pArtifactSkillIcon.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pArtifactSkillName;
    engine::RefPtr<engine::LabelTTF> m_pArtifactSkillText1;
    engine::RefPtr<engine::LabelTTF> m_pArtifactSkillLabel1;
    engine::RefPtr<engine::LabelTTF> m_pArtifactSkillLabel2;
    engine::RefPtr<engine::Sprite> m_pArtifactSkillIcon;
};
UI_LAYOUT_LOADER(UIScrollInfoSkill2, engine::LayerLoader)
