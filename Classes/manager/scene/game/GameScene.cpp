#include "manager/scene/game/GameScene.h"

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
