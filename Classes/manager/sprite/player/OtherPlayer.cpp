#include "manager/sprite/player/OtherPlayer.h"

#include "engine/graphics/Sprite.h"

void OtherPlayer::initPlayer(OtherPlayerData* record) {
    m_pRecord = record;
    if (!record)
        return;
    setID(record->m_nRoleID);
    setName(record->m_strName);
    setGrade(record->m_nLevel);
    setJob(record->m_nJob);
    setMoveSpeed(record->m_nMoveSpeed);
    setTotalHp(record->m_nMaxHp);
    setHp(record->m_nHp);
}

int OtherPlayer::getFactionID() const {
    return m_pRecord && m_pRecord->m_bHasFaction ? m_pRecord->m_nFactionID : -1;
}

void OtherPlayer::setSign(int tag) {
    m_nSignTag = tag;
    if (engine::Sprite* sign = getSign())
        sign->setTag(tag);
}
