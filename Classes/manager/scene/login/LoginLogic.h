#pragma once
// The controller of the login screen. For now it keeps which connection tip
// the screen shows; the login window, its pages and its boxes come later.
#include <functional>
#include <string>
#include <vector>

#include "Packets/Login/TOC/GCResRoles.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ModalDialog.h"

namespace engine {
class Array;
class Node;
class TableView;
class TableViewCell;
} // namespace engine

class ServerItem;
class UILoginServerBar;

class LoginLogic : public engine::Ref {
public:
    // Tip kinds of onShow_Tip.
    enum kTip { kTipNone = 0, kTipReconnecting = 1, kTipConnectionLost = 2, kTipServerMessage = 3 };

    // Auto-released; null when init fails.
    static LoginLogic* createWithScene(engine::Node* scene);
    virtual bool init(engine::Node* scene);

    // 0 hides the connection tips, 1 shows the reconnecting wait tip, 2 the
    // connection-lost box, 3 a box with the text.
    void onShow_Tip(int tip, const std::string& text);
    int getShownTip() const { return m_nShownTip; }

private:
    engine::Node* m_pScene = nullptr;
    int m_nShownTip = kTipNone;

    // Server list, roles and world entry.
public:
    // The lists of the server page: the recommended servers, then areas 1 to 3.
    enum ENUM_SERVERLIST {
        SERVERLIST_RECOMMEND = 0,
        SERVERLIST_AREA1 = 1,
        SERVERLIST_AREA2 = 2,
        SERVERLIST_AREA3 = 3
    };
    // The pages of the login window.
    enum KSubLayer { kAccountLayer = 1, kServerLayer = 2, kCreateRoleLayer = 3, kChooseRoleLayer = 4 };
    // Whether a selected row's mark follows it into other rows; it does not.
    static const bool s_bFollowSelectEffect;
    static constexpr float kServerCellWidth = 592;
    static constexpr float kServerCellHeight = 58;
    // Key of a job's figure animation: job + 10.
    static constexpr int kFigureKeyBase = 10;

