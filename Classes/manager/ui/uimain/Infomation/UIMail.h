#pragma once
// The mail box: a scroll view of one row per mail and a close button. It
// holds its logic, so the logic lives exactly as long as the box.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Infomation/UIMailLogic.h"

class UIMainLogic;

class UIMail : public UILayoutWindow<UIMail, UIMailLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Infomation/UIMail.ccbi";
    UI_LAYOUT_CREATOR(UIMail)
    static const UILayoutMembers<UIMail>& layoutMembers();
    static const UILayoutButtons<UIMail>& layoutButtons();
    // The HUD's set-up of the box it hosts: a new logic, its initView with
    // the box, then the box holds it.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);
    // Null is ignored; the previous logic is let go.
    void setUIMailLogic(UIMailLogic* logic);
    UI_BUTTON_HANDLER(UIMailCloseBtn)

    CustomScrollView* getScroll() const { return m_pInfoLayer4Scroll.get(); }
    CCSpriteButton* getCloseButton() const { return m_pUIMailCloseBtn.get(); }

private:
    engine::RefPtr<CustomScrollView> m_pInfoLayer4Scroll;
    engine::RefPtr<CCSpriteButton> m_pUIMailCloseBtn;
};
UI_LAYOUT_LOADER(UIMail, engine::LayerLoader)
