#pragma once
// Windows over a clean UI stack, HUD and covering tables, with a 1280 x 720
// screen; the running scene is the login scene or the game scene as a test
// asks, and tick() runs one pass of the event system.
#include <string>

#include "common/Event/EventInterface.h"
#include "data/task/TaskAI.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "game_state/GameStateFixture.h"
#include "manager/CoverManager.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/FrameStepper.h"

// A window class of the tests' own; the tests attach its subclasses to rows by name.
class TestWindow : public UIBaseLayer {
public:
    bool init() override {
        if (!UIBaseLayer::init())
            return false;
        setContentSize(engine::Size(300, 200));
        setPosition(engine::Point(0, 0));
        return true;
    }
};

template <class T> T* makeWindow() {
    return engine::createNode<T>();
}

class UiTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        engine::GLView* view = engine::GLView::sharedOpenGLView();
        view->setFrameSize(1280, 720);
        engine::Director::getInstance()->setOpenGLView(view);
        resetUi();
    }
    void TearDown() override {
        resetUi();
        GameStateTest::TearDown();
    }

    static void resetUi() {
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        UIGuideLogic::destroyInstance();
        TaskAI::destroyInstance();
        CoverManager::coverClassTable().reset();
        UIBaseLayer::hudReleaseTable().reset();
        CCBLoader::Release();
        Events::EventInterface::Release();
        engine::AutoreleasePool::instance().drain();
    }

    // The running scene's root layer under the game scene's tag: the game
    // scene itself, or a plain layer as the login scene has.
    void runScene(engine::Layer* root) {
        root->setTag(GAME_SCENE_TAG);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        engine::Director::getInstance()->runWithScene(scene);
        frames.step(1.0f / 60);
    }
    void runLoginScene() { runScene(engine::Layer::create()); }
    // With its HUD built.
    UIMain_0316* runGameScene() {
        GameScene* game = GameScene::create();
        runScene(game);
        return game->getUIMain();
    }

    static void tick() { Events::EventInterface::Tick(0); }
    static UIManager& stack() { return *UIManager::getInstance(); }
    static bool stacked(engine::Node* node) { return stack().getUIArray()->containsObject(node); }

    testsupport::FrameStepper frames;
};
