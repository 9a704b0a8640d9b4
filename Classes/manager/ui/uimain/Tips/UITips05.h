#pragma once
// A network notice with a message and three animated dots. The dots run
// while the tip is visible, on one counter shared by every instance, so a
// notice shown again carries on where the last one stopped.
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UITips05 : public UILayoutWindow<UITips05> {
public:
    UI_LAYOUT_CREATOR(UITips05)
    static const UILayoutMembers<UITips05>& layoutMembers();
    static const UILayoutButtons<UITips05>& layoutButtons();

    // Visible: the dots advance every 0.5 s; hidden: they stop.
    void setVisible(bool visible) override;
    // "", ".", ".." or "..." by the shared counter, which then advances.
    void loding(float dt);

    static int s_nDotCount;

    engine::RefPtr<engine::LabelTTF> m_pMsg;
    engine::RefPtr<engine::Sprite> m_pIcon;
    engine::RefPtr<engine::LabelTTF> m_pTimes;
};
UI_LAYOUT_LOADER(UITips05, engine::LayerLoader)
