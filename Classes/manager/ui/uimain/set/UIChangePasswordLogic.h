#pragma once
// The change-password window's logic. The password is only read from the
// boxes when confirming; it is never logged or stored.
#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIChangePassword;

class UIChangePasswordLogic : public UIBaseLogic {
public:
    static constexpr int kMaxLength = 64;
    // Auto-released; null when initUI fails.
    static UIChangePasswordLogic* createLogic(UIChangePassword* window);
    // Keeps the window and sets both boxes up: any characters, at most 64,
    // no placeholder, masked.
    bool initUI(UIChangePassword* window);
    // Equal, non-empty entries go to the network manager and the window
    // closes; different or empty ones show text 100302 and leave it open.
    void onClickButtonCallBack_UIChangePasswordConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChangePasswordCloseBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    void close();
    UIChangePassword* m_pWindow = nullptr;
};
