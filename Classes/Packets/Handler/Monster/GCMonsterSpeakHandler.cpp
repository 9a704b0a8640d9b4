/*
 * Puts a monster's id and the id of its line into a NetTalkData record and gives it to the running
 * game scene.
 */
#include "Packets/Handler/Monster/GCMonsterSpeakHandler.h"

#include "Packets/Monster/GCMonsterSpeak.h"
#include "common/utils/MyAssert.h"
#include "data/map/NetTalkData.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMonsterSpeakHandler::ExecuteHandler(GCMonsterSpeak* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        // Tested before the record is created; a missing scene or record ends the handler with 0,
        // not as an error.
        if (!scene)
            return 0;
        NetTalkData* talk = NetTalkData::create();
        if (!talk)
            return 0;
        talk->m_nMonsterID = packet->m_nMonsterID;
        talk->m_nTalkID = packet->m_nTextID;
        scene->netMonsterSpeak(talk);
    } catch (...) {
        MyAssert(GCMonsterSpeak::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
