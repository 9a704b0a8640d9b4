// The own player's death prompt and revival, the death and revival messages
// and the transfer points of the game scene, with a loopback game server.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "Packets/Player/GCPlayerRevive.h"
#include "Packets/dialog/GCPlayerDeath.h"
#include "Packets/dialog/GCReliveCountDown.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

// The HUD's revival displays of the scenes that have them: 146 shown,
// 147 hidden, 148 the countdown (each with its first integer).
constexpr int kRevivalScene = SceneTest::kPlainScene;
constexpr int kShown = 146;
constexpr int kHidden = 147;
constexpr int kCountDown = 148;

} // namespace

class RevivalTest : public SceneTest {
protected:
    static std::vector<int> uiOpenActions() {
        std::vector<int> out;
        for (engine::Ref* object : DataManager::getInstance()->getUIOpenActions()->data())
            out.push_back(static_cast<engine::Integer*>(object)->getValue());
        return out;
    }
    static void death(int id) {
        Packets::GCPlayerDeath message;
        message.m_nPlayerID = id;
        message.m_strText = "fallen";
        EXPECT_EQ(Packets::GCPlayerDeathHandler_20046::ExecuteHandler(&message), 0);
    }
    static void revive(int id) {
        Packets::GCPlayerRevive message;
        message.m_nPlayerID = id;
        EXPECT_EQ(Packets::GCPlayerReviveHandler::ExecuteHandler(&message), 0);
    }
};

TEST_F(RevivalTest, ThePromptCountsDownAndRevivesAtHomeAfter15Seconds) {
    // 20322 shows the prompt through its own displays; the other four queue
    // no window for the next map.
    const struct {
        int scene;
        std::vector<int> queued;
    } cases[] = {
        {kRevivalScene, {GameScene::kDeathPromptEvent}}, {20316, {}}, {20244, {}}, {20321, {}}, {20317, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        WalkServer server;
        DataManager::getInstance()->currentSceneId = c.scene;
        DataManager::getInstance()->getUIOpenActions()->removeAllObjects();
        Heard heard({kShown, kHidden, kCountDown, 145});
        death(kOwn);
        EXPECT_EQ(game->getPromptForDeathTime(), 0.0f);
        EXPECT_FALSE(game->getAuatoPath());
        game->updatePalyer(0);
        for (int second = 1; second <= 14; ++second)
            game->updatePalyer(1.0f);
        EXPECT_TRUE(server.bodies(20075).empty()) << "nothing sent before 15 s";
        game->updatePalyer(1.0f);
        EXPECT_EQ(server.bodies(20075), std::vector<std::string>{std::string(1, '\x01')});
        EXPECT_EQ(game->getPromptForDeathTime(), -1.0f);
        EXPECT_EQ(uiOpenActions(), c.queued);
        game->updatePalyer(1.0f); // stopped: no further reading
        if (c.scene == kRevivalScene) {
            std::vector<std::pair<int, int>> want = {{kShown, 0}};
            for (int left = 15; left >= 0; --left)
                want.emplace_back(kCountDown, left);
            want.emplace_back(kHidden, 0);
            EXPECT_EQ(heard.raised, want);
        } else if (c.scene == 20321) { // the one of them with a countdown display
            std::vector<int> readings;
            for (const auto& entry : heard.raised)
                readings.push_back(entry.second);
            ASSERT_EQ(readings.size(), 16u);
            EXPECT_EQ(readings.front(), 15);
            EXPECT_EQ(readings.back(), 0);
        }
    }
}

TEST_F(RevivalTest, TheDeathCountdownShowsEveryWholeSecondAtAnyFrameRate) {
    DataManager::getInstance()->currentSceneId = kRevivalScene;
    const struct {
        const char* what;
        std::vector<float> steps; // repeated in turn
        int framesASecond;        // 0: uneven
    } paces[] = {
        {"60 frames a second", {1.0f / 60}, 60},
        {"50 frames a second", {1.0f / 50}, 50},
        {"30 frames a second", {1.0f / 30}, 30},
        {"uneven frames", {0.007f, 0.023f, 0.041f, 0.016f, 0.0333f, 0.0191f}, 0},
    };
    for (const auto& pace : paces) {
        SCOPED_TRACE(pace.what);
        WalkServer server;
        Heard heard({kCountDown});
        death(kOwn);
        game->updatePalyer(0);
        double elapsed = 0;
        double before = 0;
        for (std::size_t frame = 0; game->getPromptForDeathTime() >= 0 && elapsed < 20; ++frame) {
            before = elapsed;
            const float dt = pace.steps[frame % pace.steps.size()];
            game->updatePalyer(dt);
            elapsed += dt;
        }
        // The revival goes out on the frame that makes 15 s, not one later.
        EXPECT_LT(before, 15 - 1e-6);
        EXPECT_GE(elapsed, 15 - 1e-6);
        EXPECT_EQ(server.bodies(20075), std::vector<std::string>{std::string(1, '\x01')});
        // Every reading from 15 to 0 in turn; at an even rate each whole second
        // shows for a second's frames.
        std::vector<int> readings;
        std::vector<int> frames;
        for (const auto& entry : heard.raised) {
            if (readings.empty() || readings.back() != entry.second) {
                readings.push_back(entry.second);
                frames.push_back(0);
            }
            ++frames.back();
        }
        std::vector<int> want;
        for (int left = 15; left >= 0; --left)
            want.push_back(left);
        EXPECT_EQ(readings, want);
        if (pace.framesASecond > 0 && frames.size() == want.size()) {
            for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
                EXPECT_EQ(frames[i], pace.framesASecond) << "reading " << readings[i];
            }
        }
    }
}

