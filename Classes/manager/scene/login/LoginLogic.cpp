#include "manager/scene/login/LoginLogic.h"

#include <new>

#include "common/UIShowMsg/UIShowMsg.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "net/NetManager.h"

LoginLogic* LoginLogic::createWithScene(engine::Node* scene) {
    return engine::createRefWith<LoginLogic>([&](LoginLogic* logic) { return logic->init(scene); });
}

bool LoginLogic::init(engine::Node* scene) {
    if (!scene)
        ENGINE_CHECK_LINE();
    // The scene owns the controller, so it is not retained here.
    m_pScene = scene;
    return true;
}

void LoginLogic::onShow_Tip(int tip, const std::string& /*text*/) {
    m_nShownTip = tip;
}

// ---- What the road needs of the login window and the account page ----

engine::Node* LoginLogic::getLoginWindowNode(const std::string& name) const {
    return m_loginWindowNodes ? m_loginWindowNodes(name) : nullptr;
}

void LoginLogic::setLoginWindowNodes(std::function<engine::Node*(const std::string&)> nodes) {
    m_loginWindowNodes = std::move(nodes);
}

void LoginLogic::setWaitingLayer(ModalDialog* layer) {
    m_pWaitingLayer = layer;
}

void LoginLogic::showWaiting(bool show) {
    if (m_pWaitingLayer)
        m_pWaitingLayer->changeShowOrHide(show);
}

void LoginLogic::replaceSubLayer(int subLayer) {
    if (subLayer != m_nCurrentSubLayer) {
        m_nCurrentSubLayer = subLayer;
        if (subLayer == kServerLayer)
            initLoginServerLayer();
        else if (subLayer == kCreateRoleLayer)
            init_CreatePlayer();
    }
    showWaiting(false);
}

void LoginLogic::onClickButtonCallBack_EnterGameBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_EnterGameBtn");
    replaceSubLayer(kServerLayer);
}

void LoginLogic::onClickButtonCallBack_LoginCoverBtn2(engine::Ref* /*sender*/,
                                                      engine::ControlEvent /*event*/) {
    if (m_bMessageBoxUp)
        return;
    NetManager::getInstance()->setReconnectStage(1);
    connectServier();
}

void LoginLogic::setLoginPlatformLayerState(bool loggedIn) {
    m_bPlatformLoggedIn = loggedIn;
}

void LoginLogic::errorTip_enterAccount() {
    showWaiting(false);
    if (auto* tip = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode("AccountErrorTip")))
        tip->setString(UIShowMsg(g_NET_ERROR_CODE).GetShowText());
}

void LoginLogic::onLoginErrorWithMsg(const std::string& /*text*/) {
    showWaiting(false);
}

void LoginLogic::onClickButtonCallBack_gapButton(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_PassportAccountClearBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_PassportPasswordClearBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_PassportEnterBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_PassportFindPasswordBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_PassportOneClickRigisterBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_PassportRegisterBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_RegisterReturnBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_RegisterAccountClearBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_RegisterPasswordClearBtn(engine::Ref*, engine::ControlEvent) {}
void LoginLogic::onClickButtonCallBack_RegisterConfirmBtn(engine::Ref*, engine::ControlEvent) {}
