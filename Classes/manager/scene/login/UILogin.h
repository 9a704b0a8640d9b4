#pragma once
// The one window of the login screen. Its layout holds every page of the
// login (frame, account and platform pages, server list, create-role and
// choose-role pages with the delete-role dialog); the window binds the
// layout's nodes by name and forwards every button and the server table's
// callbacks to the login controller, which shows, hides and fills the pages.
#include <string>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomTableView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "manager/scene/login/UILoginDeleteRole.h"
#include "manager/scene/login/UILoginServerBar.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class LoginLogic;

class UILogin : public UILayoutWindow<UILogin, LoginLogic>,
                public engine::NodeLoaderListener,
                public engine::TableViewDataSource,
                public engine::TableViewDelegate {
public:
    // One bound member: its layout name, how it is bound and how it is read.
    struct Member {
        const char* name;
        bool (*assign)(UILogin& window, engine::Node* node);
        engine::Node* (*read)(const UILogin& window);
        bool (*bound)(const UILogin& window);
    };

    UI_LAYOUT_CREATOR(UILogin)
    ~UILogin() override;

    static const std::vector<Member>& members();
    static const UILayoutMembers<UILogin>& layoutMembers();
    static const UILayoutButtons<UILogin>& layoutButtons();

    // Stores the controller; null keeps the one held.
    void setLoginLogic(LoginLogic* logic);
    LoginLogic* getLoginLogic() const { return m_pLogic; }

    // The bound node of a layout name; null when the name is not bound.
    engine::Node* getMember(const std::string& name) const;
    template <class T> T* getMemberAs(const std::string& name) const {
        return dynamic_cast<T*>(getMember(name));
    }

    // The table view is wired once the layout has loaded.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    // Shows the delete-role dialog at the next frame, once the press that
    // opened it has been dispatched.
    void startTouchPriority();
    void updateTouchPriority(float dt);

    UI_BUTTON_HANDLER(LoginAccountBtn1)
    UI_BUTTON_HANDLER(LoginAccountBtn4)
    UI_BUTTON_HANDLER(LoginCoverBtn1)
    UI_BUTTON_HANDLER(LoginCoverBtn2)
    UI_BUTTON_HANDLER(LoginBtn)
    UI_BUTTON_HANDLER(EnterGameBtn)
    UI_BUTTON_HANDLER(LogoutBtn)
    UI_BUTTON_HANDLER(LoginServerBackBtn)
    UI_BUTTON_HANDLER(LoginServerRecommendBtn)
    UI_BUTTON_HANDLER(LoginServerAreaBtn01)
    UI_BUTTON_HANDLER(LoginServerAreaBtn02)
    UI_BUTTON_HANDLER(LoginServerAreaBtn03)
    UI_BUTTON_HANDLER(LoginServerEnterBtn)
    UI_BUTTON_HANDLER(LoginCreateRoleBtn1)
    UI_BUTTON_HANDLER(LoginCreateRoleBtn2)
    UI_BUTTON_HANDLER(LoginCreateRoleBtn3)
    UI_BUTTON_HANDLER(LoginCreateRoleBtn4)
    UI_BUTTON_HANDLER(LoginCreateRoleBtn5)
    UI_BUTTON_HANDLER(LoginCreateRoleBtn6)
    UI_BUTTON_HANDLER(LoginCreateRoleBtn7)
    UI_BUTTON_HANDLER(LoginChooseRoleNode1Btn1)
    UI_BUTTON_HANDLER(LoginChooseRoleNode1Btn2)
    UI_BUTTON_HANDLER(LoginChooseRoleNode2Btn1)
    UI_BUTTON_HANDLER(LoginChooseRoleNode2Btn2)
    UI_BUTTON_HANDLER(LoginChooseRoleNode3Btn1)
    UI_BUTTON_HANDLER(LoginChooseRoleNode3Btn2)
    UI_BUTTON_HANDLER(LoginChooseRoleNode4Btn1)
    UI_BUTTON_HANDLER(LoginChooseRoleNode4Btn2)
    UI_BUTTON_HANDLER(LoginChooseRoleBtn1)
    UI_BUTTON_HANDLER(LoginChooseRoleBtn2)
    UI_BUTTON_HANDLER(LoginChooseRoleBtn3)
    UI_BUTTON_HANDLER(LoginPlatformZelqLayerBtn1)
    UI_BUTTON_HANDLER(LoginPlatformZelqLayerBtn2)
    UI_BUTTON_HANDLER(LoginPlatformZelqLayerLogoutBtn)

private:
    template <auto Slot> static engine::Node* readSlot(const UILogin& window) { return (window.*Slot).get(); }
    template <auto Slot> static Member loginMember(const char* name) {
        return {name, &uilayout::assignSlot<Slot>, &readSlot<Slot>, &uilayout::slotBound<Slot>};
    }

    engine::RefPtr<engine::Node> m_p_blacktop;
    engine::RefPtr<engine::Node> m_p_blackfloor;
    engine::RefPtr<engine::Sprite> m_p_UILoginLogo01;
    engine::RefPtr<engine::Node> m_p_UILoginLogoNode01;
    engine::RefPtr<engine::Sprite> m_p_UILoginLogo02;
    engine::RefPtr<engine::Node> m_p_UILoginLogoNode02;
    engine::RefPtr<engine::LabelTTF> m_p_LoginClientVersionLabelName;
    engine::RefPtr<engine::LabelTTF> m_p_LoginClientVersionLabel;
    engine::RefPtr<engine::LabelTTF> m_p_LoginResourceVersionLabelName;
    engine::RefPtr<engine::LabelTTF> m_p_LoginResourceVersionLabel;
    engine::RefPtr<engine::LabelTTF> m_p_AccountErrorTip;
    engine::RefPtr<engine::LabelTTF> m_p_AccountErrorTip2;
    engine::RefPtr<CustomEditBox> m_p_LoginAccountInputbox1;
    engine::RefPtr<CustomEditBox> m_p_LoginAccountInputbox2;
    engine::RefPtr<CCSpriteButton> m_p_LoginAccountBtn1;
    engine::RefPtr<engine::ControlButton> m_p_LoginAccountBtn4;
    engine::RefPtr<CCSpriteButton> m_p_LoginCoverBtn1;
    engine::RefPtr<CCSpriteButton> m_p_LoginCoverBtn2;
    engine::RefPtr<engine::Node> m_p_LoginLocalLayer;
    engine::RefPtr<engine::Sprite> m_p_LoginLoginBox;
    engine::RefPtr<engine::ControlButton> m_p_LoginLoginBtn;
    engine::RefPtr<engine::ControlButton> m_p_LoginEnterGameBtn;
    engine::RefPtr<engine::LabelTTF> m_p_LoginFirstLabel01;
    engine::RefPtr<engine::LabelTTF> m_p_LoginName;
    engine::RefPtr<engine::LabelTTF> m_p_LoginFirstLabel02;
    engine::RefPtr<engine::ControlButton> m_p_LoginLogoutBtn;
    engine::RefPtr<engine::Node> m_p_LoginPlatformLayer;
    engine::RefPtr<engine::Layer> m_p_LoginAccountLayer;
    engine::RefPtr<CCSpriteButton> m_p_LoginServerBackBtn;
    engine::RefPtr<CustomTableView> m_p_ScrollLoginServerList;
    engine::RefPtr<engine::Sprite> m_p_LoginServerLastSelectImg;
    engine::RefPtr<engine::Sprite> m_p_LoginServerRecommendImg;
    engine::RefPtr<UILoginServerBar> m_p_LoginServerLastSelectNode;
    engine::RefPtr<CCSpriteButton> m_p_LoginServerRecommendBtn;
    engine::RefPtr<CCSpriteButton> m_p_LoginServerAreaBtn01;
    engine::RefPtr<CCSpriteButton> m_p_LoginServerAreaBtn02;
    engine::RefPtr<CCSpriteButton> m_p_LoginServerAreaBtn03;
    engine::RefPtr<CCSpriteButton> m_p_LoginServerEnterBtn;
    engine::RefPtr<engine::Layer> m_p_LoginServerLayer;
    engine::RefPtr<CCSpriteButton> m_p_LoginCreateRoleBtn1;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleIconJ;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleIconJ2;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleImageJ;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleWordJ;
    engine::RefPtr<engine::Node> m_p_CreateRoleLayerNodeJ;
    engine::RefPtr<CCSpriteButton> m_p_LoginCreateRoleBtn2;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleIconM;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleIconM2;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleImageM;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleWordM;
    engine::RefPtr<engine::Node> m_p_CreateRoleLayerNodeM;
    engine::RefPtr<CCSpriteButton> m_p_LoginCreateRoleBtn3;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleIconT;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleIconT2;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleImageT;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleWordT;
    engine::RefPtr<engine::Node> m_p_CreateRoleLayerNodeT;
    engine::RefPtr<CCSpriteButton> m_p_LoginCreateRoleBtn4;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleIconY;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleIconY2;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleImageY;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleWordY;
    engine::RefPtr<engine::Node> m_p_CreateRoleLayerNodeY;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleTable;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleAvatarJ;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleAvatarT;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleAvatarY;
    engine::RefPtr<engine::Sprite> m_p_LoginCreateRoleAvatarM;
    engine::RefPtr<CustomEditBox> m_p_LoginCreateRoleInputbox;
    engine::RefPtr<CCSpriteButton> m_p_LoginCreateRoleBtn7;
    engine::RefPtr<CCSpriteButton> m_p_LoginCreateRoleBtn5;
    engine::RefPtr<CCSpriteButton> m_p_LoginCreateRoleBtn6;
    engine::RefPtr<engine::LabelTTF> m_p_CreateRoleErrorTip;
    engine::RefPtr<engine::Layer> m_p_CreateRoleLayer;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleTable;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleAvatarJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleAvatarT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleAvatarY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleAvatarM;
    engine::RefPtr<engine::ControlButton> m_p_LoginChooseRoleNode1Btn2;
    engine::RefPtr<engine::ControlButton> m_p_LoginChooseRoleNode1Btn1;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1LabelJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1LabelM;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1LabelT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1LabelY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1HeadJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1HeadM;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1HeadT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1HeadY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode1Effect;
    engine::RefPtr<engine::LabelTTF> m_p_LoginChooseRoleNode1Name;
    engine::RefPtr<engine::LabelTTF> m_p_LoginChooseRoleNode1Level;
    engine::RefPtr<engine::Node> m_p_LoginChooseRoleNode1;
    engine::RefPtr<engine::ControlButton> m_p_LoginChooseRoleNode2Btn2;
    engine::RefPtr<engine::ControlButton> m_p_LoginChooseRoleNode2Btn1;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2LabelJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2LabelM;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2LabelT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2LabelY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2HeadJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2HeadM;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2HeadT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2HeadY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode2Effect;
    engine::RefPtr<engine::LabelTTF> m_p_LoginChooseRoleNode2Name;
    engine::RefPtr<engine::LabelTTF> m_p_LoginChooseRoleNode2Level;
    engine::RefPtr<engine::Node> m_p_LoginChooseRoleNode2;
    engine::RefPtr<engine::ControlButton> m_p_LoginChooseRoleNode3Btn2;
    engine::RefPtr<engine::ControlButton> m_p_LoginChooseRoleNode3Btn1;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3LabelJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3LabelM;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3LabelT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3LabelY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3HeadJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3HeadM;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3HeadT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3HeadY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode3Effect;
    engine::RefPtr<engine::LabelTTF> m_p_LoginChooseRoleNode3Name;
    engine::RefPtr<engine::LabelTTF> m_p_LoginChooseRoleNode3Level;
    engine::RefPtr<engine::Node> m_p_LoginChooseRoleNode3;
    engine::RefPtr<engine::ControlButton> m_p_LoginChooseRoleNode4Btn2;
    engine::RefPtr<engine::ControlButton> m_p_LoginChooseRoleNode4Btn1;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4LabelJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4LabelM;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4LabelT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4LabelY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4HeadJ;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4HeadM;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4HeadT;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4HeadY;
    engine::RefPtr<engine::Sprite> m_p_LoginChooseRoleNode4Effect;
    engine::RefPtr<engine::LabelTTF> m_p_LoginChooseRoleNode4Name;
    engine::RefPtr<engine::LabelTTF> m_p_LoginChooseRoleNode4Level;
    engine::RefPtr<engine::Node> m_p_LoginChooseRoleNode4;
    engine::RefPtr<CCSpriteButton> m_p_LoginChooseRoleBtn1;
    engine::RefPtr<CCSpriteButton> m_p_LoginChooseRoleBtn2;
    engine::RefPtr<CCSpriteButton> m_p_LoginChooseRoleBtn3;
    engine::RefPtr<engine::Layer> m_p_ChooseRoleLayer;
    engine::RefPtr<UILoginDeleteRole> m_p_DeleteRoleDlg;
    engine::RefPtr<CCSpriteButton> m_p_LoginPlatformZelqLayerBtn1;
    engine::RefPtr<CCSpriteButton> m_p_LoginPlatformZelqLayerBtn2;
    engine::RefPtr<engine::LabelTTF> m_p_LoginPlatformZelqLayerLabel01;
    engine::RefPtr<engine::LabelTTF> m_p_LoginPlatformZelqLayerName;
    engine::RefPtr<engine::LabelTTF> m_p_LoginPlatformZelqLayerLabel02;
    engine::RefPtr<engine::ControlButton> m_p_LoginPlatformZelqLayerLogoutBtn;
    engine::RefPtr<engine::Node> m_p_LoginPlatformZelqLayer;
};

UI_LAYOUT_LOADER(UILogin, engine::LayerLoader)
