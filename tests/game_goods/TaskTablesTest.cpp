/*
 * Seeds a small database with awkward rows and checks what DBManager's dialogue, reward and secret
 * realm lookups write into the caller's outputs. The fixture opens the database before each test,
 * and the tests preset their outputs with recognisable values, so a lookup that finds nothing can
 * be told from one that writes. Most misses must leave the outputs alone, while a missing dungeon
 * reward empties its string. The value splitter is also tested directly, without rows, because the
 * reward lookup shares its format.
 */
#include <string>
#include <vector>

#include "GoodsFixture.h"

namespace {

// Row 1 to 3 are inserted out of number order and row 4 repeats number 2. Rows 5 to 7 each differ
// from them in one of type, NPC or quest and carry number 0, so a lookup that ignored that column
// would put a foreign line first.
const char kRows[] = R"sql(
INSERT INTO t_task (f_id, f_task_id, f_receptionLevel, f_name_i18n) VALUES (1, 101, 30, 'Thirty');
INSERT INTO t_task_dialog VALUES
    (1, 101, 1, 7, 3, 'third'),
    (2, 101, 1, 7, 1, 'first'),
    (3, 101, 1, 7, 2, 'second'),
    (4, 101, 1, 7, 2, 'second again'),
    (5, 101, 2, 7, 0, 'other type'),
    (6, 101, 1, 8, 0, 'other npc'),
    (7, 102, 1, 7, 0, 'other quest');
INSERT INTO t_rewards VALUES
    (1, 'ring one', 5, 'instance.reward.5', '100_2001*3;2002*1_300', 'five', 'six'),
    (1, 'later row', 6, 'x', '9_9_9', '', ''),
    (2, 'single', 7, 'faction.boss.instance.range.reward3', '2001*3', '', ''),
    (3, 'mail', 8, 'faction.boss.instance.email.reward3', '2002', '', ''),
    (4, 'no key', 9, '', '7*7', '', ''),
    (5, 'ragged', 10, 'faction.boss.instance.range.reward4', '__100___300__', '', '');
)sql";

class TaskTablesTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        db = openDb(kRows);
        // A fatal failure in SetUp keeps the test body from running, so the tests use db without
        // checking it.
        ASSERT_NE(db, nullptr);
    }
    DBManager* db = nullptr;
};

} // namespace

