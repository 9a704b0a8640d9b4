#pragma once
// A game scene with its HUD over a small map (scene 999, 40 x 20 cells) with
// the own player on cell (2, 10) from the bottom, which the server counts as
// (2, 9), and the configuration rows of a second scene reached through a
// teleport point.
#include <string>
#include <vector>

#include "common/Event/EventInterface.h"
#include "common/UIWindow/UIWindowManager.h"
#include "data/DataManager.h"
#include "data/task/TaskAI.h"
#include "engine/base/AutoreleasePool.h"
#include "game_map/WorldFixture.h"
#include "manager/UIManager.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/TipsLayouts.h"

// Scene 999 leads to scene 2 through teleport point 10 on server cell (30, 9);
// NPC 3001 stands in scene 2 and NPC 1061 in scene 999.
inline const char kRouteRows[] =
    "INSERT INTO t_map_client (f_id, f_name) VALUES (999, 'home'), (2, 'field');"
    "INSERT INTO t_transport2 (f_id, f_map_id, f_x, f_y, f_target_map_id) VALUES (10, 999, 30, 9, 2);"
    "INSERT INTO t_npc (f_id, f_x, f_y, f_map_id, f_name) VALUES (3001, 11, 4, 2, 'Elder'), "
    "(1061, 25, 9, 999, 'Seller');";

class DialogWindow : public UIBaseLayer {};

class RouteTest : public WorldTest {
protected:
    static constexpr int kHome = 999;
    static constexpr int kField = 2;
    static constexpr int kOwnServerX = 2, kOwnServerY = 9;

    void SetUp() override {
        WorldTest::SetUp();
        resetHud();
        openDb(std::string(kRouteRows) + extraRows());
        testsupport::writeTipsLayouts(temp);
        map = world(open(40, 20));
        game = GameScene::create();
        scene->addChild(game);
        hud = UIMain_0316::getInstance()->getUIMainLogic();
        own = ownPlayer(map, 2, 10);
        FightManager::getInstance()->setPlayer(own);
        DataManager::getInstance()->currentSceneId = kHome;
        router = CustomLabelLinkManage::getInstance();
    }
    void TearDown() override {
        resetHud();
        WorldTest::TearDown();
    }
    virtual std::string extraRows() const { return {}; }
    static void resetHud() {
        UIWindowManager::destroyInstance();
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        CCBLoader::Release();
        TaskAI::destroyInstance();
        UIGuideLogic::destroyInstance();
        Events::EventInterface::Release();
        engine::AutoreleasePool::instance().drain();
    }

    // A shown NPC dialog in the HUD.
    DialogWindow* openDialog() {
        DialogWindow* dialog = engine::createNode<DialogWindow>();
        UIMain_0316::getInstance()->addChild(dialog);
        hud->setUINPCFunction(dialog);
        dialog->setVisible(true);
        return dialog;
    }
    bool walking() const {
        return map->getWalkGrid().getPathStatus(GameMap::kPlayerPathfinder) == GameMap::kFound;
    }
    void walkToTheEnd() {
        for (int i = 0; i < 2400 && walking(); ++i)
            map->moveSprite(1.0f / 60);
    }

    GameMap* map = nullptr;
    GameScene* game = nullptr;
    UIMainLogic* hud = nullptr;
    MyPlayer* own = nullptr;
    CustomLabelLinkManage* router = nullptr;
};
