#include "data/DataManager.h"
#include "data/map/NetMonsterData.h"
#include "data/monster/MonsterData.h"
#include "data/npc/NpcData.h"
#include "data/other/OtherPlayerData.h"

void DataManager::loadData(int sceneID) {
    if (sceneID == currentSceneId)
        return;
    currentSceneId = sceneID;
    if (m_pMonsterData && m_pNpcData) {
        m_pMonsterData->loadMonsterData(sceneID);
        m_pNpcData->loadNpcData(sceneID);
        return;
    }
    m_pMonsterData.hold(MonsterData::createMonsterData(sceneID));
    NpcData* npcs = NpcData::createNpcData();
    if (npcs)
        npcs->loadNpcData(sceneID);
    m_pNpcData.hold(npcs);
}

engine::IntDictionary* DataManager::getNpcData() const {
    return m_pNpcData ? m_pNpcData->getNpcData() : nullptr;
}

bool DataManager::IsInstance() const {
    return currentSceneId == 20225 || currentSceneId == 20236 || currentSceneId == 20242;
}

void DataManager::addOtherDataCache(OtherPlayerData* data) {
    if (data && m_pOtherDataCache)
        m_pOtherDataCache->addObject(data);
}

void DataManager::addMonsterDataCache(NetMonsterData* data) {
    if (data && m_pMonsterDataCache)
        m_pMonsterDataCache->addObject(data);
}
