#include "manager/sprite/player/MyPlayer.h"

#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/sprite/ai/GeneralMonster.h"

#include <algorithm>

MyPlayer* MyPlayer::createPlayer() {
    MyPlayer* player = engine::createNode<MyPlayer>();
    if (player)
        player->setIsMyPlayer(true);
    return player;
}

void MyPlayer::initPlayer(NetPlayerData* record, PlayerBaseAttribute* attributes) {
    m_pRecord = record;
    m_pAttributes = attributes;
}

int MyPlayer::getID() const {
    return m_pRecord ? m_pRecord->m_nPlayerID : Player::getID();
}

int MyPlayer::getMoveSpeed() const {
    return m_pAttributes ? m_pAttributes->m_nMoveSpeed : Player::getMoveSpeed();
}

void MyPlayer::setAttacked(BaseSprite* attacker) {
    if (dynamic_cast<GeneralMonster*>(attacker))
        m_vecMonsterAttackers.push_back(attacker->getID());
    else if (dynamic_cast<Player*>(attacker))
        m_vecPlayerAttackers.push_back(attacker->getID());
}

void MyPlayer::removeAttacked(int kind, int id) {
    std::vector<int>* list = kind == 1 ? &m_vecPlayerAttackers : kind == 2 ? &m_vecMonsterAttackers : nullptr;
    if (list)
        list->erase(std::remove(list->begin(), list->end(), id), list->end());
}

void MyPlayer::removeAttackedAll() {
    m_vecPlayerAttackers.clear();
    m_vecMonsterAttackers.clear();
}

void MyPlayer::newEffects() {
    const engine::IntDictionary* buffs = m_pRecord ? m_pRecord->m_dicBuff.get() : nullptr;
    magicCallBack(buffs && buffs->objectForKey(kPersistentEffectBuff) ? 1 : -1);
}
