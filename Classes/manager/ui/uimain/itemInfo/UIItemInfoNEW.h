#pragma once
// The item information popup: six alternative layers describing an item, a
// piece of equipment (alone, beside a compared piece or beside the worn
// one) or a skill, with the buttons of the place it was opened from. The
// view binds its nodes and forwards every button to its controller, which
// it keeps; the controller decides what shows.
#include <array>

#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEWLogic.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEWNodes.h"

class UIItemInfoNEW : public UILayoutWindow<UIItemInfoNEW, UIItemInfoNEWLogic> {
public:
    UI_LAYOUT_CREATOR(UIItemInfoNEW)
    ~UIItemInfoNEW() override;
    static const UILayoutMembers<UIItemInfoNEW>& layoutMembers();
    static const UILayoutButtons<UIItemInfoNEW>& layoutButtons();

    // A new controller, registered for its events; the caller owns the reference.
    static engine::Ref* createLogic();
    // Keeps the controller and hands it this view.
    void setLogic(UIItemInfoNEWLogic* logic);
    // The HUD binds its hosted windows' logic this way.
    void setUILogic(UIBaseLogic* logic) override;

    CustomScrollView* getScroll(iteminfo::Scroll scroll) const { return m_arrScrolls[scroll].get(); }
    engine::Control* getButton(iteminfo::Button button) const { return m_arrButtons[button].get(); }
    engine::Layer* getLayer(iteminfo::Layer layer) const { return m_arrLayers[layer].get(); }

#define ITEMINFO_DECLARE_HANDLER(Name) UI_BUTTON_HANDLER(Name)
    ITEMINFO_BUTTONS(ITEMINFO_DECLARE_HANDLER)
#undef ITEMINFO_DECLARE_HANDLER

    std::array<engine::RefPtr<CustomScrollView>, iteminfo::kScrolls> m_arrScrolls;
    std::array<engine::RefPtr<engine::Control>, iteminfo::kButtons> m_arrButtons;
    std::array<engine::RefPtr<engine::Layer>, iteminfo::kLayers> m_arrLayers;
};
UI_LAYOUT_LOADER(UIItemInfoNEW, engine::LayerLoader)
