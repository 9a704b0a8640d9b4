#pragma once
// The change-password window: the new account password typed twice, both
// boxes masked, and a confirm that hands it over only when the two agree.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/set/UIChangePasswordLogic.h"

class UIChangePassword : public UILayoutWindow<UIChangePassword, UIChangePasswordLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Setting/UIChangePassword.ccbi";
    UI_LAYOUT_CREATOR(UIChangePassword)
    static const UILayoutMembers<UIChangePassword>& layoutMembers();
    static const UILayoutButtons<UIChangePassword>& layoutButtons();
    // Makes the logic once; it lives as long as the window.
    void initLogic();
    UI_BUTTON_HANDLER(UIChangePasswordConfirmBtn)
    UI_BUTTON_HANDLER(UIChangePasswordCloseBtn)

    CustomEditBox* getInputbox() const { return m_pUIChangePasswordInputbox.get(); }
    CustomEditBox* getInputbox2() const { return m_pUIChangePasswordInputbox2.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIChangePasswordConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pUIChangePasswordCloseBtn;
    engine::RefPtr<CustomEditBox> m_pUIChangePasswordInputbox;
    engine::RefPtr<CustomEditBox> m_pUIChangePasswordInputbox2;
};
UI_LAYOUT_LOADER(UIChangePassword, engine::LayerLoader)
