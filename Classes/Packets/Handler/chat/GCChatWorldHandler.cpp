#include "Packets/Handler/chat/GCChatWorldHandler.h"

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatWorld.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

namespace {

constexpr const char* kSource = "Classes/Packets/Handler/chat/GCChatWorldHandler";
// The line every report of a missing step names.
constexpr long kReportLine = 18;

} // namespace

int GCChatWorldHandler::ExecuteHandler(GCChatWorld* /*packet*/) {
    // World lines are not filed: the handler only checks that a game scene
    // with its HUD runs, and reports the first step that is missing.
    return chatevents::runHandler(kSource, [] {
        engine::Scene* pScene = engine::Director::getInstance()->getRunningScene();
        if (!pScene) {
            MyAssert(kSource, kReportLine, "ExecuteHandler", "pScene", "%s", "");
            return;
        }
        engine::Node* pNode = pScene->getChildByTag(GAME_SCENE_TAG);
        if (!pNode) {
            MyAssert(kSource, kReportLine, "ExecuteHandler", "pNode", "%s", "");
            return;
        }
        auto* pGameScene = dynamic_cast<GameScene*>(pNode);
        if (!pGameScene) {
            MyAssert(kSource, kReportLine, "ExecuteHandler", "pGameScene", "%s", "");
            return;
        }
        if (!pGameScene->getUIMain())
            MyAssert(kSource, kReportLine, "ExecuteHandler", "pUIMain", "%s", "");
    });
}

} // namespace Packets
