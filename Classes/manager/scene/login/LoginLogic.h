#pragma once
// The controller of the login screen. The login scene creates one and keeps it
// while it runs; the controller loads the login window, shows one of its four
// pages at a time, answers the login road's callback events, shows the waiting
// layer and the login message boxes, and owns every operation the window's
// buttons, the server-list table and the login message handlers call.
//
// The controller's operations are spread over several source units: the
// controller itself and the account and platform login here
// (LoginLogic.cpp, LoginLogic_Account.cpp), the server list, the role pages
// and the world entry in their own units.
#include <string>
#include <vector>

#include "Packets/Login/TOC/GCResRoles.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Array;
class Node;
class TableView;
class TableViewCell;
} // namespace engine

namespace Events {
struct EventInfo;
struct EVENTPARAM;
} // namespace Events

class CustomEditBox;
class ModalDialog;
class ServerItem;
class UILogin;
class UILoginServerBar;
class UIPassport;
class UIQuitTips;
class UITips05;
class UITips1;

class LoginLogic : public engine::Ref, public engine::EditBoxDelegate {
public:
    // The pages of the login window.
    enum KSubLayer {
        KSubLayer_None = 0,
        KSubLayer_Account = 1,
        KSubLayer_ServerList = 2,
        KSubLayer_CreateRole = 3,
        KSubLayer_ChooseRole = 4,
    };
    // Tip kinds of onShow_Tip.
    enum kTip { kTipNone = 0, kTipReconnecting = 1, kTipConnectionLost = 2, kTipServerMessage = 3 };
    // Which servers the server table lists: the recommended ones or an area.
    enum ENUM_SERVERLIST {
        SERVERLIST_RECOMMEND = 0,
        SERVERLIST_AREA1 = 1,
        SERVERLIST_AREA2 = 2,
        SERVERLIST_AREA3 = 3,
    };

    // Whether selecting a row lets the marks follow the old way; they never do.
    static constexpr bool s_bFollowSelectEffect = false;
    static constexpr float kServerCellWidth = 592;
    static constexpr float kServerCellHeight = 58;
    // Key of a job's figure animation: job + 10.
    static constexpr int kFigureKeyBase = 10;

    LoginLogic();
    ~LoginLogic() override;

    // Auto-released; null when init fails.
    static LoginLogic* createWithScene(engine::Node* scene);
    // Builds the screen on the scene; always answers true.
    virtual bool init(engine::Node* scene);
    // Loads the quit box when it is not loaded yet.
    void inits();

    void replaceSubLayer(KSubLayer subLayer);
    int getSubLayer() const { return m_nSubLayer; }

    // The callback-event listener; always keeps its registration.
    int onEvent(Events::EventInfo& info);
    // The callback-event ids the controller listens for, in registration order.
    static const std::vector<int>& callbackEventIds();

    // Login message boxes: 0 none, 1 reconnection notice, 2 network failure, 3 server text.
    void onShow_Tip(int tip, const std::string& text);
    // The kind onShow_Tip was last asked to show (0 when the boxes are hidden).
    int getShownTip() const { return m_nShownTip; }
    void onLoginErrorWithMsg(const std::string& text);