TEST_F(RevivalTest, RevivalChoicesSendTheirKindAndAnUnknownOneNothing) {
    WalkServer server;
    game->setPromptForDeathTime(3.0f);
    for (int kind : {0, 2, 1, 7, -1})
        game->askRevival(kind);
    EXPECT_EQ(server.bodies(20075), (std::vector<std::string>{std::string(1, '\x00'), std::string(1, '\x02'),
                                                              std::string(1, '\x01')}));
    EXPECT_EQ(game->getPromptForDeathTime(), -1.0f);
    EXPECT_TRUE(capture.contains("askRevival"));
}

TEST_F(RevivalTest, DeathAndRevivalMessagesReachOnlyTheirPlayer) {
    PlayerBaseAttribute* record = DataManager::getInstance()->getPlayerBaseAttribute();
    ASSERT_NE(record, nullptr);
    Heard heard({kShown, kHidden});

    // Another player: only that sprite dies and comes back.
    death(kOther);
    EXPECT_EQ(other->getState(), SPRITE_STATE_DEATH);
    EXPECT_NE(own->getState(), SPRITE_STATE_DEATH);
    revive(kOther);
    EXPECT_EQ(other->getState(), SPRITE_STATE_STAND);
    EXPECT_EQ(game->getPromptForDeathTime(), -1.0f);
    EXPECT_TRUE(heard.raised.empty());

    // The own player: the prompt, then the countdown message and the revival close it.
    death(kOwn);
    EXPECT_EQ(own->getState(), SPRITE_STATE_DEATH);
    EXPECT_EQ(heard.ids(), std::vector<int>{kShown});
    Packets::GCReliveCountDown countdown;
    countdown.m_nPlayerID = kOwn;
    countdown.m_nSeconds = 9;
    EXPECT_EQ(Packets::GCReliveCountDownHandler_20078::ExecuteHandler(&countdown), 0);
    EXPECT_EQ(game->getPromptForDeathTime(), -1.0f);
    record->m_nMaxHp = 500;
    record->m_nHp = 0;
    game->setPromptForDeathTime(2.0f);
    ASSERT_GT(own->getTotalHp(), 1);
    own->setHp(1);
    revive(kOwn);
    EXPECT_EQ(own->getHp(), own->getTotalHp()) << "the bar is full";
    EXPECT_EQ(record->m_nHp, 500);
    EXPECT_EQ(game->getPromptForDeathTime(), -1.0f);
    EXPECT_EQ(heard.ids(), (std::vector<int>{kShown, kHidden, kHidden}));
    EXPECT_EQ(own->getState(), SPRITE_STATE_STAND);

    // In the promptless scene the own death opens nothing.
    DataManager::getInstance()->currentSceneId = GameScene::kPromptlessDeathScene;
    heard.raised.clear();
    death(kOwn);
    EXPECT_EQ(own->getState(), SPRITE_STATE_DEATH);
    EXPECT_EQ(game->getPromptForDeathTime(), -1.0f);
    EXPECT_TRUE(heard.raised.empty());
}

