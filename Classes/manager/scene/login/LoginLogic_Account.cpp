// The account page of the login screen: the platform login, its answers, the
// server-list answer, logout, the remember switch and the game-account login.
#include <cstdio>

#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/ModalDialog.h"
#include "manager/scene/login/LoginChannels.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/ProtectedStorage.h"
#include "manager/scene/login/UILogin.h"
#include "manager/ui/CCBLoader.h"
#include "net/NetManager.h"

namespace {

constexpr const char* kBulletinLayout = "20130603/Files/Activity/UIUpdateBulletinNew.ccbi";
// The protected-storage key of the remembered password.
constexpr const char* kPasswordKey = "password";
constexpr float kReopenLoginSeconds = 0.5f;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

bool rememberingStored() {
    return PlistHandler::sharedConfig()->getPath("isRegister")[0] != '\0';
}

std::string boxText(CustomEditBox* box) {
    return box ? box->getText() : std::string();
}

} // namespace

void LoginLogic::platformLogin(const char* method, bool logLine) {
    if (logLine)
        engine::log("onClickButtonCallBack_LoginBtn");
    // The platform's login screen covers the game; its callback restarts the animation.
    engine::Director::getInstance()->stopAnimation();
    callPlatformMethod(method);
    setRequestServerListTip("");
}

void LoginLogic::onClickButtonCallBack_LoginBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    platformLogin("LoginPlaform", true);
}

void LoginLogic::onClickButtonCallBack_LoginBtn(float /*dt*/) {
    scheduler()->unscheduleSelector(
        engine::scheduleSelector<LoginLogic>(&LoginLogic::onClickButtonCallBack_LoginBtn), this);
    onClickButtonCallBack_LoginBtn(nullptr, 0);
}

void LoginLogic::onClickButtonCallBack_LoginPlatformZelqLayerBtn1(engine::Ref* /*sender*/,
                                                                  engine::ControlEvent /*event*/) {
    platformLogin("LoginPlaform", false);
}

void LoginLogic::onClickButtonCallBack_LoginPlatformZelqLayerBtn2(engine::Ref* /*sender*/,
                                                                  engine::ControlEvent /*event*/) {
    platformLogin("LoginPlaform2", false);
}

void LoginLogic::onClickButtonCallBack_LoginPlatformZelqLayerLogoutBtn(engine::Ref* /*sender*/,
                                                                       engine::ControlEvent /*event*/) {
    Utils::LogoutPlaform();
}

void LoginLogic::setLoginButtonEnabled(bool enabled) {
    if (!m_pUILogin)
        return;
    if (auto* button = m_pUILogin->getMemberAs<engine::ControlButton>("LoginLoginBtn"))
        button->setEnabled(enabled);
}

void LoginLogic::onPlatformAnswer(int result) {
    scheduler()->unscheduleSelector(engine::scheduleSelector(&LoginLogic::waitZelqLoginResultTimeout), this);
    switch (result) {
    case 1:
        NetManager::getInstance()->gameCount("4");
        NetManager::getInstance()->getZelqNameAndServerList();
        break;
    case 2:
        if (m_nSubLayer != KSubLayer_Account)
            replaceSubLayer(KSubLayer_Account);
        setLoginPlatformLayerState(false);
        setLoginButtonEnabled(true);
        hideWaiting();
        break;
    case 0:
        setLoginPlatformLayerState(false);
        // Only makes the tip visible; the label keeps its own text.
        setRequestServerListTip("platform login failed");
        setLoginButtonEnabled(true);
        hideWaiting();
        break;
    default:
        break;
    }
}

void LoginLogic::onServerListAnswer(bool succeeded, int statusCode) {
    // An answer that came but could not be read (or was refused) has no list
    // to show: the account page keeps its tip and its login button.
    if (succeeded && !NetManager::getInstance()->isServerListRead()) {
        setRequestServerListTip("the server list could not be read");
    } else if (succeeded) {
        setLoginPlatformLayerState(true);
        setPlatformNickName(NetManager::getInstance()->getNickName());
        replaceSubLayer(KSubLayer_ServerList);
        showUpdataBulletin();
    } else {
        char text[48];
        std::snprintf(text, sizeof text, "HTTP Status Code: %d", statusCode);
        setRequestServerListTip(text);
    }
    hideWaiting();
    setLoginButtonEnabled(true);
}

void LoginLogic::showUpdataBulletin() {
    DataManager* data = DataManager::getInstance();
    if (data->loginNoticeState != 1)
        return;
    data->loginNoticeState = 2;
    // The bulletin window belongs to the activity windows; until its layout
    // class is registered the layout loads nothing and no bulletin shows.
    UIBaseLayer* bulletin = dynamic_cast<UIBaseLayer*>(CCBLoader::GetMe()->GetNode(kBulletinLayout, this));
    if (!bulletin || !m_pUILogin)
        return;
    m_pUILogin->addChild(bulletin);
    bulletin->centerToParentWindow();
    bulletin->setIsClickAndVisible(true, true);
}

void LoginLogic::setLoginPlatformLayerState(bool loggedIn) {
    setNodeVisible("LoginLoginBtn", !loggedIn);
    setNodeVisible("LoginFirstLabel02", !loggedIn);
    setNodeVisible("LoginEnterGameBtn", loggedIn);
    setNodeVisible("LoginLogoutBtn", loggedIn);
    setNodeVisible("LoginFirstLabel01", false);
    setNodeVisible("LoginName", false);
}

void LoginLogic::setPlatformNickName(const std::string& name) {
    if (!m_pUILogin)
        return;
    if (auto* label = m_pUILogin->getMemberAs<engine::LabelTTF>("LoginName"))
        label->setString(name);
}

