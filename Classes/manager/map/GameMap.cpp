#include "manager/map/GameMap.h"

namespace {
GameMap* s_sharedGameMap = nullptr;
}

GameMap* GameMap::getInstance() {
    if (!s_sharedGameMap) {
        s_sharedGameMap = new GameMap();
        if (!s_sharedGameMap->init()) {
            s_sharedGameMap->release();
            s_sharedGameMap = nullptr;
        }
    }
    return s_sharedGameMap;
}

void GameMap::purgeInstance() {
    GameMap* map = s_sharedGameMap;
    s_sharedGameMap = nullptr;
    engine::releaseIf(map);
}

void GameMap::setStopPlayerMove() {
    ++m_nStopPlayerMoveCount;
}

void GameMap::setPlayerJumpEnd(int playerId) {
    m_nLastJumpEndId = playerId;
}
