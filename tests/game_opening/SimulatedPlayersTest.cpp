// The simulated players: fabricated other players that exist only here.
#include <cstdlib>
#include <string>

#include "data/DataManager.h"
#include "data/other/OtherPlayerData.h"
#include "engine/base/Value.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/map/RouteSet.h"
#include "manager/sprite/ai/AIManager.h"
#include "manager/sprite/player/OtherPlayer.h"

// The manager is one shared instance that keeps its players, so it is released before and after
// each test. A list left by an earlier test would keep createOtherPlayers() from making new ones.
class SimulatedPlayersTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        AIManager::relese();
    }
    void TearDown() override {
        AIManager::relese();
        SpriteTest::TearDown();
    }
};

TEST_F(SimulatedPlayersTest, AnEmptyManagerFabricatesOnceWithARouteSetEach) {
    srand48(7);
    AIManager* ai = AIManager::getInstance();
    // The result is 1 although three players were asked for, so it is not the number made; the
    // list's count tells that.
    EXPECT_EQ(ai->createOtherPlayers(3), 1);
    ASSERT_EQ(ai->getAIList()->count(), 3u);
    ASSERT_EQ(ai->getAIPathSet()->count(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* player = dynamic_cast<OtherPlayer*>(ai->getAIList()->objectAtIndex(i));
        auto* route = dynamic_cast<RouteSet*>(ai->getAIPathSet()->objectAtIndex(i));
        ASSERT_TRUE(player && route);
        EXPECT_FALSE(player->isVisible());
        // Each player has a route set at the same index, but it starts with no path points in
        // either direction.
        EXPECT_EQ(route->pathXCount(), 0u);
        EXPECT_EQ(route->pathYCount(), 0u);
    }
    // A second call, with any count, leaves the list as it is.
    EXPECT_EQ(ai->createOtherPlayers(5), 3);
    EXPECT_EQ(ai->getAIList()->count(), 3u);
    EXPECT_EQ(ai->getAIPathSet()->count(), 3u);

    // Releasing drops the players with the instance, and the next getInstance() starts with an
    // empty list.
    AIManager::relese();
    EXPECT_EQ(AIManager::getInstance()->getAIList()->count(), 0u);
}

TEST_F(SimulatedPlayersTest, FabricatedNumbersStayInTheirRangesAndDressTheJob) {
    DataManager* state = DataManager::getInstance();
    // Five seeds with 40 players each put 200 drawn records through the range checks.
    for (long seed : {1L, 2L, 3L, 42L, 1234L}) {
        SCOPED_TRACE(seed);
        srand48(seed);
        // Needed for each seed, because a manager that already has players would keep those of the
        // seed before.
        AIManager::relese();
        AIManager* ai = AIManager::getInstance();
        ai->createOtherPlayers(40);
        ASSERT_EQ(ai->getAIList()->count(), 40u);
        for (engine::Ref* entry : ai->getAIList()->data()) {
            auto* player = dynamic_cast<OtherPlayer*>(entry);
            ASSERT_TRUE(player);
            const OtherPlayerData* record = player->getOtherPlayerData();
            ASSERT_TRUE(record);
            EXPECT_GE(record->m_nMoveSpeed, 120);
            EXPECT_LE(record->m_nMoveSpeed, 200);
            EXPECT_GE(player->getGrade(), 1);
            EXPECT_LE(player->getGrade(), 40);
            const int job = record->m_nJob;
            EXPECT_GE(job, 1);
            EXPECT_LE(job, 4);
            EXPECT_EQ(player->getJob(), job);
            const std::string prefix = "TuHao NO.";
            ASSERT_EQ(record->m_strName.compare(0, prefix.size(), prefix), 0) << record->m_strName;
            // atoi gives 0 when no digits follow the prefix, and the lower bound of 1 then catches
            // it.
            const int number = std::atoi(record->m_strName.c_str() + prefix.size());
            EXPECT_GE(number, 1);
            EXPECT_LE(number, 100);
            EXPECT_EQ(record->m_pos, engine::Point(0, 0));
            // The guide duel's clothes and weapon of the job, each with a drawn value.
            ASSERT_EQ(record->m_dicShowEquip->count(), 2u);
            // With a count of 2 and both keys found, the record holds these two items and nothing
            // else.
            for (int item : {state->getGuideDuelPlayerClothes(job), state->getGuideDuelPlayerWeapon(job)}) {
                auto* value = dynamic_cast<engine::Integer*>(record->m_dicShowEquip->objectForKey(item));
                ASSERT_TRUE(value) << item;
                EXPECT_GE(value->getValue(), 0);
                EXPECT_LE(value->getValue(), 40);
            }
        }
    }
}

TEST_F(SimulatedPlayersTest, TheSameSeedFabricatesTheSamePlayers) {
    const auto names = [](long seed) {
        srand48(seed);
        // Without the release the second call would return the first list again, and the names
        // would match whatever the seed did.
        AIManager::relese();
        AIManager::getInstance()->createOtherPlayers(4);
        std::string all;
        for (engine::Ref* entry : AIManager::getInstance()->getAIList()->data())
            all += static_cast<OtherPlayer*>(entry)->getOtherPlayerData()->m_strName + ";";
        return all;
    };
    // Only the names are compared; the other drawn values could differ without failing this test.
    EXPECT_EQ(names(99), names(99));
}
