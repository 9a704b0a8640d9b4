/*
 * Prepares the connection failure box and carries out the return to the login scene. A caller
 * loads its box once, keeps it, and can fill it anew for each message before showing it. The
 * return can run at once or as a delayed action, which then calls the immediate form.
 */
#include "manager/scene/login/ConnectionFailed.h"

#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/UIManager.h"
#include "manager/scene/login/LoginChannels.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "net/NetManager.h"

namespace connectionfailed {

namespace {

constexpr int kLeftForLogin = 207;
// The platforms whose account is logged out on the way back.
constexpr int kLogoutPlatforms[] = {1003, 1016};

// Needs an exact match: 1016 answers true, 1004 false.
bool logsOut(int platform) {
    for (int entry : kLogoutPlatforms)
        if (entry == platform)
            return true;
    return false;
}

} // namespace

UITips1* load(engine::Node* parent, int zOrder, bool mainUi) {
    // A layout that cannot be loaded and one whose root is another type both give null, which fill
    // accepts.
    auto* box = dynamic_cast<UITips1*>(CCBLoader::GetMe()->GetNode(kLayout, nullptr));
    if (!box)
        return nullptr;
    box->setIsUImain(mainUi);
    if (parent)
        parent->addChild(box, zOrder);
    box->setVisible(false);
    box->centerToParentWindow();
    return box;
}

void fill(UITips1* box, const Buttons& buttons) {
    if (!box)
        return;
    // Clearing comes first, because it would otherwise wipe the text and handlers set below.
    box->clearData();
    box->initDate(Language::GetText(kText), buttons.target, buttons.confirm, nullptr, buttons.close,
                  buttons.closeObject);
    // Without this handler the plain confirm given to initDate is the one in use.
    if (buttons.confirmWithBox)
        box->setOnClickItemCallback(buttons.target, buttons.confirmWithBox, buttons.close,
                                    buttons.closeObject);
}

void returnToLogin(UIMainLogic* hud) {
    // The HUD controller is kept for its quick buttons: the purge and the
    // clear of the game come before them.
    const engine::RefPtr<UIMainLogic> keep(hud);
    UIManager::getInstance();
    UIManager::purgeSharedUIManager();
    engine::Scene* login = LoginChannels::current(LoginChannels::kMessagingPlatform)
                               ? LoginGameScene::scene()
                               : LoginGameScene::scene(true);
    // If no login scene is made the running one stays, but the game is still cleared and the
    // socket closed.
    if (login)
        engine::Director::getInstance()->replaceScene(login);
    Events::EventInterface::ExecuteCallbackEvent(kLeftForLogin);
    NetManager::getInstance()->closeSocket();
    if (hud)
        hud->resetQuickButtonPosition();
    if (logsOut(Utils::getPlaformID()))
        Utils::LogoutPlaform();
}

// Without a runner nothing is scheduled. The return also depends on the runner's action lasting
// through the delay.
void returnToLoginSoon(engine::Node* runner, UIMainLogic* hud) {
    if (!runner)
        return;
    const engine::RefPtr<UIMainLogic> keep(hud);
    runner->runAction(
        engine::Sequence::create(engine::DelayTime::create(kReturnDelay),
                                 engine::CallFunc::create([keep] { returnToLogin(keep.get()); }, runner)));
}

} // namespace connectionfailed
