/*
 * Finds the controller behind the running scene and sends the packets that log a role in. Both
 * lookups start from the same tagged child of the running scene, and its type decides which screen
 * is up. The role login clears old state, records the role, then sends its packets in a fixed
 * order.
 */
#include "manager/scene/login/LoginRoad.h"

#include "Packets/CGFangChenMi.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
#include "Packets/buy/CGChongZhi.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace loginroad {

namespace {

constexpr Events::CallbackEventID kClearGameData = 207;
constexpr int kAntiAddictionChannel = 1022;

// Login and game roots are looked up under one tag, so the callers need their dynamic_cast to tell
// them apart. Null comes back without a running scene.
engine::Node* runningRoot() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running ? running->getChildByTag(GAME_SCENE_TAG) : nullptr;
}

} // namespace

LoginLogic* runningLoginLogic() {
    auto* login = dynamic_cast<LoginGameScene*>(runningRoot());
    return login ? login->getLoginLogic() : nullptr;
}

// Each step may be missing, and null is passed down the chain to the caller.
UIMainLogic* runningHudLogic() {
    auto* game = dynamic_cast<GameScene*>(runningRoot());
    UIMain_0316* hud = game ? game->getUIMain() : nullptr;
    return hud ? hud->getUIMainLogic() : nullptr;
}

void sendRoleLogin(int roleId, int callerFlag) {
    // The clearing event is raised before the new role id is stored and before any packet is
    // built.
    Events::EventInterface::ExecuteCallbackEvent(kClearGameData);
    LoginDataCenter::shareInstance()->setLogin_PlayerId(roleId);

    Packets::CGRoleLogin roleLogin;
    roleLogin.m_nUserID = LoginDataCenter::shareInstance()->getLogin_UserID();
    roleLogin.m_nRoleID = roleId;
    roleLogin.m_strAccount = platform_username;
    roleLogin.m_strSign = platform_sgin;
    roleLogin.m_nLoginFlag = 1;
    // Narrowed to one byte; loginGame passes only 0 or 1.
    roleLogin.m_nCallerFlag = static_cast<uint8_t>(callerFlag);
    roleLogin.m_strModel = Utils::getModelName();
    roleLogin.m_strDeviceID = Utils::getIMEI();
    SocketOutputStream::SendPacket(&roleLogin);

    // The role login has already gone out at this point; the extra packet sits between it and the
    // recharge request.
    if (Utils::getChannelId() == kAntiAddictionChannel) {
        Packets::CGFangChenMi antiAddiction;
        antiAddiction.m_nValue = DataManager::getInstance()->antiAddiction;
        SocketOutputStream::SendPacket(&antiAddiction);
    }
    Packets::CGChongZhi recharge;
    SocketOutputStream::SendPacket(&recharge);
}

} // namespace loginroad
