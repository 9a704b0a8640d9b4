#pragma once
// The claim window of one auto-battle run: its duration, experience and
// zhenqi, and the claim ticket it costs, with claim or, without a ticket, buy.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIRegistryWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Hook/UIHookEnd2NewLogic.h"

class UIHookEnd2New : public UIRegistryWindow<UIHookEnd2New, UIHookEnd2NewLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Hook/UIHookEnd2New.ccbi";
    UI_LAYOUT_CREATOR(UIHookEnd2New)
    static const UILayoutMembers<UIHookEnd2New>& layoutMembers();
    static const UILayoutButtons<UIHookEnd2New>& layoutButtons();
    // The HUD's logic of the window (the caller's reference), listening to 201 and 202.
    static engine::Ref* createLogic();

    UI_BUTTON_HANDLER(UIHookEnd2NewCloseBtn)
    UI_BUTTON_HANDLER(UIHookEnd2NewMBtn01)
    UI_BUTTON_HANDLER(UIHookEnd2NewMBtn02)

    void setDuration(const std::string& text);
    void setExp(int exp);
    void setZhenqi(int zhenqi);
    // The ticket slot with the count held and needed; claim is enabled with
    // enough, and shown with at least one held, buy only with none.
    void setCostItem(int goodsId, int held, int needed);

    engine::LabelTTF* getDurationLabel() const { return m_pUIHookEnd2NewTimeTxt01.get(); }
    engine::LabelTTF* getExpLabel() const { return m_pUIHookEnd2NewTimeTxt02.get(); }
    engine::LabelTTF* getZhenqiLabel() const { return m_pUIHookEnd2NewTimeTxt03.get(); }
    engine::LabelTTF* getHeldLabel() const { return m_pUIHookEnd2NewNumber01.get(); }
    engine::LabelTTF* getNeededLabel() const { return m_pUIHookEnd2NewNumber02.get(); }
    UIItemActionClick* getTicketSlot() const { return m_pUIHookEnd2NewItem01.get(); }
    CCSpriteButton* getClaimBtn() const { return m_pUIHookEnd2NewMBtn01.get(); }
    CCSpriteButton* getBuyBtn() const { return m_pUIHookEnd2NewMBtn02.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIHookEnd2NewTimeTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIHookEnd2NewTimeTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUIHookEnd2NewTimeTxt03;
    engine::RefPtr<CCSpriteButton> m_pUIHookEnd2NewCloseBtn;
    engine::RefPtr<UIItemActionClick> m_pUIHookEnd2NewItem01;
    engine::RefPtr<engine::LabelTTF> m_pUIHookEnd2NewNumber01;
    engine::RefPtr<engine::LabelTTF> m_pUIHookEnd2NewNumber02;
    engine::RefPtr<CCSpriteButton> m_pUIHookEnd2NewMBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIHookEnd2NewMBtn02;
};
UI_LAYOUT_LOADER(UIHookEnd2New, engine::LayerLoader)
