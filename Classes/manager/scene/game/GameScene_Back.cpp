// The game scene's ways back: to the login scene and the deferred back key.
#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "net/NetManager.h"

namespace {
constexpr float kReplaceDelay = 0.3f;
constexpr float kBackKeyDelay = 0.1f;
} // namespace

// The work runs as an action of this scene, after the delay. The callback captures nothing, so its
// later steps do not depend on this scene once it has been replaced.
void GameScene::replaceNext() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kReplaceDelay), engine::CallFunc::create([] {
                                           // The old UI is purged before the login scene is
                                           // created, so the purge cannot take away anything the
                                           // new scene sets up.
                                           UIManager::purgeSharedUIManager();
                                           if (engine::Scene* login = LoginGameScene::scene())
                                               engine::Director::getInstance()->replaceScene(login);
                                           // This and the socket's closing happen even when no
                                           // login scene could be made.
                                           Events::EventInterface::ExecuteCallbackEvent(
                                               Events::CE_CLEAR_GAMEDATA);
                                           NetManager::getInstance()->closeSocket();
                                           const int channel = Utils::getChannelId();
                                           // Only these two channels log the account out: 1003
                                           // does, 1004 does not.
                                           if (channel == 1003 || channel == 1016)
                                               Utils::LogoutPlaform();
                                       })));
}

// The HUD is looked up when the delay is over and not when the key is pressed. If it or its logic
// is gone by then, the key does nothing.
void GameScene::keyBackClicked2() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kBackKeyDelay), engine::CallFunc::create([] {
                                           UIMain_0316* hud = UIMain_0316::getExistingInstance();
                                           if (hud && hud->getUIMainLogic())
                                               hud->getUIMainLogic()->keyBackClicked();
                                       })));
}
