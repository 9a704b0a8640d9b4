#pragma once
// The small guide panel of the first-weapon comparison: a close button and
// one button that puts the better weapon on.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIGuide : public UILayoutWindow<UIGuide> {
public:
    static constexpr const char* kLayout = "20130603/Files/Guide/UIGuide";
    UI_LAYOUT_CREATOR(UIGuide)
    static const UILayoutMembers<UIGuide>& layoutMembers();
    static const UILayoutButtons<UIGuide>& layoutButtons();
    UI_BUTTON_HANDLER(UIGuideCloseBtn)
    UI_BUTTON_HANDLER(GuideBtn)

    engine::RefPtr<engine::Sprite> m_pGuideTitle1;
    engine::RefPtr<engine::ControlButton> m_pUIGuideCloseBtn;
    engine::RefPtr<engine::Sprite> m_pGuideTitle2;
    engine::RefPtr<engine::Sprite> m_pGuideTitle3;
    engine::RefPtr<engine::Sprite> m_pGuideIcon;
    engine::RefPtr<engine::LabelTTF> m_pGuideName;
    engine::RefPtr<engine::ControlButton> m_pGuideBtn;
    engine::RefPtr<engine::LabelTTF> m_pGuideLabel;
};
UI_LAYOUT_LOADER(UIGuide, engine::LayerLoader)
