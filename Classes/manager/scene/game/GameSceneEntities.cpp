// The game scene's figures entering and leaving, touches and targets. For now
// each has the least behaviour the frame loop needs: the own player is put on
// the map, the queued window events are raised a second after the build, the
// scene's figures are cleared from the map, and the rest does nothing.
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "engine/base/Value.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/MyPlayer.h"

bool GameScene::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return false;
}
void GameScene::ccTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void GameScene::ccTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void GameScene::ccTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

bool GameScene::initScenePlayer() {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return false;
    // The own player survives a map change on the map node.
    if (MyPlayer* kept = map->getMyPlayer()) {
        m_pMyPlayer = kept;
        return true;
    }
    MyPlayer* player = MyPlayer::createPlayer();
    if (!player)
        return false;
    DataManager* state = DataManager::getInstance();
    player->initPlayer(state->m_pNetPlayerData.get(), state->getPlayerBaseAttribute());
    player->setStand();
    map->addPlayer(player, engine::Point());
    m_pMyPlayer = player;
    return true;
}

bool GameScene::initSceneNPC() {
    return true;
}

void GameScene::initSCpoint() {
    m_pTransferPoints = engine::RefPtr<engine::Array>(engine::Array::create());
}

void GameScene::clearTarget() {}

void GameScene::resetPlayerAndMonster() {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return;
    map->removeAllOtherPlayer();
    map->removeAllMonster();
    map->removeAllMagic();
}

void GameScene::addSceneCache() {
    openUI();
}

void GameScene::openUI() {
    engine::Array* queue = DataManager::getInstance()->getUIOpenActions();
    if (!queue)
        return;
    // A raised event may queue another: raise what was queued now, then empty it.
    std::vector<int> ids;
    for (std::size_t i = 0; i < queue->count(); ++i)
        if (auto* id = dynamic_cast<engine::Integer*>(queue->objectAtIndex(i)))
            ids.push_back(id->getValue());
    queue->removeAllObjects();
    for (int id : ids)
        Events::EventInterface::ExecuteCallbackEvent(id);
}

void GameScene::updateSkill(float /*dt*/) {}
void GameScene::updateMonster(float /*t*/) {}
void GameScene::updateOtherPlayer(float /*dt*/) {}
void GameScene::updateMagic(float /*dt*/) {}
void GameScene::updateNPC(float /*t*/) {}
void GameScene::updateOtherPlayerAdd(float /*t*/) {}

void GameScene::jumpOtherPlayerTo(int /*id*/, const engine::Point& /*from*/, const engine::Point& /*to*/) {}
