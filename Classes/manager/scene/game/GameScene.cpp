#include "manager/scene/game/GameScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/map/GameMap.h"
#include "manager/ui/UIMain_0316.h"

bool GameScene::init() {
    if (!engine::Layer::init())
        return false;
    setTag(GAME_SCENE_TAG);
    return true;
}

UIMain_0316* GameScene::getUIMain() {
    return UIMain_0316::getInstance();
}

GameScene* GameScene::getRunningGameScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<GameScene*>(scene->getChildByTag(GAME_SCENE_TAG)) : nullptr;
}

void GameScene::setRolePos(int id, int x, int y) {
    (void)id;
    engine::log("+++++++++++++++++setRolePos:x=%d,y=%d+++++++++++++++++++++", x, y);
    GameMap* map = GameMap::getExistingInstance();
    if (!map || !map->getMyPlayer())
        return;
    map->setPalyerPostion(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    map->correctPlayerPostion();
}

void GameScene::resetPlayerAndMonster() {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return;
    map->removeAllOtherPlayer();
    map->removeAllMonster();
    map->removeAllMagic();
}

engine::Scene* GameScene::scene(int sceneId, const engine::Point& playerPoint) {
    (void)sceneId, (void)playerPoint;
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* layer = create())
        scene->addChild(layer);
    return scene;
}
