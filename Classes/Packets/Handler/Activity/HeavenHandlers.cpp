/*
 * Passes the wealth-of-heaven messages on to the running scene, storing nothing itself. The count
 * goes to a window controller of the HUD, while progress is drawn by the scene's effect layer. A
 * result of 0 takes that effect away again.
 */
#include "Packets/Handler/Activity/HeavenHandlers.h"

#include "Packets/Activity/HeavenMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "manager/effect/EffectLayer.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/UIWealthofHeavenLogic.h"

namespace Packets {

namespace {
constexpr int kProgressKind = 2;
} // namespace

int GCActivityHeavenCountHandler::ExecuteHandler(GCActivityHeavenCountResp* packet) {
    return guardedHandler(packet, [packet] {
        GameScene* scene = GameScene::getRunningGameScene();
        UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr;
        // With no scene or HUD the count and seconds are dropped.
        if (!hud)
            return;
        if (UIWealthofHeavenLogic* logic = hud->getUIWealthofHeavenLogic())
            logic->InitUIWealthHeaven(packet->m_nCount, packet->m_nSeconds);
    });
}

int GCActivityScheduelHandler::ExecuteHandler(GCActivityScheduelResp* packet) {
    return guardedHandler(packet, [packet] {
        GameScene* scene = GameScene::getRunningGameScene();
        // Needs the scene's effect layer but not the HUD; kProgressKind tells showUpHorse which
        // kind of progress the value belongs to.
        if (EffectLayer* effects = scene ? scene->getEffectLayer() : nullptr)
            effects->showUpHorse(kProgressKind, packet->m_nValue);
    });
}

int GCActivityHeavenHandler::ExecuteHandler(GCActivityHeavenResp* packet) {
    return guardedHandler(packet, [packet] {
        // Other results leave the effect in place.
        if (packet->m_nResult == 0) {
            GameScene* scene = GameScene::getRunningGameScene();
            if (EffectLayer* effects = scene ? scene->getEffectLayer() : nullptr)
                effects->hideUpHorse();
        }
        // Outside the branch and the scene checks, so the text is shown for any result.
        packet->m_message.Show();
    });
}

} // namespace Packets
