#pragma once
// The small guide panel of the first-weapon comparison: a close button and
// one button that puts the better weapon on. The HUD's weapon prompt fills
// its titles, icon and name.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/UIMainWeaponPrompt.h"

class UIGuide : public UILayoutWindow<UIGuide>, public UIMainWeaponPrompt {
public:
    static constexpr const char* kLayout = "20130603/Files/Guide/UIGuide";
    UI_LAYOUT_CREATOR(UIGuide)
    static const UILayoutMembers<UIGuide>& layoutMembers();
    static const UILayoutButtons<UIGuide>& layoutButtons();
    UI_BUTTON_HANDLER(UIGuideCloseBtn)
    UI_BUTTON_HANDLER(GuideBtn)

    engine::Node* getGuideTitle(int index) const override;
    engine::Sprite* getGuideIcon() const override { return m_pGuideIcon.get(); }
    engine::LabelTTF* getGuideName() const override { return m_pGuideName.get(); }
    CCSpriteButton* getGuideBtn() const override { return m_pGuideBtn.get(); }

    engine::RefPtr<engine::Sprite> m_pGuideTitle1;
    engine::RefPtr<engine::ControlButton> m_pUIGuideCloseBtn;
    engine::RefPtr<engine::Sprite> m_pGuideTitle2;
    engine::RefPtr<engine::Sprite> m_pGuideTitle3;
    engine::RefPtr<engine::Sprite> m_pGuideIcon;
    engine::RefPtr<engine::LabelTTF> m_pGuideName;
    engine::RefPtr<CCSpriteButton> m_pGuideBtn;
    engine::RefPtr<engine::LabelTTF> m_pGuideLabel;
};
UI_LAYOUT_LOADER(UIGuide, engine::LayerLoader)
