/*
 * Tests the scene side of the shared client state: finding a route of teleports between scenes,
 * loading a scene's NPCs, telling dungeon kinds apart and caching announced entities. The fixture
 * fills a small database with maps and teleports and starts in scene 1. Route tests then ask for a
 * target scene and compare the teleport ids or the error reports. Tests that need other tables
 * open a new database, which replaces the first, so they pass the teleport graph again.
 */
#include <string>
#include <vector>

#include "Records3Fixture.h"
#include "data/map/MapTransportData.h"
#include "data/map/NetMonsterData.h"
#include "data/map/TransOutItem.h"
#include "data/other/OtherPlayerData.h"

namespace {

// Scenes 1 to 6 (6 has no way in), and the teleports between them:
//   1 -> 2 (10), 1 -> 3 (11 and 12), 2 -> 4 (20), 3 -> 4 (30), 3 -> 5 (31),
//   4 -> 1 (40), 5 -> 3 (50).
// Scene 7's teleport leads to scene 8, which has no map row.
const char* const kTeleportGraph =
    "INSERT INTO t_map_client (f_id, f_name) VALUES (1, 'one'), (2, 'two'), (3, 'three'), (4, 'four'), "
    "(5, 'five'), (6, 'six'), (7, 'seven');"
    "INSERT INTO t_transport2 (f_id, f_map_id, f_x, f_y, f_target_map_id) VALUES "
    "(12, 1, 9, 9, 3), (10, 1, 5, 6, 2), (11, 1, 7, 8, 3), (20, 2, 1, 1, 4), (30, 3, 2, 2, 4), "
    "(31, 3, 3, 3, 5), (40, 4, 0, 0, 1), (50, 5, 0, 0, 3), (70, 7, 0, 0, 8);";

// Every test starts from the same graph in scene 1; those that need another start set
// currentSceneId themselves. The base SetUp has to run first, because it resets the state changed
// here.
class RouteSearchTest : public Records3Test {
protected:
    void SetUp() override {
        Records3Test::SetUp();
        database(kTeleportGraph);
        state().currentSceneId = 1;
    }

    // The teleport ids of a route, in the route's order.
    static std::vector<int> ids(engine::Array* route) {
        std::vector<int> found;
        // The cast is to a reference, so an object of another class in the route throws instead of
        // passing unnoticed.
        for (engine::Ref* object : route->data())
            found.push_back(dynamic_cast<TransOutItem&>(*object).m_nTransportID);
        return found;
    }
};

} // namespace

// A target of zero or less gives an empty array, not null. Null is kept for the current scene and
// for searches that fail, so callers have to handle both.
TEST_F(RouteSearchTest, TargetsOfZeroOrLessGiveAnEmptyRoute) {
    for (int target : {0, -3}) {
        engine::Array* route = state().getTargetSceneSCPointData(target);
        ASSERT_NE(route, nullptr) << target;
        EXPECT_EQ(route->count(), 0u) << target;
    }
}

TEST_F(RouteSearchTest, RoutesListTheirTeleportsBackwards) {
    struct Case {
        int target;
        std::vector<int> teleports;
    };
    // Routes run from the target back to the start. For target 4 the last teleport, 20 (2 to 4),
    // comes before the first, 10 (1 to 2). The way through scene 3 is just as short, but teleport
    // 10 has a lower id than 11, so scene 2 is searched first. The rows are inserted out of order
    // so that the result depends on ids, not on insertion.
    const Case cases[] = {
        {2, {10}},
        {3, {11}},     // of two teleports to the same scene, the lower id
        {4, {20, 10}}, // through scene 2, queued before scene 3
        {5, {31, 11}},
    };
    for (const Case& c : cases) {
        engine::Array* route = state().getTargetSceneSCPointData(c.target);
        ASSERT_NE(route, nullptr) << c.target;
        EXPECT_EQ(ids(route), c.teleports) << c.target;
    }

    engine::Array* route = state().getTargetSceneSCPointData(4);
    ASSERT_NE(route, nullptr);
    // Index 0 is the last teleport on the way and index 1 the first, the one to walk to from scene
    // 1. Its position 5, 6 comes from the row of teleport 10.
    const auto& enter = dynamic_cast<TransOutItem&>(*route->objectAtIndex(0));
    const auto& leave = dynamic_cast<TransOutItem&>(*route->objectAtIndex(1));
    EXPECT_EQ(enter.m_nSceneID, 2);
    EXPECT_EQ(enter.m_nTargetScene, 4);
    EXPECT_EQ(leave.m_nSceneID, 1);
    EXPECT_EQ(leave.m_nTargetScene, 2);
    EXPECT_EQ(leave.m_nPosX, 5);
    EXPECT_EQ(leave.m_nPosY, 6);
    EXPECT_EQ(leave.m_bEnabled, 1);
    EXPECT_TRUE(capture.contains("chuansongdian:2"));
}

