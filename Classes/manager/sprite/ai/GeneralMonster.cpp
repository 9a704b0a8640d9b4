#include "manager/sprite/ai/GeneralMonster.h"

#include "data/map/NetMonsterData.h"
#include "db/DBManager.h"

GeneralMonster* GeneralMonster::createMonster(int modelId, int unused1, int unused2) {
    (void)unused1, (void)unused2;
    GeneralMonster* monster = create();
    if (!monster)
        return nullptr;
    monster->setModeID(modelId);
    DBManager::getInstance()->queryMonster(modelId, monster);
    return monster;
}

void GeneralMonster::initGeneralMonster(NetMonsterData* record) {
    if (!record)
        return;
    setID(record->m_nMonsterID);
    m_bDeath = false;
    m_bIsFree = false;
    setGrade(record->m_nLevel);
    setHp(record->m_nHp);
    setTotalHp(record->m_nMaxHp);
    setMp(1);
    setTotalMp(1);
    setPp(1);
    setTotalPp(1);
    setModeID(record->m_nModelID);
    setMoveSpeed(record->m_nMoveSpeed);
    if (record->m_bHasName)
        setName(record->m_strName);
}

void GeneralMonster::setSelector(engine::Ref* target, SpriteCallback click, SpriteCallback move) {
    m_pTouchTarget = target;
    m_clickCallback = click;
    m_touchEnded = move;
}
