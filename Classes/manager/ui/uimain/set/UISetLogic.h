#pragma once
// The settings' logic: every switch of the player is stored and applied
// through saveSystemSet, which the HUD uses too (its shield button and its
// display-mode confirmation), and initSetNotUI applies them all at each map
// entry without the window.
#include <string>

#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UISetting;

class UISetLogic : public UIBaseLogic {
public:
    static constexpr int kBackToLoginText = 100026;
    // Auto-released.
    static UISetLogic* create();
    // The switch types.
    enum SetType {
        kHideOthers = 1,
        kHideNames = 2,
        kNoVibration = 3,
        kHidePanel = 4,
        kNoMusic = 5,
        kNoEffects = 6,
        kDisplayMode = 12,
    };
    // What a switch does when it changes.
    enum class Effect { Others, Names, Vibration, Panel, Music, SoundEffects, Server, DisplayMode };
    struct SetRow {
        int type;
        // The position button of its switch in the window; null when the window has none.
        const char* control;
        Effect effect;
    };
    // Every switch, in type order.
    static const SetRow* setTypes(int* count);
    static const SetRow* setRow(int type);

    // The stored key of a switch: "idset<player>:<type>", or the display-mode
    // key shared by every player of the device.
    static std::string settingKey(int type);
    // The stored value of a per-player switch (false when never stored).
    static bool isSetOn(int type);

    // Stores the switch (and flushes), then applies it; types without a row
    // are only stored.
    static void saveSystemSet(int type, bool on);
    // Types 1 to 7 and 9 to 11 in order, each from its stored value: the local
    // switches are applied and the server's are sent.
    static void initSetNotUI();
    // Raises callback event 446 with 1 in its first integer when other
    // players are shown and 1 in its second when their names are.
    static void refreshMainShieldBtn();
    // Sends CGSetting {type, on} without storing.
    static void sendMessage(int type, bool on);

    // ---- The window ----
    // Links the window and lays it out for the channel: page 1 first; only
    // the channels with a platform centre keep its button.
    void setUISetting(UISetting* window);
    UISetting* getUISetting() const { return m_pWindow; }
    // Fills the switches from the stored values (applying types 1 to 4 and
    // sending the server's), then the channel's second layout step.
    void initSet();
    // Shows page 1 or 2 and disables its tab.
    void hideLayer(int page);
    void refreshSetting() { hideLayer(1); }
    // Enables or disables every switch of a page.
    void setBtnEnabled(int page, bool enabled);
    // Opens the change-password window on the settings window's parent and
    // closes the settings window.
    void showUIChangePassword();
    // A switch pressed: flipped and saved; the display mode asks the HUD
    // first (callback event 466).
    void onSwitch(int type);
    void onClickButtonCallBack_SettingCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SettingLeftBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SettingLeftBtn2(engine::Ref* sender, engine::ControlEvent event);
    // Back to login, once the player confirms.
    void onClickButtonCallBack_SettingLeftBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SettingPlatformBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SettingMailBtn(engine::Ref* sender, engine::ControlEvent event);
    // The confirmation of back to login: the current map is forgotten and the
    // game scene returns to login.
    void onBackToLogin(engine::Ref* object);

private:
    void close();
    // The window's logic does not hold the window: the window holds it.
    UISetting* m_pWindow = nullptr;
};
