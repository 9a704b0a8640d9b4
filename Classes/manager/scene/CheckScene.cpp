#include "manager/scene/CheckScene.h"

#include "engine/scene/Scene.h"

namespace {
CheckScene* s_pCheckScene = nullptr;
}

engine::Scene* CheckScene::scene(DownStep step) {
    engine::Scene* scene = engine::Scene::create();
    CheckScene* layer = create();
    if (!scene || !layer)
        return scene;
    layer->m_nStartStep = step;
    s_pCheckScene = layer;
    scene->addChild(layer);
    return scene;
}

CheckScene* CheckScene::sharedCheckScene() {
    return s_pCheckScene;
}

CheckScene::~CheckScene() {
    if (s_pCheckScene == this)
        s_pCheckScene = nullptr;
}

void CheckScene::loginCheckMapLevelRes(int /*level*/) {}