TEST_F(RevivalTest, AWalkEndingOnATransferCellAsksForTheMapOnce) {
    const int sceneId = game->getSceneId();
    openDb(
        "INSERT INTO t_transport2 (f_id, f_map_id, f_x, f_y, f_target_map_id) VALUES (10, " +
        std::to_string(sceneId) +
        ", 30, 9, 2);"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (100046, 'k', 'Leave?', 0, 0);"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (224, 'k', 'Go out?', 0, 0);");
    ownRecord()->m_nSceneMode = 0x105;
    // The row's point is the upper corner of its 2 x 2 cells.
    own->setPosition(map->convertNetPointToLocalPoint(engine::Point(29, 8)));
    ASSERT_EQ(map->getPlayerNetPoint(), engine::Point(29, 8));
    // x 30, y 9 and the low byte of the mode.
    const std::string change{0, 30, 0, 9, 5};

    const struct {
        int scene;
        const char* question; // none: asked for at once
    } cases[] = {{kRevivalScene, nullptr}, {GameScene::kPromptlessDeathScene, "Leave?"}, {20316, "Go out?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        WalkServer server;
        DataManager::getInstance()->currentSceneId = c.scene;
        own->setStand();
        game->updatePalyer(0); // standing without a walk checks nothing
        own->setWalk();
        game->updatePalyer(0);
        own->setStand();
        game->updatePalyer(0);
        game->updatePalyer(0);
        if (c.question) {
            EXPECT_TRUE(server.bodies(10051).empty());
            UITips2* box = UITips2::getShared();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->getLabel()->getString(), c.question);
            box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
        }
        EXPECT_EQ(server.bodies(10051), std::vector<std::string>{change});
    }
}

TEST_F(RevivalTest, TheWorldMapAsksAboutAnotherMapOnly) {
    WalkServer server;
    game->callBackWorldMap(engine::String::create(std::to_string(kRevivalScene)));
    game->callBackWorldMap(engine::String::create("20001"));
    EXPECT_EQ(server.bodies(10131), std::vector<std::string>{testsupport::GameServerPeer::int32(20001)});
}

// The transfer question keeps the scene until the box is filled again, so a
// scene can go after the one that replaced it; it must not take the running
// scene's figures and map with it.
TEST_F(RevivalTest, ASceneKeptPastItsReplacementLeavesTheRunningScenesFiguresAlone) {
    engine::RefPtr<GameScene> old(game);
    game->removeFromParent();
    game = GameScene::create();
    ASSERT_NE(game, nullptr);
    scene->addChild(game);
    registry->setPlayer(own);
    const std::size_t monsters = registry->getCurrentMonsters()->count();
    ASSERT_GT(monsters, 0u);
    engine::AutoreleasePool::instance().drain();
    ASSERT_EQ(old->retainCount(), 1u); // the last holder lets go here
    old.reset();
    EXPECT_EQ(registry->getCurrentMonsters()->count(), monsters);
    EXPECT_EQ(registry->getCurrentPlayer(), own);
    EXPECT_NE(registry->getOtherPlayer(kOther), nullptr);
}

// Back at the login screen the HUD is replaced; the next question is asked
// from a box of the new HUD, not from the one left in the old.
TEST_F(RevivalTest, AQuestionAfterTheHudWasReplacedShowsInTheNewHud) {
    openDb(
        "INSERT INTO t_transport2 (f_id, f_map_id, f_x, f_y, f_target_map_id) VALUES (10, 1, 30, 9, 2);"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (100046, 'k', 'Leave?', 0, 0);");
    DataManager::getInstance()->currentSceneId = GameScene::kPromptlessDeathScene;
    WalkServer server;
    game->reachConveyPoint(10);
    ASSERT_NE(UITips2::getShared(), nullptr);
    // The box keeps the scene and with it the old HUD.
    game->removeFromParent();
    game = nullptr;
    UIMain_0316::purgeSharedUIMain();
    engine::AutoreleasePool::instance().drain();
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    UITips2::createAndShowInGameScene("Again?", nullptr, nullptr, nullptr, 0);
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getLabel()->getString(), "Again?");
}
