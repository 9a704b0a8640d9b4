#pragma once
// The dungeon window: the frame with its close button. The controller it
// makes loads the detail panel and the sweep result into it; the window is
// the controller's only holder.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/instance/DungeonView.h"
#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"

class UIInstanceNew : public DungeonView<UIInstanceNew, UIInstanceNewLogic>, public UIInstanceNewLogicHolder {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Instance/UIInstanceNew.ccbi";

    UI_LAYOUT_CREATOR(UIInstanceNew)
    ~UIInstanceNew() override;
    static const UILayoutMembers<UIInstanceNew>& layoutMembers();
    static const UILayoutButtons<UIInstanceNew>& layoutButtons();

    // Makes the controller once.
    void initLogic();
    UIInstanceNewLogic* getUIInstanceNewLogic() const override { return m_pLogic; }

    UI_BUTTON_HANDLER(InstanceNewCloseBtn)

    CCSpriteButton* getCloseBtn() const { return m_pInstanceNewCloseBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pInstanceNewCloseBtn;
};
UI_LAYOUT_LOADER(UIInstanceNew, engine::LayerLoader)
