#pragma once
// The gift-pack window: five store gift packs by their store product ids. A
// product button hands its id to the platform hook and closes the window.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIRecharge2 : public UILayoutWindow<UIRecharge2> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Mall/UIRecharge2.ccbi";
    UI_LAYOUT_CREATOR(UIRecharge2)
    static const UILayoutMembers<UIRecharge2>& layoutMembers();
    static const UILayoutButtons<UIRecharge2>& layoutButtons();
    // The store product id of each product button, in button order.
    static const char* const kProducts[5];

    UI_BUTTON_HANDLER(UIRechargeCloseBtn2)
    UI_BUTTON_HANDLER(UIRechargeBtn12)
    UI_BUTTON_HANDLER(UIRechargeBtn22)
    UI_BUTTON_HANDLER(UIRechargeBtn23)
    UI_BUTTON_HANDLER(UIRechargeBtn42)
    UI_BUTTON_HANDLER(UIRechargeBtn52)

private:
    void buyProduct(int index);

    engine::RefPtr<CCSpriteButton> m_pUIRechargeCloseBtn2;
    engine::RefPtr<CustomSpriteButton> m_pUIRechargeBtn12;
    engine::RefPtr<CustomSpriteButton> m_pUIRechargeBtn22;
    engine::RefPtr<CustomSpriteButton> m_pUIRechargeBtn23;
    engine::RefPtr<CustomSpriteButton> m_pUIRechargeBtn42;
    engine::RefPtr<CustomSpriteButton> m_pUIRechargeBtn52;
};
UI_LAYOUT_LOADER(UIRecharge2, engine::LayerLoader)
