/*
 * Copies a monster message into a NetMonsterData record and hands it to the running game scene, or
 * to the cache in DataManager. The handler only wraps monsterIntoView, which catches nothing
 * itself, so any other caller needs its own guard.
 */
#include "Packets/Handler/Monster/GCMonsterIntoViewHandler.h"

#include <string>

#include "Packets/Monster/GCMonsterIntoView.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/map/NetMonsterData.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

void monsterIntoView(GCMonsterIntoView& message) {
    GCMonsterIntoView* packet = &message;
    NetMonsterData* record = NetMonsterData::create();
    if (!record)
        return;
    record->m_nMonsterID = packet->m_nMonsterID;
    record->m_nModelID = packet->m_nModelID;
    record->m_nLevel = packet->m_nLevel;
    // Flags in this message are set only by the value 1; 0 or 2 gives false. Without the name flag
    // the record keeps the name it was created with.
    record->m_bHasName = packet->m_nNameFlag == 1;
    if (record->m_bHasName)
        record->m_strName = packet->m_strName;
    record->m_nMoveSpeed = packet->m_nMoveSpeed;
    record->m_nHp = packet->m_nHp;
    record->m_nMaxHp = packet->m_nMaxHp;
    record->m_pos = engine::Point(packet->m_nX, packet->m_nY);
    for (int i = 0; i < GCMonsterIntoView::kSpecialFlags; ++i)
        record->m_bSpecialFlags[i] = packet->m_nSpecialFlags[i] == 1;
    record->m_nSpecialLevel = packet->m_nSpecialLevel;
    // Buff ids are stored as decimal strings, so 305 is added as the text "305".
    for (int32_t buff : packet->m_buffs.m_buffs)
        record->m_arrValues->addObject(engine::String::create(std::to_string(buff)));
    record->m_nValue1 = packet->m_nValue1;
    record->m_nValue2 = packet->m_nValue2;
    // The record is complete before it is handed over, so both the scene and the cache receive it
    // fully filled.
    if (GameScene* scene = GameScene::getRunningGameScene()) {
        scene->monsterIntoScene(record);
    } else {
        engine::log("GCMonsterIntoView: monster %d kept until the scene is built", record->m_nMonsterID);
        DataManager::getInstance()->addMonsterDataCache(record);
    }
}

int GCMonsterIntoViewHandler::ExecuteHandler(GCMonsterIntoView* packet) {
    try {
        monsterIntoView(*packet);
    } catch (...) {
        MyAssert(GCMonsterIntoView::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
