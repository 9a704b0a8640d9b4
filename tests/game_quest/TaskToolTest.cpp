// The parsers of the target, reward and progress texts, and the helpers over
// the parsed targets.
#include <climits>

#include "QuestFixture.h"
#include "data/task/TaskTool.h"

namespace {

using TaskToolTest = QuestTest;

// Compares all seven fields, so a parser that fills a field it should have left at 0 is caught
// too.
bool same(const TASKTARGET& a, const TASKTARGET& b) {
    return a.targetId == b.targetId && a.count == b.count && a.sceneId == b.sceneId && a.x == b.x &&
           a.y == b.y && a.distance == b.distance && a.npcId == b.npcId;
}

// A record of nines makes an untouched output differ from a zeroed one.
TASKTARGET filled() {
    return TASKTARGET{9, 9, 9, 9, 9, 9, 9};
}

} // namespace

// The expected record tells three outcomes apart: parsed, refused after zeroing ({}), and refused
// before the record was touched (filled()). An empty text and an unknown kind belong to the last
// group.
TEST_F(TaskToolTest, ParsesEachKindsFormatIntoAZeroedRecord) {
    struct Case {
        const char* name;
        int kind;
        const char* text;
        bool parsed;
        TASKTARGET expected;
    };
    // Kinds 1 and 8 read id#count#scene_x_y_distance, kind 3 reads one more piece for the source
    // NPC, and kinds 2 and 7 read a single number and set the count to 1. A number past 32 bits
    // wipes the whole record: "2002#99999999999#..." does not even keep 2002. A place that merely
    // ends early still parses, so "20101_30" gives scene 20101 and x 30 with y and distance 0.
    const Case cases[] = {
        {"monster", 1, "1001#5#20101_30_40_3", true, {1001, 5, 20101, 30, 40, 3, 0}},
        {"mount", 8, "3001#1#20101_5_6_2", true, {3001, 1, 20101, 5, 6, 2, 0}},
        {"item with its source", 3, "2002#1#20101_12_8_2#300", true, {2002, 1, 20101, 12, 8, 2, 300}},
        {"item without a source", 3, "2002#1#20101_12_8_2", true, {2002, 1, 20101, 12, 8, 2, 0}},
        {"NPC, needed once", 2, "500", true, {500, 1, 0, 0, 0, 0, 0}},
        {"action, needed once", 7, "13", true, {13, 1, 0, 0, 0, 0, 0}},
        {"negative numbers", 1, "-4#-1#0_-3_2_1", true, {-4, -1, 0, -3, 2, 1, 0}},
        {"the smallest number", 1, "-2147483648#1", true, {INT_MIN, 1, 0, 0, 0, 0, 0}},
        {"fields after a name stay 0", 1, "1001#5#Wolf#20101_30_40_3", true, {1001, 5, 0, 0, 0, 0, 0}},
        {"a cut place keeps what was read", 1, "1001#5#20101_30", true, {1001, 5, 20101, 30, 0, 0, 0}},
        {"empty", 1, "", false, filled()},
        {"a letter first", 1, "Wolf#5", false, {}},
        {"a sign alone", 2, "-", false, {}},
        {"an id past 32 bits", 1, "2147483648#5", false, {}},
        {"a count past 32 bits", 3, "2002#99999999999#20101_1_1_1", false, {}},
        {"a source past 32 bits", 3, "2002#1#20101_1_1_1#4294967296", false, {}},
        {"a kind no row has", 4, "500", false, filled()},
        {"kind 0", 0, "500", false, filled()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for every case, so no result can come from the case before.
        TASKTARGET out = filled();
        EXPECT_EQ(TaskTool::parseTarget(c.kind, c.text, out), c.parsed);
        EXPECT_TRUE(same(out, c.expected))
            << out.targetId << " " << out.count << " " << out.sceneId << " " << out.x << " " << out.y << " "
            << out.distance << " " << out.npcId;
    }
}

TEST_F(TaskToolTest, ParsesRewardsAndProgressEntries) {
    // The sevens would show through in a field the parser forgot to write.
    TASKITEMREWARD reward{7, 7, 7};
    EXPECT_TRUE(TaskTool::parseItemReward("2002#3#1", reward));
    EXPECT_EQ(reward.itemId, 2002);
    EXPECT_EQ(reward.count, 3);
    EXPECT_EQ(reward.job, 1);
    // The record still holds count 3 from the parse above; the 0 checked next proves that a short
    // text does not inherit it.
    EXPECT_TRUE(TaskTool::parseItemReward("2003", reward));
    EXPECT_EQ(reward.count, 0) << "zeroed first";
    EXPECT_FALSE(TaskTool::parseItemReward("x#1#1", reward));
    EXPECT_FALSE(TaskTool::parseItemReward("", reward));
    // 3000000000 is above 2147483647, the largest 32-bit integer, so the id is refused rather than
    // wrapped.
    EXPECT_FALSE(TaskTool::parseItemReward("3000000000#1#0", reward));

    TASKDBTARGET entry{7, 7};
    EXPECT_TRUE(TaskData::parseTarget("1001#3", entry));
    EXPECT_EQ(entry.targetId, 1001);
    EXPECT_EQ(entry.count, 3);
    // As with rewards, a missing count must read 0 and not the 3 left in the record by the
    // previous entry.
    EXPECT_TRUE(TaskData::parseTarget("1002", entry));
    EXPECT_EQ(entry.count, 0);
    EXPECT_FALSE(TaskData::parseTarget("", entry));
    // The count alone is not enough: without an id in front the entry is refused.
    EXPECT_FALSE(TaskData::parseTarget("#3", entry));
}

TEST_F(TaskToolTest, SplitsColumnsAndDropsTheDisplayNamesOfRingTargets) {
    TaskTargetList list;
    TaskTool::splitTarget(list, "", 1);
    EXPECT_TRUE(list.empty());
    // Pieces are parted at commas and appended with the kind of their column, so several columns
    // can be gathered in one list; the second call below must leave these two entries in place.
    TaskTool::splitTarget(list, "1001#1,1002#2", 1);
    TaskTool::splitTarget(list, "500", 2);
    EXPECT_EQ(list, (TaskTargetList{{1, "1001#1"}, {1, "1002#2"}, {2, "500"}}));

    struct Case {
        const char* name;
        int kind;
        const char* text;
        const char* expected;
    };
    // The name is dropped only from a text of exactly four pieces. An item target then gains the
    // NPC standing near its place: the smith, 501, at (12, 8). The last case asks at (10, 9) with
    // distance 2, which is 2 off in x and 1 off in y. The straight line would be about 2.24, yet
    // it matches, so the distance limits each axis by itself.
    const Case cases[] = {
        {"four pieces lose the third", 1, "1001#5#Wolf#20101_30_40_3", "1001#5#20101_30_40_3"},
        {"an empty name", 8, "3001#1##20101_5_5_1", "3001#1#20101_5_5_1"},
        {"three pieces stay", 1, "1001#5#20101_30_40_3", "1001#5#20101_30_40_3"},
        {"five pieces stay", 1, "1001#5#Wolf#Grey#20101_30_40_3", "1001#5#Wolf#Grey#20101_30_40_3"},
        {"an item gets the NPC at its place", 3, "2002#3#Herb#20101_12_8_2",
         "2002#3#20101_12_8_2#501#npcid from code!"},
        {"an NPC within the distance", 3, "2002#3#Herb#20101_10_9_2",
         "2002#3#20101_10_9_2#501#npcid from code!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        TaskTool::eraseTargetName(c.kind, text);
        EXPECT_EQ(text, c.expected);
    }
    // A failed NPC search leaves a report, so zero reports means that both item cases found
    // theirs.
    EXPECT_EQ(reports(), 0u);

    // A ring list is cleaned whole; the completed item target parses with its source.
    TaskTargetList ring{{1, "1001#5#Wolf#20101_30_40_3"}, {3, "2002#3#Herb#20101_12_8_2"}};
    // The list overload rewrites the texts in place, using the kind stored beside each one.
    TaskTool::eraseTargetName(ring);
    TASKTARGET item;
    // The marker text appended after the source NPC must not stop the parser, which takes 501 from
    // the piece before it.
    ASSERT_TRUE(TaskTool::parseTarget(ring[1].first, ring[1].second, item));
    EXPECT_EQ(item.npcId, 501);
    EXPECT_EQ(ring[0].second, "1001#5#20101_30_40_3");
}

TEST_F(TaskToolTest, AnItemTargetWhereNoNpcStandsIsReportedAndKept) {
    std::string text = "2002#3#20999_1_1_1";
    // The search fails because no NPC stands in scene 20999. The text must come back unchanged,
    // since the target remains usable without a source.
    EXPECT_FALSE(TaskTool::insertNPCIDToTargetItem(text));
    EXPECT_EQ(text, "2002#3#20999_1_1_1");
    EXPECT_TRUE(reported("pNPC", "not found T_NPC from SceneID:20999 PosX:1 PosY:1 Dist:1"));
    // Too far from the smith on both axes by one cell.
    text = "2002#3#Herb#20101_15_11_2";
    // The name is removed even though the search that follows finds nobody: 15 - 12 and 11 - 8 are
    // both 3, more than the distance 2.
    TaskTool::eraseTargetName(3, text);
    EXPECT_EQ(text, "2002#3#20101_15_11_2");
    std::string unparsed = "Herb";
    // A text that does not parse as a target returns false as well and is not modified.
    EXPECT_FALSE(TaskTool::insertNPCIDToTargetItem(unparsed));
    EXPECT_EQ(unparsed, "Herb");
}

TEST_F(TaskToolTest, NamesTheNpcOfATargetAndTheOwnPlayersLevel) {
    // The id and the source NPC differ, so the checks below show which field was chosen.
    const TASKTARGET target{2002, 1, 20101, 12, 8, 2, 300};
    EXPECT_EQ(TaskTool::getTargetNPCID(2, target), 2002);
    EXPECT_EQ(TaskTool::getTargetNPCID(3, target), 300);
    // The record carries source 300 here too, but these kinds have no NPC, so the answer must come
    // from the kind and not from a filled field.
    for (int kind : {-1, 1, 7, 8})
        EXPECT_EQ(TaskTool::getTargetNPCID(kind, target), -1) << kind;

    // Has to run before playerLevel, as it checks the 0 returned while no level has been set.
    EXPECT_EQ(TaskTool::getPlayerLevel(), 0);
    playerLevel(37);
    EXPECT_EQ(TaskTool::getPlayerLevel(), 37);
}

TEST_F(TaskToolTest, TheFunctionTypeChoosesTheKindsATaskHas) {
    struct Case {
        int task;
        TaskTargetList expected;
    };
    const Case cases[] = {
        {106, {{3, "2002#1#20101_12_8_2#501"}}},
        {108, {{1, "Wolf#1"}, {1, "1001#2#20101_30_40_3"}, {3, "2002#1#20101_12_8_2#501"}}},
        {107, {}},
        // Monsters, items, NPCs, actions, mounts.
        {114, {{1, "1002#0#20101_1_1_1"}, {7, "13"}, {8, "3001#0#20101_5_5_1"}, {8, "3002#1#20101_5_5_1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        AutoTaskLogic logic(TaskLogicManager::createLogic(c.task));
        ASSERT_TRUE(logic);
        TaskTargetList all;
        // True does not mean that targets exist: task 107 succeeds with an empty list.
        EXPECT_TRUE(logic->getAllTarget(all));
        EXPECT_EQ(all, c.expected);
    }
    // A piece that starts with a letter is no target; an empty column has none.
    AutoTaskLogic both(TaskLogicManager::createLogic(108));
    // Pairs of id and count. "Wolf#1" appears in the full list above but yields no pair, so the
    // two lists can differ in length.
    EXPECT_EQ(both->getTargetNeedInfo(1), (std::vector<std::pair<int, int>>{{1001, 2}}));
    TaskTargetList npcs;
    // The kind belongs to this task but its column is empty, which gives true and no entries. A
    // kind the function type leaves out gives false, as the monsters of task 106 do below.
    EXPECT_TRUE(both->getTargetNPC(npcs));
    EXPECT_TRUE(npcs.empty());
    EXPECT_FALSE(both->isNeedTarget(2));
    AutoTaskLogic itemsOnly(TaskLogicManager::createLogic(106));
    TaskTargetList monsters;
    EXPECT_FALSE(itemsOnly->getTargetMonster(monsters));
    // No target column has kind 4, so the request fails without adding to the list.
    EXPECT_FALSE(itemsOnly->getTarget(4, monsters));
    EXPECT_TRUE(monsters.empty());
}