TEST_F(TaskTablesTest, DialogueLinesComeInTheOrderOfTheirNumber) {
    std::vector<std::string> lines = {"kept"};
    db->queryTaskDialog(101, 7, 1, lines);
    // New lines go behind what the list already holds. Rows 3 and 4 share number 2, and one line
    // comes out for them, "second".
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "first", "second", "third"}));
    std::vector<std::string> none;
    db->queryTaskDialog(101, 9, 1, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(TaskTablesTest, RewardValuesSplitIntoAmountsAndItems) {
    // Underscores separate the pieces and empty pieces are dropped. In the longest value, 100 is
    // the first number, the next piece holds the items, 300 is the second number and 77 is
    // ignored. Items part at ";" or ",", and "2003" without "*" gets count 0.
    struct Case {
        const char* value;
        int first;
        int second;
        std::vector<std::pair<int, int>> items;
    };
    // -1 and the marker item stand for an output left as it was.
    const Case cases[] = {
        {"100_5_300", 100, 300, {{5, 0}}},
        {"100", 100, -1, {{-1, -1}}},
        {"_100__5___300_", 100, 300, {{5, 0}}},
        {"100_2001*3;2002*1,2003_300_77", 100, 300, {{2001, 3}, {2002, 1}, {2003, 0}}},
        {"12abc_1x*2y_3", 12, 3, {{1, 2}}},
        {"", -1, -1, {{-1, -1}}},
    };
    for (const Case& c : cases) {
        int first = -1;
        int second = -1;
        // The marker vanishes once a value brings items, so the list is replaced, not extended.
        std::vector<REWARD_ITEM> items = {REWARD_ITEM{-1, -1}};
        DBManager::resolveValue(c.value, first, second, items);
        EXPECT_EQ(first, c.first) << c.value;
        EXPECT_EQ(second, c.second) << c.value;
        std::vector<std::pair<int, int>> got;
        for (const REWARD_ITEM& item : items)
            got.emplace_back(item.itemId, item.count);
        EXPECT_EQ(got, c.items) << c.value;
    }

    // Unlike the item list above, the tokens are appended, and a run of separators gives no empty
    // token.
    std::vector<std::string> tokens = {"x"};
    DBManager::StringSplit("**a*bc**d*", tokens, "*");
    EXPECT_EQ(tokens, (std::vector<std::string>{"x", "a", "bc", "d"}));
}

TEST_F(TaskTablesTest, RewardRowsAreFoundByTheirFirstRowOfAnId) {
    int first = -1, second = -1;
    std::vector<REWARD_ITEM> items;
    // Id 1 has two rows; taking the later one, "9_9_9", would make both numbers 9.
    db->queryTaskRewardItem(1, first, second, items);
    EXPECT_EQ(first, 100);
    EXPECT_EQ(second, 300);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemId, 2001);
    EXPECT_EQ(items[0].count, 3);
    EXPECT_EQ(items[1].itemId, 2002);
    // The items are not reset, so the size of 2 below shows that a miss keeps the earlier list.
    first = second = -1;
    db->queryTaskRewardItem(99, first, second, items);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(items.size(), 2u);

    int number = -1;
    db->queryOSN(1, number);
    EXPECT_EQ(number, 5);
    db->queryOSN(99, number);
    EXPECT_EQ(number, 5);
    std::string name = "n", value = "v", text5 = "5", text6 = "6";
    db->queryOSN(1, name, value, text5, text6);
    EXPECT_EQ(name, "ring one");
    EXPECT_EQ(value, "100_2001*3;2002*1_300");
    EXPECT_EQ(text5, "five");
    EXPECT_EQ(text6, "six");
    db->queryOSN(99, name, value, text5, text6);
    EXPECT_EQ(name, "ring one");
    std::string only = "untouched";
    db->queryOSNName(3, only);
    EXPECT_EQ(only, "mail");
    db->queryOSNName(99, only);
    EXPECT_EQ(only, "mail");
    EXPECT_EQ(reportCount(), 0u);
}

TEST_F(TaskTablesTest, DungeonRewardsAreQueriedByTheirKey) {
    std::string reward = "stale";
    db->queryInstanceReward(5, reward);
    EXPECT_EQ(reward, "100_2001*3;2002*1_300");
    // No row has this key, and the text of the previous call must not survive as if it were the
    // reward.
    db->queryInstanceReward(6, reward);
    EXPECT_EQ(reward, "");
    EXPECT_EQ(reportCount(), 0u);
}

TEST_F(TaskTablesTest, SecretRealmRewardsByKindAndRank) {
    struct Case {
        int kind;
        int rank;
        int item;
        int count;
    };
    const Case cases[] = {
        {0, 3, 2001, 3},
        // No count in the value leaves it as it was.
        {1, 3, 2002, -1},
        {0, 4, 0, -1},
        {0, 9, -1, -1},
        // An unknown kind names no key, so not even a row without one answers.
        {2, 3, -1, -1},
    };
    for (const Case& c : cases) {
        // Clearing first makes the report count belong to one case. The unknown kind has to stay
        // last in the table, because its report is read after the loop.
        engine::clearMessageBoxes();
        int item = -1, count = -1;
        db->queryFactionMijingReward(c.kind, c.rank, item, count);
        EXPECT_EQ(item, c.item) << c.kind << "/" << c.rank;
        EXPECT_EQ(count, c.count) << c.kind << "/" << c.rank;
        EXPECT_EQ(reportCount(), c.kind == 2 ? 1u : 0u);
    }
    EXPECT_TRUE(reported("Classes/db/DBManager", "queryFactionMijingReward", "invalid type:2"));
}
