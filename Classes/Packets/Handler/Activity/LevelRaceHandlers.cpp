/*
 * Brings the level race's tiers, ranking and period texts to the UI. Tiers and ranking travel as
 * events 314 and 315 with pointers that listeners may use during the call but must not keep. The
 * period texts go directly to the race window, which is reached by walking from the running scene
 * down to the HUD.
 */
#include "Packets/Handler/Activity/LevelRaceHandlers.h"

#include "Packets/Activity/LevelRaceMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UIActivityLvuper.h"

namespace Packets {

namespace {
constexpr int kTiers = 314;
constexpr int kRanking = 315;
} // namespace

int GCActivityContentLVHandler::ExecuteHandler(GCActivityContentLV* packet) {
    return guardedHandler(packet, [packet] {
        // The listeners get a copy that lives until the event returns.
        CActivityRankLvDataList copy = packet->m_list;
        Events::EVENTPARAM param;
        // Pointer slot 1 here, but slot 2 for the ranking below, where int slot 1 holds the own
        // rank.
        param.pParam[1] = &copy;
        Events::EventInterface::ExecuteCallbackEvent(kTiers, &param);
    });
}

int GCActivityRankLVDataHandler::ExecuteHandler(GCActivityRankLVData* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[1] = packet->m_nOwnRank;
        // Unlike the tiers, this points at the list inside the message itself, so changes a
        // listener made would alter the message.
        param.pParam[2] = &packet->m_list;
        Events::EventInterface::ExecuteCallbackEvent(kRanking, &param);
    });
}

int GCActivityRankTimeHandler::ExecuteHandler(GCActivityRankTime* packet) {
    // Each missing step on the way to the HUD is reported under its own name and ends the work, so
    // the report shows where the chain broke.
    return guardedHandler(packet, [packet] {
        const char* source = GCActivityRankTime::SOURCE_PATH;
        engine::Scene* pScene = engine::Director::getInstance()->getRunningScene();
        if (!pScene) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pScene", "%s", "");
            return;
        }
        engine::Node* pNode = pScene->getChildByTag(GAME_SCENE_TAG);
        if (!pNode) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pNode", "%s", "");
            return;
        }
        // getChildByTag gives a plain Node, so the cast confirms that the tagged child really is a
        // GameScene before its methods are used.
        auto* pGameScene = dynamic_cast<GameScene*>(pNode);
        if (!pGameScene) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pGameScene", "%s", "");
            return;
        }
        UIMain_0316* hud = pGameScene->getUIMain();
        // A missing UIMain_0316 and a missing logic object both end up as a null pUIMain and share
        // one report.
        UIMainLogic* pUIMain = hud ? hud->getUIMainLogic() : nullptr;
        if (!pUIMain) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pUIMain", "%s", "");
            return;
        }
        // Only a window already made takes the texts; the message never makes one.
        if (auto* window = dynamic_cast<UIActivityLvuper*>(pUIMain->getHostedWindow("UIActivityLvuper")))
            window->initActivityTime(packet->m_strFirst, packet->m_strSecond);
    });
}

} // namespace Packets
