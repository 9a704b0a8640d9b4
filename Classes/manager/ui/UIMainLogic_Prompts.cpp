// The game screen's back key, its quit box and the prompts that lead back to
// the login scene or into a resource download.
#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/set/UISetLogic.h"
#include "net/NetManager.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/UIMainLogic_Prompts.cpp";
constexpr const char* kQuitTipsLayout = "20130603/Files/Login/UIQuitTips.ccbi";
constexpr int kLoginAgainText = 100283;
constexpr int kLoginAgainOneButtonText = 100286;
constexpr int kDisplayModeText = 100284;
constexpr int kDisplayModeSetting = 12;
constexpr float kDownloadDelay = 0.5f;

// The channels whose platform shows its own exit dialog.
bool platformExits(int channel) {
    // A channel missing from this list gets the game's own quit box from keyBackClicked.
    for (int c : {1003, 1027, 1019, 1022, 1038, 1037, 1041})
        if (c == channel)
            return true;
    return false;
}

// The integer an answer object holds; false when it is no engine integer.
bool integerOf(engine::Ref* sender, int* value) {
    // The cast also yields null for a null sender. On failure the caller's value is left
    // untouched, which is why callers set it to 0 first.
    auto* integer = dynamic_cast<engine::Integer*>(sender);
    if (!integer)
        return false;
    *value = integer->getValue();
    return true;
}

using Timed = void (UIMainLogic::*)(float);

void unscheduleTimed(UIMainLogic* hud, Timed timed) {
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(engine::scheduleSelector(timed), hud);
}

} // namespace

// The platform's dialog replaces the quit box, so the listed channels return before quit and never
// show both.
void UIMainLogic::keyBackClicked() {
    if (platformExits(Utils::getChannelId())) {
        // Nothing happens when the host lacks the method.
        engine::jni::callVoid(
            engine::jni::findStaticMethod("com/vkrm/platform/VkPlatform", "exitGame", "()V"));
        return;
    }
    quit();
}

// Loads the quit box at the first use and then keeps it, so each later press only flips its
// visibility. Without a HUD or a loadable layout no box exists, and a check line is written
// instead.
void UIMainLogic::quit() {
    UIMain_0316* hud = getUIMain();
    if (!m_pUIQuitTips && hud) {
        auto* box = dynamic_cast<UIBaseLayer*>(CCBLoader::GetMe()->GetNode(kQuitTipsLayout, hud));
        if (box) {
            hud->addChild(box);
            box->centerToParentWindow();
            // The new box must start hidden, because the state change at the end flips it: the
            // first press then shows it and the second hides it.
            box->setVisible(false);
            m_pUIQuitTips = box;
        }
    }
    if (!m_pUIQuitTips) {
        engine::checkLine(kSource, "quit", __LINE__);
        return;
    }
    m_pUIQuitTips->changeVisibleState();
}

void UIMainLogic::onUNBuyNeetLogin(float /*dt*/) {
    // Removes the timer first, or it would raise the prompt again at its next tick. The cast is
    // needed because onUNBuyNeetLogin also has an overload taking an engine::Ref*; the variants 2
    // and 3 have none.
    unscheduleTimed(this, static_cast<Timed>(&UIMainLogic::onUNBuyNeetLogin));
    UITips2::createAndShowInGameScene(Language::GetText(kLoginAgainText), this,
                                      tipsSelector<UIMainLogic>(&UIMainLogic::onUNBuyNeetLogin), nullptr);
}

// Like the first variant, but with a one-button box, whose answer leads to the same way out of the
// game scene.
void UIMainLogic::onUNBuyNeetLogin2(float /*dt*/) {
    unscheduleTimed(this, &UIMainLogic::onUNBuyNeetLogin2);
    UITips1::createAndShowInGameScene(Language::GetText(kLoginAgainOneButtonText), this,
                                      tipsSelector<UIMainLogic>(&UIMainLogic::onUNBuyNeetLogin), nullptr,
                                      nullptr, nullptr);
}

// Leaves without asking. The Integer selects the engine::Ref* overload, which ignores the value.
void UIMainLogic::onUNBuyNeetLogin3(float /*dt*/) {
    unscheduleTimed(this, &UIMainLogic::onUNBuyNeetLogin3);
    onUNBuyNeetLogin(engine::Integer::create(1));
}

// The common end of the login prompts and of the two callback handlers below. It does nothing if
// the current scene is no GameScene.
void UIMainLogic::onUNBuyNeetLogin(engine::Ref* /*sender*/) {
    if (auto* scene = dynamic_cast<GameScene*>(getGameScene()))
        scene->replaceNext(nullptr);
}

void UIMainLogic::oncallbackHandler_connectNetwork(engine::Ref* sender) {
    onUNBuyNeetLogin(sender);
}

void UIMainLogic::oncallbackHandler_BreakGame(engine::Ref* sender) {
    onUNBuyNeetLogin(sender);
}

void UIMainLogic::ConnectNetWork(engine::Ref* /*sender*/) {
    NetManager::getInstance()->InitConnectServer();
}

// Packs the wanted mode into an Integer, 1 or 0, that setHDSuccess unpacks. Nothing is saved until
// that callback runs.
void UIMainLogic::setHDPrompt(bool flag) {
    UITips2::createAndShowInGameScene(Language::GetText(kDisplayModeText), this,
                                      tipsSelector<UIMainLogic>(&UIMainLogic::setHDSuccess),
                                      engine::Integer::create(flag ? 1 : 0));
}

// An answer without an integer is reported and changes no setting, so a missing value isn't
// mistaken for 0.
void UIMainLogic::setHDSuccess(engine::Ref* sender) {
    int flag = 0;
    if (!integerOf(sender, &flag)) {
        engine::checkLine(kSource, "setHDSuccess", __LINE__);
        return;
    }
    UISetLogic::saveSystemSet(kDisplayModeSetting, flag != 0);
}

// The integer decides: 0 ends the application, any other value is the scene whose resources are
// fetched. An answer without an integer is reported and does neither, so it can't end the game by
// accident.
void UIMainLogic::downLoadAssetsHandler(engine::Ref* sender) {
    int sceneId = 0;
    if (!integerOf(sender, &sceneId)) {
        engine::checkLine(kSource, "downLoadAssetsHandler", __LINE__);
        return;
    }
    if (sceneId == 0) {
        engine::Director::getInstance()->end();
        return;
    }
    engine::log("void UIMainLogic::downLoadAssetsHandler---from ui mian 8424");
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running)
        return;
    // The lambda runs half a second later, when both objects might have been released. Its counted
    // references keep the answer and this HUD alive until then.
    engine::RefPtr<engine::Ref> answer(sender);
    engine::RefPtr<UIMainLogic> self(this);
    running->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDownloadDelay),
        engine::CallFunc::create([self, answer] { self->downLoadAssets(answer.get()); })));
}

// Closes the connection before the resource check starts, and raises the clearing of the game data
// last. The id is read again from the answer, which downLoadAssetsHandler has already tested to be
// a nonzero integer.
void UIMainLogic::downLoadAssets(engine::Ref* sender) {
    int sceneId = 0;
    integerOf(sender, &sceneId);
    NetManager::getInstance()->closeSocket();
    CheckScene::runForMapResources(sceneId);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLEAR_GAMEDATA);
}

int UIMainLogic::resetPlayerAndMonster(Events::EventInfo& /*info*/) {
    return 0;
}