    // Edit-box delegate: the boxes need no answers.
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    virtual void updataReconnectionTimer(const std::string& text);
    virtual void changeVisable_DlgTipByReconnected(bool show);
    virtual void changeVisable_DlgtryAgainconnect(bool show);
    // The server table's answers, asked through the window.
    virtual engine::Size cellSizeForTable(engine::TableView* table);
    virtual engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx);
    virtual unsigned int numberOfCellsInTableView(engine::TableView* table);
    virtual void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell);
    virtual void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell);
    virtual void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell);
    virtual void keyBackClicked();
    // Hides the waiting layer and shows the quit box at the next frame.
    void quit();

    // Confirm callbacks of the message boxes. The connection box's goes back to the page the connection
    // was made from: after a failed entry from the server page its "Enter the game" connects again.
    void oncallbackHandler_connectNetwork(engine::Node* box);
    void oncallbackHandler_ExitGame(engine::Node* box);
    void oncallbackHandler_NotOrlith(engine::Node* box);

    // Next-frame steps that show a box once the touch that opened it is over.
    void StartNextFrameChangeTouchPriority_tip5();
    void StartNextFrameChangeTouchPriority_tip6();
    void StartNextFrameChangeTouchPriority_QuitTips();
    void NextFrameChangeTouchPriority_tip5(float dt);
    void NextFrameChangeTouchPriority_tip6(float dt);
    void NextFrameChangeTouchPriority_QuitTips(float dt);

    // --- account and platform login ---
    void onClickButtonCallBack_LoginBtn(engine::Ref* sender, engine::ControlEvent event);
    // The timed form, scheduled by the logout: runs once.
    void onClickButtonCallBack_LoginBtn(float dt);
    void onClickButtonCallBack_LoginPlatformZelqLayerBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginPlatformZelqLayerBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginPlatformZelqLayerLogoutBtn(engine::Ref* sender,
                                                               engine::ControlEvent event);
    void onClickButtonCallBack_LogoutBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EnterGameBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginServerBackBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginAccountBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCoverBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCoverBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginAccountBtn4(engine::Ref* sender, engine::ControlEvent event);
    void setLoginPlatformLayerState(bool loggedIn);
    void setPlatformNickName(const std::string& name);
    void setRequestServerListTip(const std::string& text);
    void setPalyerInfo(const std::string& account, const std::string& pass);
    void savePlayerInfo();
    void errorTip_enterAccount();
    void waitZelqLoginResultTimeout(float dt);
    // The update bulletin, once per start.
    void showUpdataBulletin();

    // Hooks of the own-account window; nothing while no window is attached.
    void onClickButtonCallBack_PassportEnterBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportAccountClearBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportPasswordClearBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportFindPasswordBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportOneClickRigisterBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PassportRegisterBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RegisterReturnBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RegisterAccountClearBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RegisterPasswordClearBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RegisterConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_gapButton(engine::Ref* sender, engine::ControlEvent event);

    // --- server list (LoginLogic_ServerList.cpp) ---
    void initLoginServerLayer();
    void initLoginServerList();
    void initLoginLastServer();
    void hideLoginLastServer();
    void initAreaButton();
    void initDefaultSelectServer();
    void initServerListPosition();
    // Shows list 0 to 3; the list shown already changes nothing.
    void setSelectServerList(ENUM_SERVERLIST list);
    void setSelectServerListSize(ENUM_SERVERLIST list);
    // Maps lists 1 to 3 to their areas, every other list to -1.
    int getAreaIDByServerList(ENUM_SERVERLIST list) const;
    // The servers of the list shown.
    engine::Array* getShownServerList();
    void onClickServerCallback(engine::Ref* sender, engine::ControlEvent event);
    void followSelectEffect(UILoginServerBar* bar);
    void updateSelectEffect();
    void verifySelectEffect(UILoginServerBar* bar);
    // Whether the last-server row is shown and marked.
    bool isSelectLastLoginServer() const;
    void onClickButtonCallBack_LoginServerRecommendBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginServerAreaBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginServerAreaBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginServerAreaBtn03(engine::Ref* sender, engine::ControlEvent event);

    // --- role pages (LoginLogic_Role.cpp) ---
    void initLoginPlayer();
    void init_CreatePlayer();
    void convert_CreateRoleModeShow(int job);
    void convert_ChooseRoleModeShow(int job);
    void setChooseRoleEffect();
    void unLoginPlayerAttackAndStand();
    void updataUI_SelectPlayer(Packets::GCResRoles* packet);
    // A null name leaves the role-name box as it is.
    void STC_RandomName(const char* name);
    void errorTip_createRole(const std::string& text);
    void onClickButtonCallBack_LoginCreateRoleBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn6(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginCreateRoleBtn7(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode1Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode1Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode2Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode2Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode3Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode3Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode4Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleNode4Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ChooseRoleDelete(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ChooseRolecancel(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PopupBigClose(engine::Ref* sender, engine::ControlEvent event);

    // --- world entry (LoginLogic_WorldEntry.cpp) ---
    void onClickButtonCallBack_LoginServerEnterBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_LoginChooseRoleBtn3(engine::Ref* sender, engine::ControlEvent event);
    void connectServier();
    void loginGame(bool flag);
    void AssetsTipsHandler(engine::Ref* choice);
    void downLoadAssets(engine::Ref* choice);

    // Read access for the scene, the handlers and tests.
    UILogin* getUILogin() const { return m_pUILogin.get(); }
    engine::Node* getScene() const { return m_pScene; }
    ModalDialog* getModalDialog() const { return m_pModalDialog.get(); }
    UITips05* getReconnectionBox() const { return m_pTips05.get(); }
    UITips1* getMessageBox() const { return m_pTips1.get(); }
    UIQuitTips* getQuitBox() const { return m_pQuitTips.get(); }
    bool isMessageBoxUp() const { return m_bMessageBoxUp; }
    // The waiting layer saw no answer in its time: a game server that took
    // the connection and never answered is given up, with its line and the
    // connection-failed box, so that entering again makes a new connection.
    void onWaitTimedOut();

    bool isRememberAccount() const { return m_bRememberAccount; }
    int getSelectedServerId() const { return m_nSelectServerID; }
    int getChooseRoleIndex() const { return m_nChooseRoleIndex; }
    const std::vector<Packets::CCharacterInfo>& getRoleList() const { return m_roleList; }
    int getSelectServerList() const { return m_nSelectServerList; }
    int getCreateRoleJob() const { return m_nCreateRoleJob; }
    engine::Node* getChooseRoleFigure() const { return m_pChooseRoleFigure.get(); }
    engine::Node* getRoleSelectEffect() const { return m_pChooseRoleSelectEffect.get(); }
    engine::IntDictionary* getFigureAnimations() const { return m_pFigureAnimations.get(); }
    // A node of the login window by its layout name, the delete-role
    // dialog's texts included; null for a name it lacks.
    engine::Node* getLoginWindowNode(const std::string& name) const;

private:
    // Steps of init that read as one each.
    void initAccountBoxes();
    void loadPlayerInfo();
    void initMessageBoxes();
    void initDeleteRoleDialog();
    void fitToScreen();
    void registerEvents();
    void hideWaiting();
    void showWaiting();
    void setLoginButtonEnabled(bool enabled);
    // A static "()V" method of the platform class; false when it was not called.
    static bool callPlatformMethod(const char* method);
    // The platform login through the named static method of the platform class.
    void platformLogin(const char* method, bool logLine);
    void onPlatformAnswer(int result);
    void onServerListAnswer(bool succeeded, int statusCode);
    void onPassportAnswer(int eventId, const Events::EVENTPARAM& param);
    void showMissingAppBox();
    void showPage(int subLayer, bool show);
    void setNodeVisible(const char* name, bool visible);
    void fillServerBar(UILoginServerBar* bar, ServerItem* server);
    UILoginServerBar* lastServerBar() const;
    void showCreateRoleJobNodes(int job, bool shown);
    void replaceCreateRoleEffects();
    void replaceChooseRoleEffects();
    void chooseRoleSlot(int slot);
    void createRoleOfSlot(const char* name);
    void showCreateRoleJobOfButton(const char* name, int job);
    bool chosenRoleExists() const;

    int m_nSelectServerList = SERVERLIST_RECOMMEND;
    int m_nSelectServerID = -1;
    engine::RefPtr<UILogin> m_pUILogin;
    UIPassport* m_pUIPassport = nullptr;
    int m_nChooseRoleIndex = 0;
    engine::RefPtr<engine::Node> m_pChooseRoleSelectEffect;
    engine::RefPtr<engine::Node> m_pChooseRoleEffect1;
    engine::RefPtr<engine::Node> m_pCreateRoleEffect1;
    engine::RefPtr<engine::Node> m_pChooseRoleEffect2;
    engine::RefPtr<engine::Node> m_pCreateRoleEffect2;
    // The login scene owns the controller, so it is not retained here.
    engine::Node* m_pScene = nullptr;
    int m_nSubLayer = KSubLayer_None;
    // The page the last connection to the game server was made from.
    int m_nConnectPage = KSubLayer_Account;
    std::vector<Packets::CCharacterInfo> m_roleList;
    engine::RefPtr<engine::Node> m_pChooseRoleFigure;
    int m_nCreateRoleJob = 0;
    engine::RefPtr<CustomEditBox> m_pRoleNameBox;
    engine::RefPtr<CustomEditBox> m_pAccountBox;
    engine::RefPtr<CustomEditBox> m_pPasswordBox;
    bool m_bRememberAccount = false;
    bool m_bMessageBoxUp = false;
    engine::RefPtr<ModalDialog> m_pModalDialog;
    engine::RefPtr<UITips05> m_pTips05;
    engine::RefPtr<UITips1> m_pTips1;
    engine::RefPtr<UIQuitTips> m_pQuitTips;
    engine::RefPtr<engine::DictionaryOf<int>> m_pFigureAnimations;
    int m_nShownTip = kTipNone;
};

// The servers of one area, or the recommended servers (types 2 and 3), in
// the order of the server list; a new auto-released array.
engine::Array* getServerListBySelect(int areaId, bool recommended);
