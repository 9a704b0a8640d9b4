#include "data/monster/MonsterData.h"

#include <new>

#include "data/RecordCreate.h"

MonsterItem* MonsterItem::create(int monsterID, int value2, int value3) {
    MonsterItem* item = createRecord<MonsterItem>();
    if (item) {
        item->m_nMonsterID = monsterID;
        item->m_nValue2 = value2;
        item->m_nValue3 = value3;
    }
    return item;
}

bool MonsterItem::init() {
    return true;
}

MonsterData::MonsterData() : m_arrMonsters(engine::Array::create()) {}

MonsterData* MonsterData::createMonsterData(int sceneID) {
    auto* data = new (std::nothrow) MonsterData();
    if (!data)
        return nullptr;
    if (!data->loadMonsterData(sceneID)) {
        data->release();
        return nullptr;
    }
    return static_cast<MonsterData*>(data->autorelease());
}

bool MonsterData::loadMonsterData(int) {
    return true;
}