    // -- The server page (LoginLogic_ServerList.cpp) --
    void initLoginServerLayer();
    void initLoginServerList();
    void initLoginLastServer();
    void hideLoginLastServer();
    void initAreaButton();
    void initDefaultSelectServer();
    void initServerListPosition() {}
    // Shows list 0 to 3; the list shown already changes nothing.
    void setSelectServerList(int list);
    void setSelectServerListSize(int list);
    // Maps lists 1 to 3 to their areas, every other list to -1.
    static int getAreaIDByServerList(int list);
    // The servers of the list shown.
    engine::Array* getShownServerList();
    void onClickServerCallback(engine::Ref* sender, engine::ControlEvent event);
    void followSelectEffect(UILoginServerBar* bar);
    void updateSelectEffect();
    void verifySelectEffect(UILoginServerBar* bar);
    // Whether the last-server row is shown and marked.
    bool isSelectLastLoginServer();
    void onClickButtonCallBack_LoginServerRecommendBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginServerAreaBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginServerAreaBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginServerAreaBtn03(engine::Ref* sender, engine::ControlEvent event);
    // The server table's answers; the login window forwards them.
    virtual engine::Size cellSizeForTable(engine::TableView* table);
    virtual engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index);
    virtual unsigned int numberOfCellsInTableView(engine::TableView* table);
    virtual void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell);
    virtual void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell);
    virtual void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell);
    int getSelectServerID() const { return m_nSelectServerID; }
    int getServerListShown() const { return m_nServerListShown; }

    // -- The role pages (LoginLogic_Role.cpp) --
    void init_CreatePlayer();
    void convert_CreateRoleModeShow(int job);
    void onClickButtonCallBack_LoginCreateRoleBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn6(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn7(engine::Ref* sender, engine::ControlEvent event);
    // A null name leaves the role-name box as it is.
    void STC_RandomName(const char* name);
    void errorTip_createRole(const std::string& text);
    void initLoginPlayer();
    void unLoginPlayerAttackAndStand();
    void convert_ChooseRoleModeShow(int job);
    void setChooseRoleEffect();
    void updataUI_SelectPlayer(Packets::GCResRoles* roles);
    void onClickButtonCallBack_LoginChooseRoleNode1Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode2Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode3Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode4Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode1Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode2Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode3Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode4Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ChooseRoleDelete(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ChooseRolecancel(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PopupBigClose(engine::Ref* sender, engine::ControlEvent event);
    const std::vector<Packets::CCharacterInfo>& getRoleList() const { return m_roleList; }
    int getChooseRoleIndex() const { return m_nChooseRoleIndex; }
    int getCreateRoleJob() const { return m_nCreateRoleJob; }
    engine::Node* getChooseRoleFigure() const { return m_pChooseRoleFigure; }
    engine::Node* getRoleSelectEffect() const { return m_pRoleSelectEffect.get(); }
    engine::IntDictionary* getFigureAnimations() const { return m_pFigureAnimations.get(); }

    // -- World entry (LoginLogic_WorldEntry.cpp) --
    void onClickButtonCallBack_LoginServerEnterBtn(engine::Ref* sender, engine::ControlEvent event);
    void connectServier();
    void loginGame(bool flag);
    void onClickButtonCallBack_LoginChooseRoleBtn3(engine::Ref* sender, engine::ControlEvent event);
    void AssetsTipsHandler(engine::Ref* choice);
    void downLoadAssets(engine::Ref* choice);

    // -- What the road needs of the login window and the account page --
    // A node the login window binds under a layout name (the delete-role
    // dialog's texts among them); null for a name it lacks.
    engine::Node* getLoginWindowNode(const std::string& name) const;
    void setLoginWindowNodes(std::function<engine::Node*(const std::string&)> nodes);
    // Shows the delete-role dialog at the next frame, once the touch that
    // opened it has been handled.
    void startDeleteRoleDialog();
    void updateDeleteRoleDialog(float dt);
    ModalDialog* getWaitingLayer() const { return m_pWaitingLayer.get(); }
    void setWaitingLayer(ModalDialog* layer);
    // Shows or hides the waiting layer when there is one.
    void showWaiting(bool show);
    void replaceSubLayer(int subLayer);
    int getCurrentSubLayer() const { return m_nCurrentSubLayer; }
    bool isMessageBoxUp() const { return m_bMessageBoxUp; }
    void setMessageBoxUp(bool up) { m_bMessageBoxUp = up; }
    void onClickButtonCallBack_EnterGameBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCoverBtn2(engine::Ref* sender, engine::ControlEvent event);
    void setLoginPlatformLayerState(bool loggedIn);
    bool getLoginPlatformLayerState() const { return m_bPlatformLoggedIn; }
    void errorTip_enterAccount();
    // Hides the waiting layer; the text is not shown.
    void onLoginErrorWithMsg(const std::string& text);
    // The own-account window's buttons; no window is attached, so they do nothing.
    void onClickButtonCallBack_gapButton(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportAccountClearBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportPasswordClearBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportEnterBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportFindPasswordBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportOneClickRigisterBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportRegisterBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RegisterReturnBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RegisterAccountClearBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RegisterPasswordClearBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RegisterConfirmBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    void fillServerBar(UILoginServerBar* bar, ServerItem* server);
    UILoginServerBar* lastServerBar() const;
    void showCreateRoleJobNodes(int job, bool shown);
    void replaceCreateRoleEffects();
    void replaceChooseRoleEffects();
    void chooseRoleSlot(int slot);
    void createRoleOfSlot(const char* name);
    void showCreateRoleJobOfButton(const char* name, int job);
    bool chosenRoleExists() const;

    int m_nServerListShown = SERVERLIST_RECOMMEND;
    int m_nSelectServerID = -1;
    int m_nChooseRoleIndex = 0;
    int m_nCreateRoleJob = 0;
    int m_nCurrentSubLayer = 0;
    bool m_bMessageBoxUp = false;
    bool m_bPlatformLoggedIn = false;
    std::vector<Packets::CCharacterInfo> m_roleList;
    // Children of the window's nodes: held only to remove them again.
    engine::RefPtr<engine::Node> m_pRoleSelectEffect;
    engine::RefPtr<engine::Node> m_pChooseRoleEffect1;
    engine::RefPtr<engine::Node> m_pChooseRoleEffect2;
    engine::RefPtr<engine::Node> m_pCreateRoleEffect1;
    engine::RefPtr<engine::Node> m_pCreateRoleEffect2;
    engine::Node* m_pChooseRoleFigure = nullptr;
    engine::RefPtr<engine::IntDictionary> m_pFigureAnimations;
    engine::RefPtr<ModalDialog> m_pWaitingLayer;
    std::function<engine::Node*(const std::string&)> m_loginWindowNodes;
};

// The servers of one area, or the recommended servers (types 2 and 3), in
// the order of the server list; a new auto-released array.
engine::Array* getServerListBySelect(int areaId, bool recommended);
