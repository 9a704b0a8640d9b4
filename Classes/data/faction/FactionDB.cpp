#include "data/faction/FactionDB.h"

BHFlagItem::BHFlagItem() = default;

void BHFlagItem::updateData(const BHFlagItem* other) {
    if (!other || other == this)
        return;
    m_nValue1 = other->m_nValue1;
    m_nSceneID = other->m_nSceneID;
    m_nPosX = other->m_nPosX;
    m_nPosY = other->m_nPosY;
    m_nValue2 = other->m_nValue2;
    m_strName = other->m_strName;
    m_nPercent = other->m_nPercent;
    m_nLeftTime = other->m_nLeftTime;
}
