// A connection lost at the hand-over from the loading scene to the game
// scene, on the road's stand-in world: the server drops at each frame from
// the loading's last steps to the game scene's first ones, and inside the
// frame in which the loading ends (after its last step, with the game scene
// waiting to replace it), for a loading of the usual length and for one about
// twice as long; and inside the frame in which the server's scene answer has
// the loading wait to replace the login. Every time one connection-failed box
// shows, and its confirm leads to the login. Also the switch into a map the
// package lacks.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Packets/scene/GCEntrySceneStatus.h"
#include "RoadFixture.h"
#include "common/utils/Language.h"
#include "engine/scene/Scheduler.h"
#include "support/GameNetFixture.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWeb.h"

namespace {

// The shown one-button boxes under `node` whose label says `text`.
void shownBoxesSaying(engine::Node* node, const std::string& text, std::vector<UITips1*>& found) {
    if (!node || !node->isVisible())
        return;
    if (auto* box = dynamic_cast<UITips1*>(node))
        if (box->getLabel() && box->getLabel()->getString() == text)
            found.push_back(box);
    if (engine::Array* children = node->getChildren())
        for (std::size_t i = 0; i < children->count(); ++i)
            shownBoxesSaying(static_cast<engine::Node*>(children->objectAtIndex(i)), text, found);
}

GameScene* gameSceneOf(engine::Scene* scene) {
    return scene ? dynamic_cast<GameScene*>(scene->getChildByTag(GAME_SCENE_TAG)) : nullptr;
}

class LoadingHandOver : public RoadBase {
protected:
    // Where the session drops: after `frames` frames of the loading scene
    // (the drop is then noticed at the next frame's start, the socket's step
    // running first in every frame), or inside a frame: the one in which the
    // loading ends, after its last step, or the one in which the server's
    // scene answer has the loading wait to replace the login.
    enum class Within { kNoFrame, kTheEndFrame, kTheFrameTheLoadingWaits };
    struct Drop {
        int frames = -1;
        Within within = Within::kNoFrame;
    };

    // From the server page's enter into the loading scene, made about twice as
    // long when `slow` by queueing its sheets again, then the drop. Without a
    // drop the session stops at the game scene and `loadingFrames` is told how
    // many frames the loading scene ran.
    void enterAndDrop(standin::StandInWorld& world, bool slow, const Drop& drop,
                      int* loadingFrames = nullptr) {
        engine::Director* director = engine::Director::getInstance();
        bool dropped = false;
        const auto dropNow = [&] {
            dropped = true;
            m_world = nullptr;
            world.peer().drop();
        };
        // Scheduled after the frame steps of the scene running and of the
        // socket, which runs first in every frame.
        const engine::RefPtr<engine::Node> probe(engine::Node::create());
        const auto dropInAFrame = [&](std::function<bool()> now) {
            director->getScheduler()->schedule(
                [&, now](float) {
                    if (dropped || !now())
                        return;
                    dropNow();
                    testsupport::pollSocketUntil([] { return !SocketClient::getInstance()->isConnected(); });
                },
                probe.get(), "drop", 0, false);
        };
        struct Unschedule {
            engine::Node* probe;
            ~Unschedule() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(probe); }
        } unschedule{probe.get()};

