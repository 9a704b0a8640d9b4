#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "Packets/Player/CPathList.h"
#include "Packets/scene/GCEntrySceneStatus.h"
#include "Packets/scene/GCPlayerUpdate.h"
#include "Packets/scene/TOC/GCSyncRosPos.h"
#include "WorldFixture.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "support/RaisedEvents.h"

using engine::Point;

namespace {

// Counts the walk-finished callbacks.
class Arrival : public engine::Ref {
public:
    void arrived() { ++count; }
    int count = 0;
};

GameMap::MoveFinished arrivedCall() {
    return static_cast<GameMap::MoveFinished>(&Arrival::arrived);
}

int u8(const std::string& body, std::size_t at) {
    return static_cast<uint8_t>(body.at(at));
}
int i16(const std::string& body, std::size_t at) {
    return static_cast<int16_t>((u8(body, at) << 8) | u8(body, at + 1));
}

} // namespace

class WalkingTest : public WorldTest {
protected:
    // Frames of the game scene's update until the walk ends (at most 20 s).
    void walkToTheEnd(GameMap* map, float dt = 1.0f / 60) {
        for (int i = 0;
             i < 1200 && map->getWalkGrid().getPathStatus(GameMap::kPlayerPathfinder) == GameMap::kFound; ++i)
            map->moveSprite(dt);
    }
    std::size_t cannotReachShown() const { return capture.count("UIShowMsg 5561 kind 5"); }
};

TEST_F(WalkingTest, APathGoesOutInChunksOfTenStepsAndAStopIsTheCellAlone) {
    WalkServer server;
    GameMap* map = world(open(40, 5));
    MyPlayer* player = ownPlayer(map, 0, 2);
    ASSERT_EQ(map->movePlayerTo(Point(25, 2), true), GameMap::kWalkStarted);
    const WalkGrid& grid = map->getWalkGrid();
    ASSERT_EQ(grid.getPathLength(1), 25);
    const std::vector<int> bank = grid.getPathBank(1);
    EXPECT_EQ(map->getStepsAnnounced(), 10);

    // The second chunk goes out on the frame the player heads for step 10.
    int headingForTen = -1;
    for (int i = 0; i < 1200 && map->getStepsAnnounced() == 10; ++i) {
        map->moveSprite(1.0f / 60);
        headingForTen = grid.getPathLocation(1);
    }
    EXPECT_EQ(map->getStepsAnnounced(), 20);
    EXPECT_EQ(headingForTen, 10);
    walkToTheEnd(map);
    EXPECT_EQ(player->getPosition(), centre(25, 2));
    EXPECT_EQ(map->getStepsAnnounced(), 25);

    map->setPanPoint(Point(50, 50), Point(50, 50));
    const std::vector<std::string> walks = server.walks();
    ASSERT_EQ(walks.size(), 4u);
    // start x, start y (server rows), count, step bytes.
    EXPECT_EQ(walks[0].size(), 10u);
    EXPECT_EQ(i16(walks[0], 0), 0);
    EXPECT_EQ(i16(walks[0], 2), 2);
    EXPECT_EQ(u8(walks[0], 4), 10);
    EXPECT_EQ(walks[1].size(), 10u);
    EXPECT_EQ(i16(walks[1], 0), bank[18]);
    EXPECT_EQ(i16(walks[1], 2), 4 - bank[19]);
    EXPECT_EQ(u8(walks[1], 4), 10);
    ASSERT_EQ(walks[2].size(), 8u);
    EXPECT_EQ(u8(walks[2], 4), 5);
    EXPECT_EQ(u8(walks[2], 7) & 0x0F, 0) << "the odd last step stands alone in the high bits";
    // Every step of this path keeps to the row or steps along it: right.
    for (const std::string& walk : {walks[0], walks[1], walks[2]})
        for (std::size_t at = 5; at < walk.size(); ++at)
            EXPECT_EQ(u8(walk, at) >> 4, 3);
    EXPECT_EQ(walks[3], std::string("\x00\x19\x00\x02\x00", 5));
}

