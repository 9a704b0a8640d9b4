#include "Packets/Handler/scene/GCEntrySceneStatusHandler.h"

#include "Packets/analogyanimation/CGAnalogyAnimation.h"
#include "Packets/scene/GCEntrySceneStatus.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "data/task/TaskAI.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "manager/map/GameMap.h"
#include "manager/scene/Loading/LoadingGameScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "net/NetManager.h"

namespace Packets {

namespace {

constexpr int kResourceCheckRefused = 337;
constexpr int kReconnectedInScene = 365;
constexpr int kSceneReentered = 210;
constexpr int kLeavingScene = 221;
// The network manager's stage after a reconnect shown in the game scene.
constexpr int kReconnectShown = 4;

// The player is already in the announced scene: it is only placed again.
void reenterScene(GCEntrySceneStatus* packet) {
    engine::log("Replace scene FailMsg : != LoadingGameScene::scene");
    if (GameMap* map = GameMap::getExistingInstance())
        map->reviseMapPostion(engine::Point(packet->m_nX, packet->m_nY));
    engine::log("GCEntrySceneStatusHandler_10020");
    NetManager* net = NetManager::getInstance();
    if (net->getReconnectStage() == kReconnectShown) {
        net->setReconnectStage(1);
        Events::EventInterface::ExecuteCallbackEvent(kReconnectedInScene);
        DataManager::getInstance()->setUISit(false);
    }
    CGloadSceneSuccess loaded;
    SocketOutputStream::SendPacket(&loaded);
    Events::EventInterface::ExecuteCallbackEvent(kSceneReentered);
}

} // namespace

int GCEntrySceneStatusHandler::ExecuteHandler(GCEntrySceneStatus* packet) {
    try {
        if (packet->m_nStatus == 0) {
            UIShowMsg refusal(packet->m_nTextID);
            refusal.m_nShowType = 0;
            refusal << UIShowMsg::SHOWMSG;
            // The reason is the server's text: it reaches the log only as an argument.
            engine::log("Replace scene FailMsg : %s", packet->m_strReason.c_str());
            return 0;
        }
        PlistHandler::sharedConfig()->saveDataToFile();
        // A map the package lacks is said in one line by its loading, the
        // game data's lack of its row with it: the look-ups below leave it
        // unsaid.
        LoadingGameScene::takeOverLackingMap(packet->m_nSceneID);
        UIMain_0316* hud = UIMain_0316::getExistingInstance();
        if (!Utils::judgeJumpMapResLevelRankOnlyConfirm(
                packet->m_nSceneID, hud, hud ? static_cast<engine::Ref*>(hud->getUIMainLogic()) : nullptr,
                nullptr, engine::Integer::create(packet->m_nSceneID), engine::Integer::create(0))) {
            Events::EventInterface::ExecuteCallbackEvent(kResourceCheckRefused);
            return 0;
        }
        onAutoOnceTaskAI(packet->m_nSceneID);
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->resetPlayerAndMonster();
        DataManager* state = DataManager::getInstance();
        NetPlayerData* record = state->m_pNetPlayerData.get();
        if (!state->forceSceneReload && record && record->m_nSceneID == packet->m_nSceneID) {
            reenterScene(packet);
            return 0;
        }
        state->forceSceneReload = false;
        // The loading scene waits for the server's answer about the opening battle.
        state->setIsAnalogyAnimationNet(1);
        CGAnalogyAnimation question;
        question.m_nKind = 1;
        SocketOutputStream::SendPacket(&question);
        Events::EventInterface::ExecuteCallbackEvent(kLeavingScene);
        engine::Director::getInstance()->replaceScene(
            LoadingGameScene::scene(packet->m_nSceneID, engine::Point(packet->m_nX, packet->m_nY)));
    } catch (...) {
        MyAssert(GCEntrySceneStatus::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
