#pragma once
// The description text inside the detail panel's description scroll view;
// the controller sets its label.
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/instance/DungeonView.h"

class UIInstanceNewScrollText : public DungeonView<UIInstanceNewScrollText, UIBaseLogic> {
public:
    UI_LAYOUT_CREATOR(UIInstanceNewScrollText)
    static const UILayoutMembers<UIInstanceNewScrollText>& layoutMembers();
    static const UILayoutButtons<UIInstanceNewScrollText>& layoutButtons();

    engine::LabelTTF* getLabel() const { return m_pUIInstanceNewScrollTextLabel.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceNewScrollTextLabel;
};
UI_LAYOUT_LOADER(UIInstanceNewScrollText, engine::LayerLoader)
