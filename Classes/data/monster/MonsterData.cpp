/*
 * Makes monster entries and the monster table of a scene. The constructor creates the table's
 * array, so it exists before createMonsterData runs loadMonsterData, whose result decides whether
 * the caller gets the table or null.
 */
#include "data/monster/MonsterData.h"

#include <new>

#include "data/RecordCreate.h"
#include "engine/base/Create.h"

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
    return engine::createRefWith<MonsterData>(
        [&](MonsterData* data) { return data->loadMonsterData(sceneID); });
}

bool MonsterData::loadMonsterData(int) {
    return true;
}
