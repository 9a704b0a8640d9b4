// A connection lost at the hand-over from the loading scene to the game
// scene, on the road's stand-in world: the server drops in the frame in which
// the loading ends (after its last step, with the game scene waiting to
// replace it) or in the next one, before the game scene's first step. Either
// way one connection-failed box shows, and its confirm leads to the login.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "RoadFixture.h"
#include "common/utils/Language.h"
#include "engine/scene/Scheduler.h"
#include "support/GameNetFixture.h"
#include "tools/standin/StandInWeb.h"

namespace {

// The shown one-button boxes under `node` whose label says `text`.
int shownBoxesSaying(engine::Node* node, const std::string& text) {
    if (!node || !node->isVisible())
        return 0;
    int found = 0;
    if (auto* box = dynamic_cast<UITips1*>(node))
        if (box->getLabel() && box->getLabel()->getString() == text)
            ++found;
    if (engine::Array* children = node->getChildren())
        for (std::size_t i = 0; i < children->count(); ++i)
            found += shownBoxesSaying(static_cast<engine::Node*>(children->objectAtIndex(i)), text);
    return found;
}

GameScene* gameSceneOf(engine::Scene* scene) {
    return scene ? dynamic_cast<GameScene*>(scene->getChildByTag(GAME_SCENE_TAG)) : nullptr;
}

class LoadingHandOver : public RoadBase {};

} // namespace

TEST_F(LoadingHandOver, ADropAtTheHandOverFromTheLoadingToTheGameSceneShowsOneBoxThatLeadsToTheLogin) {
    struct Case {
        const char* name;
        // Whether the frame step of the probe, which runs after the loading's, drops the connection now.
        std::function<bool()> dropNow;
    };
    engine::Director* director = engine::Director::getInstance();
    const Case cases[] = {
        {"after the loading's last step, the game scene waiting",
         [director] {
             return road::runningLayer<LoadingGameScene>() && gameSceneOf(director->getPendingScene());
         }},
        {"before the game scene's first step", [] { return GameScene::getRunningGameScene() != nullptr; }},
    };
    // One world for every session, as one server. The first makes the role and goes through the new
    // role's welcome cover, which would otherwise open over the box of a later session; those log the
    // role in at once.
    standin::StandInWorld world(standin::StandInWorld::Options{}, nullptr);
    standin::StandInWeb web(world.address(), nullptr);
    useWebService(web.address());
    m_world = &world;
    ROAD_TO_THE_WORLD();
    float at[2] = {0, 0};
    NEW_ROLE_THROUGH_THE_WELCOME(at);
    stop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_world = &world;
        ROAD_TO_THE_WORLD();
        REACH("loading scene", running<LoadingGameScene>() != nullptr);
        const engine::RefPtr<LoadingGameScene> loading(running<LoadingGameScene>());

        // Scheduled after the loading's frame step and before the game scene's, which the loading's end
        // builds; the socket's own step runs first in every frame.
        const engine::RefPtr<engine::Node> probe(engine::Node::create());
        bool dropped = false;
        director->getScheduler()->schedule(
            [&](float) {
                if (dropped || !c.dropNow())
                    return;
                dropped = true;
                m_world = nullptr;
                world.peer().drop();
                testsupport::pollSocketUntil([] { return !SocketClient::getInstance()->isConnected(); });
            },
            probe.get(), "drop", 0, false);
        REACH("the drop", dropped);
        director->getScheduler()->unscheduleAllForTarget(probe.get());
        EXPECT_TRUE(
            m_log->contains("game server " + world.address() + ": the server closed the connection") ||
            m_log->contains("game server " + world.address() + ": the connection broke"));
        const int connections = world.peer().connections();
        for (int i = 0; i < 60; ++i)
            frame();

        GameScene* game = GameScene::getRunningGameScene();
        ASSERT_NE(game, nullptr) << "the game scene replaces the loading";
        EXPECT_EQ(loading->getMessageBox(), nullptr) << "the loading had handed over";
        EXPECT_EQ(shownBoxesSaying(director->getRunningScene(), Language::GetText(100023)), 1);
        UITips1* box = game->getUIMainLogic() ? game->getUIMainLogic()->getUITips1() : nullptr;
        ASSERT_TRUE(box && box->isVisible()) << "the HUD's box";

        // The player's tap on its confirm button.
        engine::Control* confirm = controlCalling(
            box, static_cast<engine::SelControlHandler>(&UITips1::onClickButtonCallBack_Tips1Btn1));
        ASSERT_NE(confirm, nullptr);
        const engine::Size size = confirm->getContentSize();
        ASSERT_TRUE(road::framePoint(confirm, engine::Point(size.width / 2, size.height / 2), at));
        tapAt(at[0], at[1]);
        EXPECT_FALSE(box->isVisible());
        REACH("the login", loginWindow() != nullptr);
        EXPECT_EQ(world.peer().connections(), connections) << "no new connection without the player";
        stop();
    }
}