        m_world = &world;
        ROAD_TO_THE_WORLD();
        if (drop.within == Within::kTheFrameTheLoadingWaits) {
            dropInAFrame([director] {
                engine::Scene* next = director->getPendingScene();
                return next && next->getChildren() && next->getChildren()->count() > 0 &&
                       dynamic_cast<LoadingGameScene*>(next->getChildren()->objectAtIndex(0));
            });
            REACH("the drop", dropped);
        } else {
            REACH("loading scene", running<LoadingGameScene>() != nullptr);
        }
        LoadingGameScene* loading = running<LoadingGameScene>();
        if (slow && loading) {
            // As many sheet steps again as the loading takes frames.
            const std::vector<std::string> names = loading->getPreparedNames();
            const std::vector<int> types = loading->getPreparedTypes();
            for (int added = 0; added < m_usualFrames && !names.empty();)
                for (std::size_t i = 0; i < names.size() && added < m_usualFrames; ++i, ++added) {
                    const char* name = names[i].c_str();
                    loading->prepareAssetCount(&name, 1, types[i]);
                }
        }
        if (drop.frames < 0 && drop.within == Within::kNoFrame) {
            int frames = 0;
            for (; !GameScene::getRunningGameScene() && frames < 4000; ++frames)
                frame();
            if (loadingFrames)
                *loadingFrames = frames;
            ASSERT_NE(GameScene::getRunningGameScene(), nullptr);
            return;
        }
        if (drop.within == Within::kTheEndFrame) {
            dropInAFrame([director] {
                return road::runningLayer<LoadingGameScene>() && gameSceneOf(director->getPendingScene());
            });
            REACH("the drop", dropped);
        } else if (drop.within == Within::kNoFrame) {
            for (int i = 0; i < drop.frames; ++i)
                frame();
            dropNow();
            // The server's end is on the socket before the next frame looks.
            for (int i = 0; i < 2000 && world.peer().connected(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const int connections = world.peer().connections();
        // Long enough for anything the game scene's first second does.
        for (int i = 0; i < 90; ++i)
            frame();
        EXPECT_TRUE(
            m_log->contains("game server " + world.address() + ": the server closed the connection") ||
            m_log->contains("game server " + world.address() + ": the connection broke"));
        std::vector<UITips1*> boxes;
        shownBoxesSaying(director->getRunningScene(), Language::GetText(100023), boxes);
        ASSERT_EQ(boxes.size(), 1u) << "the connection box";
        const engine::RefPtr<UITips1> box(boxes[0]);

        // The player's tap on its confirm button.
        float at[2] = {0, 0};
        engine::Control* confirm = controlCalling(
            box.get(), static_cast<engine::SelControlHandler>(&UITips1::onClickButtonCallBack_Tips1Btn1));
        ASSERT_NE(confirm, nullptr);
        const engine::Size size = confirm->getContentSize();
        ASSERT_TRUE(road::framePoint(confirm, engine::Point(size.width / 2, size.height / 2), at));
        tapAt(at[0], at[1]);
        EXPECT_FALSE(box->isVisible());
        REACH("the login", loginWindow() != nullptr);
        EXPECT_EQ(world.peer().connections(), connections) << "no new connection without the player";
    }

    int m_usualFrames = 0;
};

} // namespace

TEST_F(LoadingHandOver,
       ADropAtEachFrameOfTheHandOverFromTheLoadingToTheGameSceneShowsOneBoxThatLeadsToTheLogin) {
    // One world for every session, as one server. The first makes the role and goes through the new
    // role's welcome cover, which would otherwise open over the box of a later session; those log the
    // role in at once.
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    stop();

    for (const bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "a slow loading" : "a loading of the usual length");
        int frames = 0;
        enterAndDrop(world, slow, Drop{}, &frames);
        stop();
        if (!slow)
            m_usualFrames = frames;
        else
            EXPECT_GE(frames, 2 * m_usualFrames - 2) << "the loading is twice as long";
        // From the loading's last steps to the game scene's first frames.
        for (int at = frames - 3; at <= frames + 8; ++at) {
            SCOPED_TRACE("a drop after " + std::to_string(at) + " frames of a loading of " +
                         std::to_string(frames));
            enterAndDrop(world, slow, Drop{at, Within::kNoFrame});
            stop();
        }
        SCOPED_TRACE("a drop in the frame that ends the loading");
        enterAndDrop(world, slow, Drop{-1, Within::kTheEndFrame});
        stop();
    }
    SCOPED_TRACE("a drop in the frame in which the loading waits to replace the login");
    enterAndDrop(world, false, Drop{-1, Within::kTheFrameTheLoadingWaits});
}

TEST_F(LoadingHandOver, ASwitchIntoAMapThePackageLacksIsOneLineNamingItAndTheGameGoesOn) {
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    // The package holds one map: the meadow's. The server moves the player to another.
    constexpr int kLacking = 20219;
    const auto switchTo = [&](int sceneId) {
        Packets::GCEntrySceneStatus status;
        status.m_nStatus = 1;
        status.m_nSceneID = sceneId;
        status.m_nX = 32;
        status.m_nY = 20;
        ASSERT_TRUE(world.peer().send(standin::frameOf(status)));
    };
    m_log->clear();
    switchTo(kLacking);
    REACH("the lacking map's game scene",
          GameScene::getRunningGameScene() && GameScene::getRunningGameScene()->getSceneId() == kLacking);
    for (int i = 0; i < 120; ++i)
        frame();
    // Everything the switch shows at a run's usual level, beside the stages
    // it passes, is one line naming the map and its walk grid: the package's
    // lack of its files and the game data's lack of its row are one fault.
    std::vector<std::string> said;
    for (const engine::LogLine& line : m_log->lines())
        if ((line.errorLog || line.level >= engine::LogLevel::Warning) && line.text.rfind("stage: ", 0) != 0)
            said.push_back(line.text);
    std::string all;
    for (const std::string& text : said)
        all += text + "\n--\n";
    ASSERT_EQ(said.size(), 1u) << all;
    EXPECT_NE(said[0].find("map " + std::to_string(kLacking)), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(LoadingGameScene::mapFilesFor(kLacking).walkGrid), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("the game data has no row"), std::string::npos) << said[0];
    GameScene* game = GameScene::getRunningGameScene();
    ASSERT_NE(game->getUIMainLogic(), nullptr);
    ASSERT_NE(game->getGameMap(), nullptr);
    EXPECT_NE(game->getGameMap()->getMyPlayer(), nullptr) << "the player is on the scene";

    // Moved back, the meadow is whole again.
    switchTo(standin::StandInWorld::Options{}.sceneId);
    REACH("the meadow again",
          GameScene::getRunningGameScene() && GameScene::getRunningGameScene()->getSceneId() == 20218);
    REACH("the map open", locate("map point", at));
}
