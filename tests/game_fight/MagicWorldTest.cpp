// The companion messages over the game scene, the combat registry and the map.
#include "HudReset.h"
#include "Packets/Magic/GCMagicBufPlayer.h"
#include "Packets/Magic/GCMagicBufPlayerOff.h"
#include "Packets/Magic/GCMagicBufXishou.h"
#include "Packets/Magic/GCMagicEnterView.h"
#include "Packets/Magic/GCMagicLeaveView.h"
#include "Packets/Magic/GCMagicWalk.h"
#include "RecordingSprites.h"
#include "game_map/WorldFixture.h"
#include "manager/effect/EffectLayer.h"
#include "manager/effect/FigureEffect.h"
#include "manager/fight/FightManager.h"
#include "manager/map/RouteSet.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/CMagicWeapon.h"

namespace {

// Only the fields that the tests vary are parameters; name and move speed stay fixed, so two
// messages for one companion id can differ just in owner, figure, grade and cell. The grade is
// cast to eight bits, so keep it between 0 and 255.
Packets::GCMagicEnterView entering(int id, int owner, int figure, int grade, int16_t x, int16_t y) {
    Packets::GCMagicEnterView message;
    message.m_nMagicID = id;
    message.m_nPlayerID = owner;
    message.m_strName = "sword";
    message.m_nFigureID = figure;
    message.m_nX = x;
    message.m_nY = y;
    message.m_nMoveSpeed = 90;
    message.m_nGrade = static_cast<uint8_t>(grade);
    return message;
}

} // namespace

// The own player and another player 7 in view on a map.
class MagicWorldTest : public WorldTest {
protected:
    static constexpr int kOther = 7;

    void SetUp() override {
        WorldTest::SetUp();
        resetHudState();
        map = world(open(80, 40));
        registry = FightManager::getInstance();
        // The own player stands at cell (10, 10), from which the walk targets below are counted.
        // Player 7 goes into the registry too, because a message whose player id is not found
        // there shows nothing.
        registry->setPlayer(ownPlayer(map, 10, 10));
        registry->addOtherPlayer(RecordingOther::make(&calls, kOther));
    }
    void TearDown() override {
        resetHudState();
        WorldTest::TearDown();
    }
    // The scene's marks are there, so that its build runs to the end.
    GameScene* buildGame() {
        addFrame("effect_zidongzhandou.png");
        addFrame("effect_zidongxulu.png");
        GameScene* game = GameScene::create();
        scene->addChild(game);
        return game;
    }

    GameMap* map = nullptr;
    FightManager* registry = nullptr;
    CallLog calls;
};

TEST_F(MagicWorldTest, ACompanionEntersWithItsOwnerInViewAndASecondAnnouncementOnlyMovesIt) {
    buildGame();
    // Owner 99 was not registered, so there is no one to attach the companion to. Execute returns
    // 0 here as well, so its result does not tell whether a companion appeared; the registry does.
    auto stranger = entering(500, 99, 11, 3, 5, 5);
    EXPECT_EQ(stranger.Execute(), 0);
    EXPECT_EQ(registry->getMagic(500), nullptr) << "the owner is not in view";

    auto first = entering(501, kOther, 11, 3, 5, 5);
    first.Execute();
    CMagicWeapon* magic = registry->getMagic(501);
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(map->getMagic(501), magic);
    EXPECT_EQ(magic->getPlayerId(), kOther);
    EXPECT_EQ(magic->getGrade(), 3);

    auto again = entering(501, kOther, 11, 3, 8, 9);
    again.Execute();
    // The pointer is compared because a repeated announcement must reuse the object. The grade
    // stays 3 in this message, so that the move is tested apart from the rebuild that grade 9
    // causes next.
    EXPECT_EQ(registry->getMagic(501), magic);
    EXPECT_EQ(magic->getPosition(), map->ChangeMapPoint(engine::Point(8, 9)));
    EXPECT_EQ(magic->getGrade(), 3);
    auto higher = entering(501, kOther, 11, 9, 8, 9);
    higher.Execute();
    EXPECT_EQ(registry->getMagic(501), magic);
    EXPECT_EQ(magic->getGrade(), 9) << "a new grade builds the art again";

    Packets::GCMagicWalk walk;
    walk.m_nMagicID = 501;
    walk.m_path.m_nStartX = 8;
    walk.m_path.m_nStartY = 9;
    // The path starts at (8, 9), where the last announcement put the companion, and its three
    // steps make a route of length 3.
    walk.m_path.m_steps = {3, 3, 3};
    walk.Execute();
    EXPECT_EQ(map->getMagicRoute(501)->m_nLength, 3);
    EXPECT_EQ(magic->getState(), SPRITE_STATE_WALK);

    Packets::GCMagicLeaveView leave;
    leave.m_nMagicID = 501;
    leave.Execute();
    EXPECT_EQ(registry->getMagic(501), nullptr);
    EXPECT_EQ(map->getMagic(501), nullptr);
    EXPECT_EQ(magic->getParent(), nullptr);
}

TEST_F(MagicWorldTest, ACompanionAnnouncedDuringTheMapLoadIsNotShownAfterIt) {
    // The map exists here but the game scene does not. The message is dropped, not queued:
    // building the scene and running its delayed step brings no companion back.
    auto early = entering(501, kOther, 11, 3, 5, 5);
    EXPECT_EQ(early.Execute(), 0);
    GameScene* game = buildGame();
    // What the scene does a second after its build.
    game->addSceneCache();
    EXPECT_EQ(registry->getMagic(501), nullptr);
    EXPECT_EQ(map->getMagic(501), nullptr);
}

TEST_F(MagicWorldTest, TheHoldingBuffStopsTheOwnPlayerAndItsEndFreesIt) {
    Packets::GCMagicBufPlayer held;
    held.Execute();
    EXPECT_TRUE(map->getPlayerStop());
    // Both walks aim at the same cell, four to the right of the player, so the stop flag alone
    // explains why the first is refused and the second starts.
    EXPECT_EQ(map->movePlayerTo(engine::Point(14, 10), true), GameMap::kWalkRefused);
    Packets::GCMagicBufPlayerOff freed;
    freed.Execute();
    EXPECT_FALSE(map->getPlayerStop());
    EXPECT_EQ(map->movePlayerTo(engine::Point(14, 10), true), GameMap::kWalkStarted);
}

TEST_F(MagicWorldTest, AnAbsorbedAmountFloatsOverThePlayerInView) {
    scene->addChild(EffectLayer::getInstance());
    Packets::GCMagicBufXishou nobody;
    nobody.m_nPlayerID = 99;
    nobody.m_nAbsorbed = 120;
    EXPECT_EQ(nobody.Execute(), 0);
    // A zero here also shows that the shared layer began empty, so the single child counted below
    // comes from the second message.
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 0u) << "no player in view";

    Packets::GCMagicBufXishou absorbed;
    absorbed.m_nPlayerID = kOther;
    absorbed.m_nAbsorbed = 120;
    absorbed.Execute();
    ASSERT_EQ(EffectLayer::getInstance()->getChildrenCount(), 1u);
    auto* number = dynamic_cast<FigureEffect*>(EffectLayer::getInstance()->getChildAt(0));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getValue(), 120);
    EXPECT_EQ(number->getType(), 12);
    EXPECT_EQ(number->getTagSprite(), registry->getCurrentPlayer(kOther));
}
