#pragma once
// The revival window of team duels: return to town or revive by paying, the
// killer's name and the seconds left.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIReviveDDDXLogic;

class UIReviveDDDX : public UILayoutWindow<UIReviveDDDX, UIReviveDDDXLogic> {
public:
    UI_LAYOUT_CREATOR(UIReviveDDDX)
    ~UIReviveDDDX() override;
    static const UILayoutMembers<UIReviveDDDX>& layoutMembers();
    static const UILayoutButtons<UIReviveDDDX>& layoutButtons();

    // The HUD's logic of the window (slot 37): a new logic (the caller's
    // reference) listening to events 146 to 148.
    static engine::Ref* createLogic();

    void setUILogic(UIBaseLogic* logic) override;
    // Stores the logic (null is ignored) and gives it this window.
    void setUIReviveDDDXLogic(UIReviveDDDXLogic* logic);
    void setRemainingTime(int seconds);
    void setKillerName(const std::string& name);

    UI_BUTTON_HANDLER(ReviveDDDXCloseBtn)
    UI_BUTTON_HANDLER(ReviveDDDXConfirmBtn)
    UI_BUTTON_HANDLER(ReviveDDDXConfirmBtn2)

    engine::LabelTTF* getKillerName() const { return m_pReviveDDDXKillerName.get(); }
    engine::LabelTTF* getRemainingTime() const { return m_pReviveDDDXRemainingTime.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pReviveDDDXCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pReviveDDDXConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pReviveDDDXConfirmBtn2;
    engine::RefPtr<engine::LabelTTF> m_pReviveDDDXKillerName;
    engine::RefPtr<engine::LabelTTF> m_pReviveDDDXRemainingTime;
};

UI_LAYOUT_LOADER(UIReviveDDDX, engine::LayerLoader)
