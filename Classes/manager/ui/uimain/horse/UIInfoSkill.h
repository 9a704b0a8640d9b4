#pragma once
// The skill panel of the mount windows: one skill's name, icon and
// description in a scroll view; and that scroll view's content. The panel
// belongs to the controller that loaded it (the mount window's or the
// stable's); its close button goes to that owner.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIInfoSkill : public UILayoutWindow<UIInfoSkill> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Skill/UIInfoSkill.ccbi";
    UI_LAYOUT_CREATOR(UIInfoSkill)
    static const UILayoutMembers<UIInfoSkill>& layoutMembers();
    static const UILayoutButtons<UIInfoSkill>& layoutButtons();

    // The owning controller, not retained.
    void setLogic(engine::Ref* owner) { m_pOwner = owner; }
    engine::Ref* getOwner() const { return m_pOwner; }
    UI_BUTTON_HANDLER(SkillInfoCloseBtn)

    engine::RefPtr<engine::Sprite> m_pSkillInfoSlideFlag;
    engine::RefPtr<CCSpriteButton> m_pSkillInfoCloseBtn;
    engine::RefPtr<CustomScrollView> m_pScrollInfoSkill;

private:
    engine::Ref* m_pOwner = nullptr;
};

UI_LAYOUT_LOADER(UIInfoSkill, engine::LayerLoader)

class UIScrollInfoSkill : public UILayoutWindow<UIScrollInfoSkill> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Skill/UIScrollInfoSkill.ccbi";
    UI_LAYOUT_CREATOR(UIScrollInfoSkill)
    static const UILayoutMembers<UIScrollInfoSkill>& layoutMembers();
    static const UILayoutButtons<UIScrollInfoSkill>& layoutButtons();

    engine::RefPtr<engine::LabelTTF> m_pScrollInfoSkillName;
    engine::RefPtr<engine::Sprite> m_pScrollInfoSkillIcon;
    engine::RefPtr<engine::LabelTTF> m_pScrollInfoSkillDescribe;
};

UI_LAYOUT_LOADER(UIScrollInfoSkill, engine::LayerLoader)