TEST_F(WalkingTest, AFrameMovesTheSpeedStraightAndSeventyPercentPerAxisDiagonally) {
    GameMap* map = world(open(30, 30));
    MyPlayer* player = ownPlayer(map, 2, 2, 150);
    map->movePlayerTo(Point(10, 2), true);
    map->moveSprite(1.0f / 60);
    EXPECT_FLOAT_EQ(player->getPositionX(), centre(2, 2).x + 2.5f);
    EXPECT_FLOAT_EQ(player->getPositionY(), centre(2, 2).y);

    map->setPlayerPoint(centre(2, 2));
    map->movePlayerTo(Point(10, 10), true);
    map->moveSprite(1.0f / 60);
    EXPECT_FLOAT_EQ(player->getPositionX(), centre(2, 2).x + 1.75f);
    EXPECT_FLOAT_EQ(player->getPositionY(), centre(2, 2).y + 1.75f);
    // The z order follows the row while walking.
    EXPECT_EQ(player->getZOrder(), 30 - 2 + 1);
    walkToTheEnd(map);
    // The last diagonal frame is cut too, so the walk ends just short of the centre.
    EXPECT_NEAR(player->getPositionX(), centre(10, 10).x, 1.0f);
    EXPECT_NEAR(player->getPositionY(), centre(10, 10).y, 1.0f);
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
}

TEST_F(WalkingTest, ARequestForTheOwnCellCountsAsArrivedAndAnUnreachableOneSaysSo) {
    // A wall splits the map; both sides are open ground of the first region.
    GameMap* map = world(std::vector<std::string>(10, "0000100000"));
    ownPlayer(map, 1, 5);
    Arrival arrival;
    map->moveFinishCallBack(&arrival, arrivedCall());
    EXPECT_EQ(map->movePlayerTo(Point(1, 5), true), GameMap::kWalkNoPath);
    EXPECT_EQ(cannotReachShown(), 0u);
    EXPECT_EQ(arrival.count, 1);
    EXPECT_FALSE(map->hasMoveFinishCallBack());
    EXPECT_EQ(map->getWalkGrid().getPathStatus(1), GameMap::kNonexistent);

    map->moveFinishCallBack(&arrival, arrivedCall());
    EXPECT_EQ(map->movePlayerTo(Point(8, 5), true), GameMap::kWalkNoPath);
    EXPECT_EQ(cannotReachShown(), 1u);
    EXPECT_EQ(map->movePlayerTo(Point(8, 4), true), GameMap::kWalkNoPath);
    EXPECT_EQ(cannotReachShown(), 2u);
    EXPECT_EQ(arrival.count, 1);
    EXPECT_TRUE(map->hasMoveFinishCallBack());

    // Reaching the target fires the callback once and forgets it.
    EXPECT_EQ(map->movePlayerTo(Point(2, 8), true), GameMap::kWalkStarted);
    walkToTheEnd(map);
    EXPECT_EQ(arrival.count, 2);
    EXPECT_FALSE(map->hasMoveFinishCallBack());
}

TEST_F(WalkingTest, ATouchOnTheOtherRegionWalksToTheNearestCellOfThePlayersRegion) {
    // Server rows top first; the player's region (0) on the left, the other (2) right.
    GameMap* map = world(std::vector<std::string>(10, "0000022222"));
    ownPlayer(map, 1, 5);
    map->movePlayerTo_InMap(centre(6, 5));
    // The rings around the touched cell are searched top row first: the
    // first open cell of the player's region is on radius 2, two rows up.
    EXPECT_EQ(map->getWalkTarget(), Point(4 * 15 + 7.5f, 7 * 15 + 7.5f));
    EXPECT_EQ(map->getWalkGrid().getPathStatus(1), GameMap::kFound);
}

TEST_F(WalkingTest, WalksAreRefusedWhileThePlayerIsHeldOrTheOpeningBattleRuns) {
    GameMap* map = world(open(20, 20));
    MyPlayer* player = ownPlayer(map, 2, 2);
    DataManager* state = DataManager::getInstance();
    map->setPlayerStop(true);
    EXPECT_EQ(map->movePlayerTo(Point(5, 5), false), GameMap::kWalkRefused);
    map->setPlayerStop(false);
    state->setAnalogyAnimation(true);
    map->movePlayerTo(Point(300, 300), 1);
    EXPECT_EQ(map->movePlayerTo(Point(5, 5), false), GameMap::kWalkRefused);
    state->setAnalogyAnimation(false);
    EXPECT_EQ(map->getWalkGrid().getPathStatus(1), GameMap::kNotStarted);
    EXPECT_EQ(player->getPosition(), centre(2, 2));

    // A server point counts its rows from the top: row 5 is grid row 14.
    EXPECT_EQ(map->movePlayerTo(Point(5, 5), false), GameMap::kWalkStarted);
    EXPECT_EQ(map->getWalkTarget(), Point(5 * 15 + 7.5f, 14 * 15 + 7.5f));
}

