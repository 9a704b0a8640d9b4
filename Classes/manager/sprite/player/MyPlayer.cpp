#include "manager/sprite/player/MyPlayer.h"

#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"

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
