// World entry from the login controller: the server page's enter button, the
// connection, and the role login from the choose-role page with its
// resource check. The road then runs through the login answers' handlers.
#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"
#include "manager/scene/login/PlatformLogin.h"
#include "net/NetManager.h"

namespace {
// Java class of the host whose static setUserServerId receives the chosen server's number.
constexpr const char* kPlatformClass = "com/vkrm/platform/VkPlatform";
constexpr Events::CallbackEventID kClearGameData = 207;
constexpr float kDownloadDelay = 0.5f;
// The check scene's step that downloads the map resources.
} // namespace

// The same id is handed on three times, as decimal text, to the host and to NetManager, before the
// cover button's handler takes over. With server 12 selected, platform_serverid becomes "12" while
// the other two get the number 12.
void LoginLogic::onClickButtonCallBack_LoginServerEnterBtn(engine::Ref* sender, engine::ControlEvent event) {
    // -1 stands for no server selected, so the press does nothing and no id is overwritten.
    if (m_nSelectServerID == -1)
        return;
    platform_serverid = std::to_string(m_nSelectServerID);
    engine::jni::callVoid(engine::jni::findStaticMethod(kPlatformClass, "setUserServerId", "(I)V"),
                          static_cast<jint>(m_nSelectServerID));
    NetManager::getInstance()->setSelectServerID(m_nSelectServerID);
    onClickButtonCallBack_LoginCoverBtn2(sender, event);
}

void LoginLogic::connectServier() {
    // The page is noted before the thread starts, so m_nConnectPage already names the page the
    // attempt came from while it runs.
    m_nConnectPage = m_nSubLayer;
    NetManager::getInstance()->startConnServerThread();
    showWaiting();
}

void LoginLogic::onClickButtonCallBack_LoginChooseRoleBtn3(engine::Ref*, engine::ControlEvent) {
    if (m_bMessageBoxUp)
        return;
    engine::log("onClickButtonCallBack_LoginChooseRoleBtn3");
    // This check guards the index used on m_roleList below.
    if (!chosenRoleExists())
        return;
    const int level = m_roleList[m_nChooseRoleIndex].m_nLevel;
    engine::Node* parent = m_pScene;
    // A true result logs in at once with flag false. Otherwise this handler stops, and the road
    // goes on through AssetsTipsHandler, which gets the choice as an Integer.
    const bool ready = Utils::judgeJumpMapResLevelRank(
        level, parent, this, static_cast<Utils::SelCallFuncO>(&LoginLogic::AssetsTipsHandler),
        engine::Integer::create(level), engine::Integer::create(0));
    if (ready)
        loginGame(false);
}

void LoginLogic::AssetsTipsHandler(engine::Ref* choice) {
    showWaiting();
    auto* value = dynamic_cast<engine::Integer*>(choice);
    // Null or another type makes the cast give null and counts like 0: the role login goes ahead
    // with flag true. A choice of 30 starts the download for level 30 instead.
    if (value && value->getValue() != 0) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running)
            return;
        // The action fires half a second after this function has returned, so the closure holds
        // references that keep the choice and the controller alive until then.
        engine::RefPtr<engine::Ref> kept(choice);
        engine::RefPtr<LoginLogic> self(this);
        running->runAction(engine::Sequence::create(
            engine::DelayTime::create(kDownloadDelay),
            engine::CallFunc::create([self, kept] { self->downLoadAssets(kept.get()); })));
        return;
    }
    loginGame(true);
}

void LoginLogic::downLoadAssets(engine::Ref* choice) {
    // The server connection is closed before the check scene takes over. The level comes from the
    // same Integer that chose the download, with 0 if it is none.
    NetManager::getInstance()->closeSocket();
    auto* value = dynamic_cast<engine::Integer*>(choice);
    const int level = value ? value->getValue() : 0;
    engine::log("downLoadAssets level:%d", level);
    CheckScene::runForMapResources(level);
    Events::EventInterface::ExecuteCallbackEvent(kClearGameData);
}

void LoginLogic::loginGame(bool flag) {
    // Role id 0 is sent when no chosen role exists, which also keeps the list from being indexed
    // out of range.
    const int roleId = chosenRoleExists() ? m_roleList[m_nChooseRoleIndex].m_nRoleID : 0;
    loginroad::sendRoleLogin(roleId, flag ? 1 : 0);
    PlistHandler::sharedConfig()->setContent("playerID", std::to_string(roleId).c_str());
    showWaiting();
}