TEST_F(WalkingTest, JoystickAnglesGiveTheirStepsAndFacings) {
    GameMap* map = world(open(30, 30));
    struct Case {
        Point to;
        Point step;
        int facing;
    };
    // From the origin, screen y up: 90 degrees points down.
    const Case cases[] = {{{0, -10}, {0, -1}, 4},    {{10, 0}, {1, 0}, 2},    {{0, 10}, {0, 1}, 0},
                          {{-10, -10}, {-1, -1}, 5}, {{-10, 10}, {-1, 1}, 7}, {{10, 10}, {1, 1}, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(map->getTwoPointPostion(Point(0, 0), c.to), c.step) << c.to.x << "," << c.to.y;
        EXPECT_EQ(map->getDirTwoPoint(Point(0, 0), c.to), c.facing) << c.to.x << "," << c.to.y;
    }

    // A push to the right walks up to ten cells ahead; the release stands.
    MyPlayer* player = ownPlayer(map, 2, 2);
    map->setPanPoint(Point(100, 100), Point(140, 100));
    EXPECT_TRUE(map->isRocker());
    EXPECT_EQ(map->getWalkTarget(), centre(12, 2));
    EXPECT_EQ(player->getDirection(), SPRITE_DIRECTION_RIGHT);
    map->moveSprite(1.0f / 60);
    EXPECT_EQ(player->getState(), SPRITE_STATE_WALK);
    map->setPanPoint(Point(140, 100), Point(140, 100));
    EXPECT_FALSE(map->isRocker());
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
    EXPECT_EQ(map->getWalkGrid().getPathStatus(1), GameMap::kNonexistent);
}

TEST(PathList, StepsTravelTwoToAByteAndOversizedPathsAreRefused) {
    struct Case {
        std::vector<uint8_t> steps;
        std::string bytes;
    };
    // Codes keep their low four bits: the equal-cells code 255 travels as 15.
    const Case cases[] = {
        {{}, std::string("\x00\x03\x00\x07\x00", 5)},
        {{3, 4, 5}, std::string("\x00\x03\x00\x07\x03\x34\x50", 7)},
        {{255, 0}, std::string("\x00\x03\x00\x07\x02\xF0", 6)},
    };
    for (const Case& c : cases) {
        Packets::CPathList path;
        path.m_nStartX = 3;
        path.m_nStartY = 7;
        path.m_steps = c.steps;
        SocketOutputStream out;
        ASSERT_TRUE(path.Writes(out));
        const std::string framed(out.getNetData()->getData(),
                                 static_cast<std::size_t>(out.getNetData()->getDataLength()));
        // After the stream's 2-byte length.
        EXPECT_EQ(framed.substr(2), c.bytes);
        EXPECT_EQ(path.GetSize(), c.bytes.size());
        Packets::CPathList back;
        SocketInputStream in(c.bytes.data(), static_cast<int>(c.bytes.size()));
        ASSERT_TRUE(back.Reads(in));
        EXPECT_EQ(back.m_steps.size(), c.steps.size());
    }
    // 202 steps would be 101 step bytes.
    std::string tooLong("\x00\x00\x00\x00\xCA", 5);
    tooLong += std::string(101, '\x33');
    Packets::CPathList refused;
    SocketInputStream in(tooLong.data(), static_cast<int>(tooLong.size()));
    EXPECT_FALSE(refused.Reads(in));
    // A count longer than the bytes that follow fails the read.
    const std::string cut("\x00\x00\x00\x00\x04\x33", 6);
    SocketInputStream shortIn(cut.data(), static_cast<int>(cut.size()));
    EXPECT_FALSE(Packets::CPathList().Reads(shortIn));
}

TEST_F(WalkingTest, AServerPositionMovesOnlyTheOwnPlayer) {
    GameMap* map = world(open(20, 20));
    // The scene first: it puts its own player on the map, which this one replaces.
    scene->addChild(GameScene::create());
    MyPlayer* player = ownPlayer(map, 2, 2);
    engine::RefPtr<NetPlayerData> record(NetPlayerData::create());
    record->m_nPlayerID = 77;
    player->initPlayer(record.get(), attributes.get());

    Packets::GCSyncRosPos other;
    other.m_nPlayerID = 78;
    other.m_nX = 5;
    other.m_nY = 5;
    EXPECT_EQ(Packets::GCSyncRosPosHandler::ExecuteHandler(&other), 0);
    EXPECT_EQ(player->getPosition(), centre(2, 2));
    EXPECT_TRUE(capture.contains("not the own player"));

    Packets::GCSyncRosPos own = other;
    own.m_nPlayerID = 77;
    Packets::GCSyncRosPosHandler::ExecuteHandler(&own);
    // Server row 5 of 20 is grid row 14.
    EXPECT_EQ(player->getPosition(), Point(5 * 15 + 7.5f, 14 * 15 + 7.5f));
}

namespace {} // namespace

TEST_F(WalkingTest, AnEntryIntoTheCurrentSceneOnlyPlacesThePlayerAgain) {
    WalkServer server;
    GameMap* map = world(open(20, 20));
    scene->addChild(GameScene::create());
    MyPlayer* player = ownPlayer(map, 2, 2);
    engine::RefPtr<OtherPlayer> other(OtherPlayer::createPlayer());
    map->addOtherPlayer(other.get(), Point(1, 1), 5);
    DataManager* state = DataManager::getInstance();
    state->m_pNetPlayerData.hold(NetPlayerData::create());
    state->m_pNetPlayerData->m_nSceneID = 20220;
    NetManager::getInstance()->setReconnectStage(4);
    Raised raised({210, 365});

    Packets::GCEntrySceneStatus entry;
    entry.m_nStatus = 1;
    entry.m_nSceneID = 20220;
    entry.m_nX = 5;
    entry.m_nY = 5;
    EXPECT_EQ(Packets::GCEntrySceneStatusHandler::ExecuteHandler(&entry), 0);
    EXPECT_EQ(player->getPosition(), Point(5 * 15 + 7.5f, 14 * 15 + 7.5f));
    EXPECT_EQ(map->getOtherPlayer(5), nullptr) << "the scene's players are cleared all the same";
    EXPECT_EQ(NetManager::getInstance()->getReconnectStage(), 1);
    EXPECT_EQ(raised.counts[365], 1);
    EXPECT_EQ(raised.counts[210], 1);
    // One from the game scene's own entry, one from the handler.
    EXPECT_EQ(server.bodies(10021), std::vector<std::string>(2, ""));

    // A refusal keeps the server's reason to the argument of a fixed line.
    Packets::GCEntrySceneStatus refused;
    refused.m_nHasReason = 1;
    refused.m_strReason = "%s%n";
    Packets::GCEntrySceneStatusHandler::ExecuteHandler(&refused);
    EXPECT_TRUE(capture.contains("Replace scene FailMsg : %s%n"));
    EXPECT_EQ(raised.counts[210], 1);
}

TEST_F(WalkingTest, ALevelUpPromptsGrowthEveryFifthLevel) {
    GameMap* map = world(open(10, 10));
    MyPlayer* player = ownPlayer(map, 2, 2);
    engine::RefPtr<NetPlayerData> record(NetPlayerData::create());
    record->m_nPlayerID = 77;
    player->initPlayer(record.get(), attributes.get());
    player->setGrade(9);
    engine::RefPtr<OtherPlayer> other(OtherPlayer::createPlayer());
    OtherPlayerData* otherRecord = OtherPlayerData::create();
    otherRecord->m_nRoleID = 78;
    other->initPlayer(otherRecord);
    // The players are the combat registry's; its monsters' names follow the own grade.
    FightManager* registry = FightManager::getInstance();
    registry->setPlayer(player);
    registry->addOtherPlayer(other.get());
    engine::RefPtr<GeneralMonster> monster(GeneralMonster::createMonster(0, 60, 0));
    monster->setGrade(16);
    registry->getCurrentMonsters()->setObject(monster.get(), 60);
    Raised raised({257, 239});

    Packets::GCPlayerUpdate up;
    up.m_nPlayerID = 77;
    Packets::GCPlayerUpdateHandler::ExecuteHandler(&up);
    EXPECT_EQ(player->getGrade(), 10);
    EXPECT_EQ(raised.counts[257], 1);
    EXPECT_EQ(monster->getNameColour(), Utils::monsterNameColour(-6));
    Packets::GCPlayerUpdateHandler::ExecuteHandler(&up);
    EXPECT_EQ(player->getGrade(), 11);
    EXPECT_EQ(raised.counts[257], 1);
    EXPECT_EQ(monster->getNameColour(), Utils::monsterNameColour(-5)) << "red turns gold";
    EXPECT_EQ(raised.counts[239], 2);
    up.m_nPlayerID = 78;
    Packets::GCPlayerUpdateHandler::ExecuteHandler(&up);
    EXPECT_EQ(other->getGrade(), 1);
    EXPECT_EQ(raised.counts[239], 2);
}
