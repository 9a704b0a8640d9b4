#pragma once
// A game scene with its HUD over the combat registry's recording sprites; the
// scene reuses the registry's own player, so its frame step moves that one.
#include <utility>
#include <vector>

#include "FightFixture.h"
#include "common/Event/EventInterface.h"
#include "data/task/TaskAI.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Value.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/TipsLayouts.h"

// Records the callback events of its ids that are raised, each with its
// first integer.
class Heard : public engine::Ref {
public:
    explicit Heard(std::vector<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&Heard::onRaise));
    }
    ~Heard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onRaise(Events::EventInfo& info) {
        raised.emplace_back(info.eventID, info.executeParam ? info.executeParam->nParam1[0] : 0);
        return 1;
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& entry : raised)
            out.push_back(entry.first);
        return out;
    }
    std::vector<std::pair<int, int>> raised;
};

class SceneTest : public FightTest {
public:
    static constexpr int kPlainScene = 20322;

protected:
    void SetUp() override {
        FightTest::SetUp();
        resetHud();
        testsupport::writeTipsLayouts(temp);
        // The marks' frames and the flash's picture, so that init runs whole.
        addFrame("effect_zidongzhandou.png");
        addFrame("effect_zidongxulu.png");
        picture("images/fabao_zhimang.png", 8, 8);
        game = GameScene::create();
        scene->addChild(game);
        // The scene's own player replaces the registry's; the recording one
        // comes back, under the id of the scene's record.
        registry->setPlayer(own);
        if (NetPlayerData* record = own->getNetPlayerData())
            record->m_nPlayerID = kOwn;
        own->setAutomatic(false);
        UIMain_0316::getInstance()->initUIMainLayer();
        ASSERT_NE(game->getUIMainLogic(), nullptr);
        DataManager::getInstance()->currentSceneId = kPlainScene;
    }
    void TearDown() override {
        resetHud();
        UIGuideLogic::destroyInstance();
        TaskAI::destroyInstance();
        FightTest::TearDown();
    }
    static void resetHud() {
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        CCBLoader::Release();
        Events::EventInterface::Release();
        engine::AutoreleasePool::instance().drain();
    }

    GameScene* game = nullptr;
};
