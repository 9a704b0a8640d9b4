#include "manager/scene/LogoScene.h"

#include "engine/scene/Scene.h"

engine::Scene* LogoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (LogoScene* layer = LogoScene::create())
        scene->addChild(layer);
    return scene;
}

LogoScene* LogoScene::create() {
    return engine::createNode<LogoScene>();
}

bool LogoScene::init() {
    return engine::Layer::init();
}
