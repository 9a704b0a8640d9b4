#pragma once
// The membership window's all-levels popup: eight rows in a scroll list with
// its marker, and a close button that only hides the popup.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIActivityCorvaneLogic;

class UIActivityCorvane01 : public UILayoutWindow<UIActivityCorvane01, UIActivityCorvaneLogic> {
public:
    UI_LAYOUT_CREATOR(UIActivityCorvane01)
    static const UILayoutMembers<UIActivityCorvane01>& layoutMembers();
    static const UILayoutButtons<UIActivityCorvane01>& layoutButtons();
    // The controller, held without a reference (it holds this popup).
    void setUIActivityCorvaneLogic(UIActivityCorvaneLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIACorvane01CloseButton)

    CCSpriteButton* getCloseBtn() const { return m_pUIACorvane01CloseButton.get(); }
    CustomScrollView* getList() const { return m_pUIAQ01List.get(); }
    engine::Sprite* getLine() const { return m_pUIAQ01UseLine.get(); }
    engine::Sprite* getMarker() const { return m_pUIAQ01Useup.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIACorvane01CloseButton;
    engine::RefPtr<CustomScrollView> m_pUIAQ01List;
    engine::RefPtr<engine::Sprite> m_pUIAQ01UseLine;
    engine::RefPtr<engine::Sprite> m_pUIAQ01Useup;
};

UI_LAYOUT_LOADER(UIActivityCorvane01, engine::LayerLoader)
