/*
 * Handles the presses on a small recharge offer window and closes it through the HUD. Two static
 * tables tie layout names to the window's fields and button handlers. The close button and both
 * offer buttons end in closeUI, and the offer buttons also raise an event for other code to
 * answer.
 */
#include "manager/ui/uimain/Activity/UIRechargeSix.h"

#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Log.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(UIRechargeSix)

namespace {
constexpr int kRechargeEvent = 338;
constexpr int kTimeActivityEvent = 359;

// The parameter block lives on this stack frame, so a listener may use its address only during the
// call.
void raise(int event) {
    Events::EVENTPARAM param;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}
} // namespace

const UILayoutMembers<UIRechargeSix>& UIRechargeSix::layoutMembers() {
    using W = UIRechargeSix;
    // The layout numbers its cells from 1 and the array from 0, so UIRechargeSixItemIcon03 fills
    // m_arrItems[2].
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIRechargeSixCloseBtn>("UIRechargeSixCloseBtn"),
        uiElement<&W::m_arrItems, 0>("UIRechargeSixItemIcon01"),
        uiElement<&W::m_arrItems, 1>("UIRechargeSixItemIcon02"),
        uiElement<&W::m_arrItems, 2>("UIRechargeSixItemIcon03"),
        uiElement<&W::m_arrItems, 3>("UIRechargeSixItemIcon04"),
        uiElement<&W::m_arrItems, 4>("UIRechargeSixItemIcon05"),
        uiMember<&W::m_pUIRechargeSixBtn01>("UIRechargeSixBtn01"),
        uiMember<&W::m_pUIRechargeSixBtn02>("UIRechargeSixBtn02"),
    };
    return rows;
}

const UILayoutButtons<UIRechargeSix>& UIRechargeSix::layoutButtons() {
    static const UILayoutButtons<UIRechargeSix> rows = {UI_BUTTON(UIRechargeSix, UIRechargeSixCloseBtn),
                                                        UI_BUTTON(UIRechargeSix, UIRechargeSixBtn01),
                                                        UI_BUTTON(UIRechargeSix, UIRechargeSixBtn02)};
    return rows;
}

void UIRechargeSix::closeUI() {
    // The hold is taken first because the HUD call below may drop the window while one of its own
    // button handlers is still running.
    keepUntilFrameEnd({this});
    setIsClickAndVisible(false, true);
    GameScene* scene = GameScene::getRunningGameScene();
    // With no running scene there is no HUD to tell, and the window is just hidden.
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->ShowUIRechargeSix_NULL();
}

void UIRechargeSix::onClickButtonCallBack_UIRechargeSixCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIRechargeSixCloseBtn");
    closeUI();
}

// The window closes at every VIP level, but the recharge event follows only at level 0. After
// closeUI the handler reads nothing from the window itself.
void UIRechargeSix::onClickButtonCallBack_UIRechargeSixBtn01(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIRechargeSixBtn01");
    closeUI();
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    if (attributes && attributes->m_uVipLevel == 0)
        raise(kRechargeEvent);
}

void UIRechargeSix::onClickButtonCallBack_UIRechargeSixBtn02(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIRechargeSixBtn02");
    raise(kTimeActivityEvent);
    closeUI();
}
