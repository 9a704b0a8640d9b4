/*
 * Passes share and invite answers to the logic of the matching HUD window, which is looked up
 * afresh by name on each call. An answer that finds the window absent or hidden is dropped and not
 * kept for later, so a window opened afterwards has to fetch its own state.
 */
#include "manager/ui/uimain/Activity/ActivityRewardRoutes.h"

#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriends.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriendsLogic.h"
#include "manager/ui/uimain/Activity/UIShareActivity.h"
#include "manager/ui/uimain/Activity/UIShareActivityLogic.h"

namespace activity_routes {

namespace {

// The logic of the hosted window of that class while the window is shown.
template <class Window>
auto shownLogic(const char* name) -> decltype(static_cast<Window*>(nullptr)->getLogic()) {
    // Each step may give null and the next one tests for it. The cast also turns away a window
    // hosted under this name but of another class.
    GameScene* scene = GameScene::getRunningGameScene();
    UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr;
    auto* window = hud ? dynamic_cast<Window*>(hud->getHostedWindow(name)) : nullptr;
    return window && window->isVisible() ? window->getLogic() : nullptr;
}

} // namespace

void refreshShare() {
    if (auto* logic = shownLogic<UIShareActivity>("UIShareActivity"))
        logic->refreshUI();
}

void shareAnswered(bool share, bool success) {
    if (auto* logic = shownLogic<UIShareActivity>("UIShareActivity"))
        logic->refreshShareButton(share, success);
}

void refreshInvite() {
    if (auto* logic = shownLogic<UIActivityInviteFriends>("UIActivityInviteFriends"))
        logic->refreshUI();
}

void inviteClaimed(bool success) {
    if (auto* logic = shownLogic<UIActivityInviteFriends>("UIActivityInviteFriends"))
        logic->refreshInviteReward(success);
}

} // namespace activity_routes
