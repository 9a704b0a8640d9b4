#pragma once
// The own-account window: an account form (account, password, enter, find
// password, one-click register, register) and a register form (account,
// password, confirm, return). Every button goes to the login controller's
// operation of the same name; before a controller is attached they do nothing.
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIPassport : public UILayoutWindow<UIPassport, LoginLogic> {
public:
    UI_LAYOUT_CREATOR(UIPassport)
    static const UILayoutMembers<UIPassport>& layoutMembers();
    static const UILayoutButtons<UIPassport>& layoutButtons();

    // A null controller keeps the one attached.
    void setLoginLogic(LoginLogic* logic);

    UI_BUTTON_HANDLER(gapButton)
    UI_BUTTON_HANDLER(PassportAccountClearBtn)
    UI_BUTTON_HANDLER(PassportPasswordClearBtn)
    UI_BUTTON_HANDLER(PassportEnterBtn)
    UI_BUTTON_HANDLER(PassportFindPasswordBtn)
    UI_BUTTON_HANDLER(PassportOneClickRigisterBtn)
    UI_BUTTON_HANDLER(PassportRegisterBtn)
    UI_BUTTON_HANDLER(RegisterReturnBtn)
    UI_BUTTON_HANDLER(RegisterAccountClearBtn)
    UI_BUTTON_HANDLER(RegisterPasswordClearBtn)
    UI_BUTTON_HANDLER(RegisterConfirmBtn)

    CustomEditBox* getPassportAccount() const { return m_pPassportAccount.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pGapButton;
    engine::RefPtr<CustomEditBox> m_pPassportAccount;
    engine::RefPtr<engine::ControlButton> m_pPassportAccountClearBtn;
    engine::RefPtr<CustomEditBox> m_pPassportPassword;
    engine::RefPtr<engine::ControlButton> m_pPassportPasswordClearBtn;
    engine::RefPtr<engine::ControlButton> m_pPassportEnterBtn;
    engine::RefPtr<engine::ControlButton> m_pPassportFindPasswordBtn;
    engine::RefPtr<engine::LabelTTF> m_pErrorTip;
    engine::RefPtr<engine::ControlButton> m_pPassportOneClickRigisterBtn;
    engine::RefPtr<engine::ControlButton> m_pPassportRegisterBtn;
    engine::RefPtr<engine::Node> m_pPassportNode1;
    engine::RefPtr<engine::ControlButton> m_pRegisterReturnBtn;
    engine::RefPtr<CustomEditBox> m_pRegisterAccount;
    engine::RefPtr<engine::ControlButton> m_pRegisterAccountClearBtn;
    engine::RefPtr<CustomEditBox> m_pRegisterPassword;
    engine::RefPtr<engine::ControlButton> m_pRegisterPasswordClearBtn;
    engine::RefPtr<engine::LabelTTF> m_pRigisterErrorTip;
    engine::RefPtr<engine::ControlButton> m_pRegisterConfirmBtn;
    engine::RefPtr<engine::Node> m_pPassportNode2;
};
UI_LAYOUT_LOADER(UIPassport, engine::LayerLoader)
