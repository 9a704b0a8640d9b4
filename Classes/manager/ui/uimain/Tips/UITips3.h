#pragma once
// The out-of-drug prompt of the HUD: a text for the drug kind that ran out
// and a button that walks the player to the drug seller. Its logic decides
// when it shows; the panel owns the logic.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Tips/UITips3Logic.h"

class UITips3 : public UILayoutWindow<UITips3, UITips3Logic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Tips/UITips3.ccbi";

    UI_LAYOUT_CREATOR(UITips3)
    static const UILayoutMembers<UITips3>& layoutMembers();
    static const UILayoutButtons<UITips3>& layoutButtons();

    // Makes a logic, initialises it and links the two.
    void initLogic();
    // Makes the logic the panel's (held until the panel goes) and the panel
    // the logic's window; null changes nothing.
    void setUITips3Logic(UITips3Logic* logic);
    void setContent(const char* text);

    UI_BUTTON_HANDLER(Tips3CloseBtn)
    UI_BUTTON_HANDLER(Tips3Btn1)

    engine::LabelTTF* getContentLabel() const { return m_pContentLabel.get(); }
    engine::ControlButton* getRouteButton() const { return m_pRouteBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pTitleLabel;
    engine::RefPtr<engine::LabelTTF> m_pContentLabel;
    engine::RefPtr<engine::ControlButton> m_pRouteBtn;
};
UI_LAYOUT_LOADER(UITips3, engine::LayerLoader)
