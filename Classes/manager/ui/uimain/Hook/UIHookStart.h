#pragma once
// The auto-battle start window: how many charms to spend, one option, the
// two items with their bag counts and buy buttons, start and close. Built by
// the auto-battle controller under the HUD layer and hidden between uses.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIHookLogic;

class UIHookStart : public UILayoutWindow<UIHookStart, UIHookLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Hook/UIHookStart.ccbi";
    UI_LAYOUT_CREATOR(UIHookStart)
    static const UILayoutMembers<UIHookStart>& layoutMembers();
    static const UILayoutButtons<UIHookStart>& layoutButtons();

    // The controller the buttons go to; it stays the controller's.
    void setUIHookLogic(UIHookLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIHookStartChoseBtn)
    UI_BUTTON_HANDLER(UIHookStarkBtn01)
    UI_BUTTON_HANDLER(UIHookStarkCloseBtn)
    UI_BUTTON_HANDLER(UIHookStartIBuyBtn01)
    UI_BUTTON_HANDLER(UIHookStartIBuyBtn02)

    CustomEditBox* getCountBox() const { return m_pBuyingItemTextboxBtn.get(); }
    CCSpriteButton* getChoseBtn() const { return m_pUIHookStartChoseBtn.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_pUIHookStartTimeTxt.get(); }
    UIItemAction* getCharmSlot() const { return m_pUIHookStartItem01.get(); }
    UIItemAction* getSecondSlot() const { return m_pUIHookStartItem02.get(); }

private:
    engine::RefPtr<CustomEditBox> m_pBuyingItemTextboxBtn;
    engine::RefPtr<CCSpriteButton> m_pUIHookStartChoseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIHookStartTimeTxt;
    engine::RefPtr<CCSpriteButton> m_pUIHookStarkBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIHookStarkCloseBtn;
    engine::RefPtr<UIItemAction> m_pUIHookStartItem01;
    engine::RefPtr<CCSpriteButton> m_pUIHookStartIBuyBtn01;
    engine::RefPtr<engine::LabelTTF> m_pUIHookStartItemTxt01;
    engine::RefPtr<UIItemAction> m_pUIHookStartItem02;
    engine::RefPtr<CCSpriteButton> m_pUIHookStartIBuyBtn02;
    engine::RefPtr<engine::LabelTTF> m_pUIHookStartItemTxt02;
};
UI_LAYOUT_LOADER(UIHookStart, engine::LayerLoader)
