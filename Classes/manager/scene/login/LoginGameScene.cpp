#include "manager/scene/login/LoginGameScene.h"

#include "engine/scene/Scene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginLogic.h"

engine::Scene* LoginGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    LoginGameScene* login = creatLoginScene();
    if (!scene || !login)
        return nullptr;
    scene->addChild(login);
    return scene;
}

engine::Scene* LoginGameScene::scene(bool /*autoLogin*/) {
    return scene();
}

LoginGameScene* LoginGameScene::creatLoginScene() {
    return engine::createNode<LoginGameScene>();
}

LoginGameScene::~LoginGameScene() {
    engine::releaseIf(m_pLoginLogic);
}

bool LoginGameScene::init() {
    if (!engine::Layer::init())
        return false;
    m_pLoginLogic = LoginLogic::createWithScene(this);
    if (!m_pLoginLogic)
        return false;
    m_pLoginLogic->retain();
    setTag(GAME_SCENE_TAG);
    return true;
}