// Both cases return null, but only the unreachable scene is reported. Scene 1 is asked first,
// while the message boxes are still empty, since the reports add up over the test.
TEST_F(RouteSearchTest, NoRouteToTheCurrentOrAnUnreachableScene) {
    EXPECT_EQ(state().getTargetSceneSCPointData(1), nullptr);
    EXPECT_TRUE(engine::messageBoxes().empty()) << "the current scene is not an error";

    EXPECT_EQ(state().getTargetSceneSCPointData(6), nullptr);
    const std::string shown = reports();
    EXPECT_NE(shown.find("sceneIdList.size()!=0"), std::string::npos) << shown;
    EXPECT_NE(shown.find("sceneID:1 way not find scentID:6"), std::string::npos) << shown;
}

TEST_F(RouteSearchTest, AMapWithoutItsRowEndsTheSearch) {
    // Scene 7 leads only to scene 8, so a search for 9 must try to read 8. The missing row ends it
    // with a report that names 8.
    state().currentSceneId = 7;
    EXPECT_EQ(state().getTargetSceneSCPointData(9), nullptr) << "scene 8 has no map row";
    EXPECT_NE(reports().find("not found nID:8"), std::string::npos);

    // Here the missing row is that of the starting scene itself.
    state().currentSceneId = 99;
    EXPECT_EQ(state().getTargetSceneSCPointData(2), nullptr);
    EXPECT_NE(reports().find("not found nID:99"), std::string::npos);
}

TEST_F(RouteSearchTest, ScenesLoadTheirNpcsOnce) {
    database(std::string(kTeleportGraph) +
             "INSERT INTO t_npc (f_id, f_map_id, f_name) VALUES (500, 30, 'a'), (501, 31, 'b');");
    DataManager& data = state();
    data.loadData(30);
    EXPECT_EQ(data.currentSceneId, 30);
    ASSERT_NE(data.getNpcData(), nullptr);
    ASSERT_NE(data.getNpcData()->objectForKey(500), nullptr);
    // Removing NPC 500 by hand leaves a trace: if loading scene 30 again read the table a second
    // time, the NPC would be back.
    data.getNpcData()->removeObjectForKey(500);
    data.loadData(30);
    EXPECT_EQ(data.getNpcData()->objectForKey(500), nullptr) << "the loaded scene is not read again";
    // A different scene is read, which brings in NPC 501.
    data.loadData(31);
    EXPECT_NE(data.getNpcData()->objectForKey(501), nullptr);
    EXPECT_EQ(data.getNpcData()->objectForKey(500), nullptr);
}

TEST_F(RouteSearchTest, DungeonKindsOfTheCurrentScene) {
    DataManager& data = state();
    struct Case {
        int scene;
        bool instance;
        int kind;
    };
    // The two answers are independent. Scene 20234 is no instance by the first and kind 2 by the
    // second, and 20244 gives false and 11. One cannot be derived from the other.
    const Case cases[] = {{20225, true, 1}, {20233, false, 0},  {20234, false, 2},  {20236, true, 2},
                          {20242, true, 3}, {20244, false, 11}, {20322, false, 12}, {1, false, 0}};
    for (const Case& c : cases) {
        data.currentSceneId = c.scene;
        // The scene id is kept in two places; both are set so that the two methods are asked about
        // the same scene.
        data.m_pMapTransportData->m_nCurSceneID = c.scene;
        EXPECT_EQ(data.IsInstance(), c.instance) << c.scene;
        EXPECT_EQ(data.nowScenceIsInstance(), c.kind) << c.scene;
    }
}

TEST_F(RouteSearchTest, DungeonRewardIsAskedByItsOwnKind) {
    database(std::string(kTeleportGraph) +
             "INSERT INTO t_rewards (f_id, f_key, f_value) VALUES (1, 'instance.reward.4', 'four'), "
             "(2, 'instance.reward.2', 'two'), (3, 'instance.reward.0', 'none');");
    DataManager& data = state();
    struct Case {
        int scene;
        const char* reward;
    };
    // The reward kind is not the one nowScenceIsInstance gives: scene 20242 is kind 3 there but
    // takes its text from "instance.reward.4". Scene 30, an ordinary scene, uses the key ending in
    // 0.
    const Case cases[] = {{20242, "four"}, {20235, "two"}, {20225, ""}, {30, "none"}};
    for (const Case& c : cases) {
        data.currentSceneId = c.scene;
        EXPECT_EQ(data.getInstanceReward(), c.reward) << c.scene;
    }
}

TEST_F(RouteSearchTest, EntitiesAnnouncedDuringALoadAreKeptInOrder) {
    DataManager& data = state();
    OtherPlayerData* first = OtherPlayerData::create();
    OtherPlayerData* second = OtherPlayerData::create();
    data.addOtherDataCache(first);
    data.addOtherDataCache(second);
    // A null entry is dropped, so the count below stays at 2 and readers of the cache meet no null
    // from here.
    data.addOtherDataCache(nullptr);
    NetMonsterData* monster = NetMonsterData::create();
    // Monsters have a cache of their own, and adding one does not change the players' list.
    data.addMonsterDataCache(monster);
    ASSERT_EQ(data.getOtherDataCache()->count(), 2u);
    EXPECT_EQ(data.getOtherDataCache()->objectAtIndex(0), first);
    EXPECT_EQ(data.getOtherDataCache()->objectAtIndex(1), second);
    ASSERT_EQ(data.getMonsterDataCache()->count(), 1u);
    EXPECT_EQ(data.getMonsterDataCache()->objectAtIndex(0), monster);
}
