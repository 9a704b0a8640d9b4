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

engine::Scene* GameScene::scene(int sceneId, const engine::Point& playerPoint) {
    (void)sceneId, (void)playerPoint;
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* layer = create())
        scene->addChild(layer);
    return scene;
}
