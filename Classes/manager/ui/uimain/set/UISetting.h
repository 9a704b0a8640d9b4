#pragma once
// The settings window: two pages of switches (the player's own and those the
// server keeps), the tabs, back to login, the platform centre and the mail.
// The switches are check buttons made over the layout's position buttons.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CheckButton.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/set/UISetLogic.h"

class UIMainLogic;

class UISetting : public UILayoutWindow<UISetting, UISetLogic>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Setting/UISetting.ccbi";
    // Switch types 1 to 12; index 0 and type 8 have no switch.
    static constexpr int kTypes = 13;
    UI_LAYOUT_CREATOR(UISetting)
    static const UILayoutMembers<UISetting>& layoutMembers();
    static const UILayoutButtons<UISetting>& layoutButtons();
    // Makes the switches over their position buttons, once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Makes the logic and links both.
    void initLogic();
    // The HUD's set-up of the window it hosts: the logic, then the switches
    // from the stored values.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);
    void setUISetLogic(UISetLogic* logic);
    UI_BUTTON_HANDLER(SettingCloseBtn)
    UI_BUTTON_HANDLER(SettingLeftBtn1)
    UI_BUTTON_HANDLER(SettingLeftBtn2)
    UI_BUTTON_HANDLER(SettingLeftBtn3)
    UI_BUTTON_HANDLER(SettingPlatformBtn)
    UI_BUTTON_HANDLER(SettingMailBtn)
    // A switch released: its type is its tag.
    void onSwitch(engine::Ref* sender, engine::ControlEvent event);

    // The switch of a type; null for a type without one.
    CheckButton* getSwitch(int type) const;
    engine::Layer* getPage(int page) const;
    CCSpriteButton* getTab(int page) const;
    CCSpriteButton* getBackButton() const { return m_pSettingLeftBtn3.get(); }
    CCSpriteButton* getPlatformButton() const { return m_pSettingPlatformBtn.get(); }
    CCSpriteButton* getMailButton() const { return m_pSettingMailBtn.get(); }

    // Binds the position button of a switch type.
    template <int Type> static bool assignPosition(UISetting& window, engine::Node* node) {
        auto* button = dynamic_cast<CCSpriteButton*>(node);
        window.m_arrPositions[Type].reset(button);
        return button || !node;
    }
    template <int Type> static bool positionBound(const UISetting& window) {
        return static_cast<bool>(window.m_arrPositions[Type]);
    }

private:
    engine::RefPtr<CCSpriteButton> m_pSettingCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pSettingLeftBtn1;
    engine::RefPtr<CCSpriteButton> m_pSettingLeftBtn2;
    engine::RefPtr<CCSpriteButton> m_pSettingLeftBtn3;
    engine::RefPtr<CCSpriteButton> m_pSettingLeftBtn4;
    std::array<engine::RefPtr<CCSpriteButton>, kTypes> m_arrPositions;
    engine::RefPtr<engine::Layer> m_pSettingLayer1;
    engine::RefPtr<engine::Layer> m_pSettingLayer2;
    engine::RefPtr<CCSpriteButton> m_pSettingPlatformBtn;
    engine::RefPtr<CCSpriteButton> m_pSettingMailBtn;
    std::array<engine::RefPtr<CheckButton>, kTypes> m_arrSwitches;
    bool m_bSwitchesMade = false;
};
UI_LAYOUT_LOADER(UISetting, engine::LayerLoader)