void LoginLogic::setRequestServerListTip(const std::string& text) {
    if (!m_pUILogin)
        return;
    engine::Node* tip = m_pUILogin->getMember("AccountErrorTip2");
    if (!tip)
        return;
    engine::log("setRequestServerListTip-->m_p_AccountErrorTip2");
    tip->setVisible(!text.empty());
}

void LoginLogic::onClickButtonCallBack_LogoutBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_LogoutBtn");
    if (LoginChannels::current(LoginChannels::kPlatformLogout))
        Utils::LogoutPlaform();
    setLoginPlatformLayerState(false);
    scheduler()->scheduleSelector(
        engine::scheduleSelector<LoginLogic>(&LoginLogic::onClickButtonCallBack_LoginBtn), this,
        kReopenLoginSeconds, 0, 0.0f, false);
}

void LoginLogic::onClickButtonCallBack_EnterGameBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_EnterGameBtn");
    replaceSubLayer(KSubLayer_ServerList);
}

void LoginLogic::onClickButtonCallBack_LoginServerBackBtn(engine::Ref* sender, engine::ControlEvent event) {
    engine::log("onClickButtonCallBack_LoginServerBackBtn");
    replaceSubLayer(KSubLayer_Account);
    if (!LoginChannels::current(LoginChannels::kMessagingPlatform))
        onClickButtonCallBack_LogoutBtn(sender, event);
}

void LoginLogic::onClickButtonCallBack_LoginAccountBtn1(engine::Ref* sender, engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_LoginAccountBtn1");
    if (m_bMessageBoxUp)
        return;
    auto* button = dynamic_cast<engine::Control*>(sender);
    PlistHandler* config = PlistHandler::sharedConfig();
    if (m_bRememberAccount) {
        m_bRememberAccount = false;
        if (button)
            button->setHighlighted(false);
        // Switching remembering off forgets what was remembered, so the next
        // start fills nothing in.
        config->setContent("isRegister", "");
        config->setContent("account", "");
        ProtectedStorage::remove(kPasswordKey);
    } else {
        m_bRememberAccount = true;
        if (button)
            button->setHighlighted(true);
        config->setContent("isRegister", "1");
    }
}

void LoginLogic::onClickButtonCallBack_LoginCoverBtn2(engine::Ref* /*sender*/,
                                                      engine::ControlEvent /*event*/) {
    if (m_bMessageBoxUp)
        return;
    setPalyerInfo(boxText(m_pAccountBox.get()), boxText(m_pPasswordBox.get()));
    if (rememberingStored())
        savePlayerInfo();
    NetManager::getInstance()->setReconnectStage(1);
    connectServier();
}

void LoginLogic::onClickButtonCallBack_LoginCoverBtn1(engine::Ref* /*sender*/,
                                                      engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_LoginCoverBtn1");
    if (m_bMessageBoxUp)
        return;
    setPalyerInfo(boxText(m_pAccountBox.get()), boxText(m_pPasswordBox.get()));
    NetManager::getInstance()->setReconnectStage(2);
    connectServier();
}

void LoginLogic::onClickButtonCallBack_LoginAccountBtn4(engine::Ref* /*sender*/,
                                                        engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_LoginAccountBtn4");
}

void LoginLogic::setPalyerInfo(const std::string& account, const std::string& pass) {
    accounts = account;
    password = pass;
}

void LoginLogic::savePlayerInfo() {
    PlistHandler::sharedConfig()->setContent("account", accounts.c_str());
    ProtectedStorage::put(kPasswordKey, password);
}

void LoginLogic::loadPlayerInfo() {
    accounts = PlistHandler::sharedConfig()->getPath("account");
    password = ProtectedStorage::get(kPasswordKey);
    if (!rememberingStored())
        return;
    if (m_pAccountBox)
        m_pAccountBox->setText(accounts);
    if (m_pPasswordBox)
        m_pPasswordBox->setText(password);
    m_bRememberAccount = true;
}

void LoginLogic::errorTip_enterAccount() {
    hideWaiting();
    if (!m_pUILogin)
        return;
    if (auto* tip = m_pUILogin->getMemberAs<engine::LabelTTF>("AccountErrorTip"))
        tip->setString(UIShowMsg(g_NET_ERROR_CODE).GetShowText());
}

void LoginLogic::waitZelqLoginResultTimeout(float /*dt*/) {
    scheduler()->unscheduleSelector(engine::scheduleSelector(&LoginLogic::waitZelqLoginResultTimeout), this);
    setLoginButtonEnabled(true);
    hideWaiting();
}

// The login screen attaches no own-account window, so these hooks have
// nothing to act on.
void LoginLogic::onPassportAnswer(int eventId, const Events::EVENTPARAM& param) {
    if (eventId == 472 && param.nParam1[0] > 0)
        NetManager::getInstance()->getMyServerList();
}

void LoginLogic::onClickButtonCallBack_PassportEnterBtn(engine::Ref* /*sender*/,
                                                        engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_PassportAccountClearBtn(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_PassportPasswordClearBtn(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_PassportFindPasswordBtn(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_PassportOneClickRigisterBtn(engine::Ref* /*sender*/,
                                                                   engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_PassportRegisterBtn(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_RegisterReturnBtn(engine::Ref* /*sender*/,
                                                         engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_RegisterAccountClearBtn(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_RegisterPasswordClearBtn(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_RegisterConfirmBtn(engine::Ref* /*sender*/,
                                                          engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_gapButton(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {}
