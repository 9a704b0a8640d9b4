#pragma once
// The delete-role confirmation of the choose-role page, a node of the login
// window's layout. It has no logic of its own: its three buttons go to the
// login controller, which fills its texts, shows it and sends the deletion.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class LoginLogic;

class UILoginDeleteRole : public UILayoutWindow<UILoginDeleteRole, LoginLogic>,
                          public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UILoginDeleteRole)
    ~UILoginDeleteRole() override;

    static const UILayoutMembers<UILoginDeleteRole>& layoutMembers();
    static const UILayoutButtons<UILoginDeleteRole>& layoutButtons();

    // Stores the controller; null keeps the one held.
    void setLoginLogic(LoginLogic* logic);
    LoginLogic* getLoginLogic() const { return m_pLogic; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    UI_BUTTON_HANDLER(PopupBigClose)
    UI_BUTTON_HANDLER(ChooseRolecancel)
    UI_BUTTON_HANDLER(ChooseRoleDelete)

    engine::ControlButton* getPopupBigClose() const { return m_pPopupBigClose.get(); }
    engine::LabelTTF* getDeletePlayerIDtxt() const { return m_pDeletePlayerIDtxt.get(); }
    engine::LabelTTF* getDeleteMPtxt() const { return m_pDeleteMPtxt.get(); }
    engine::LabelTTF* getDeleteLvtxt() const { return m_pDeleteLvtxt.get(); }
    CCSpriteButton* getChooseRolecancel() const { return m_pChooseRolecancel.get(); }
    CCSpriteButton* getChooseRoleDelete() const { return m_pChooseRoleDelete.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pPopupBigClose;
    engine::RefPtr<engine::LabelTTF> m_pDeletePlayerIDtxt;
    engine::RefPtr<engine::LabelTTF> m_pDeleteMPtxt;
    engine::RefPtr<engine::LabelTTF> m_pDeleteLvtxt;
    engine::RefPtr<CCSpriteButton> m_pChooseRolecancel;
    engine::RefPtr<CCSpriteButton> m_pChooseRoleDelete;
};

UI_LAYOUT_LOADER(UILoginDeleteRole, engine::LayerLoader)
