#pragma once
// The popup that announces a newly opened system or the first skill book:
// a title, the system's icon and a text; its button (whose tag carries the
// popup's kind) is pressed by the player or, after a short wait, by itself.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UISkillGuide : public UILayoutWindow<UISkillGuide> {
public:
    static constexpr const char* kLayout = "20130603/Files/Guide/UISkillGuide";
    UI_LAYOUT_CREATOR(UISkillGuide)
    static const UILayoutMembers<UISkillGuide>& layoutMembers();
    static const UILayoutButtons<UISkillGuide>& layoutButtons();
    UI_BUTTON_HANDLER(SkillGuideBtn)

    engine::RefPtr<engine::ControlButton> m_pSkillGuideBtn;
    engine::RefPtr<engine::Sprite> m_pnewsill;
    engine::RefPtr<engine::Sprite> m_pnewfunction;
    engine::RefPtr<engine::Sprite> m_pSkillGuideIcon;
    engine::RefPtr<engine::LabelTTF> m_pnewskilltx;
};
UI_LAYOUT_LOADER(UISkillGuide, engine::LayerLoader)
