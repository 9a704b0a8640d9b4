// The task store: its tables and their limits, the progress texts, and the
// progress reports it sends.
#include <vector>

#include "QuestFixture.h"
#include "common/Packet/SocketIOStream.h"
#include "data/task/TaskPacket.h"

namespace {

// Drives the shared task store straight through its calls and reads the result back by index, by
// task id and through the recorded reports. Accepted tasks, completed tasks and the
// info-with-reward slots are fixed-size tables without gaps: an add takes the slot of a known id
// or the first free one, and a delete moves the later records up. Progress lives as text on the
// accepted record, while item counts come from the bag over an event. The last test connects a
// loopback server first, then accepts tasks and reads the progress frames in the order they were
// sent.
class TaskDataTest : public QuestTest {
protected:
    // Tasks 7001 to 7031, each with a lower accept level than the one before.
    std::string extraRows() const override {
        // The f_id of 100 + i keeps clear of the fixture's rows 1 to 15. The level of 40 - i gives
        // task 7001 level 39, 7030 level 10 and 7031 level 9.
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 31) "
               "INSERT INTO t_task (f_id, f_task_id, f_type, f_receptionLevel) "
               "SELECT 100 + i, 7000 + i, 1, 40 - i FROM n;";
    }
    static std::vector<int> acceptedIds() {
        std::vector<int> ids;
        for (unsigned i = 0; i < store().getAcceptNum(); ++i)
            ids.push_back(store().getAcceptByIndex(i)->m_nTaskID);
        return ids;
    }
    // The value is derived from the id, so a record that moves to another slot can still be
    // recognised: task 110 must carry 111.
    static CTaskInfo info(int taskId, const std::string& monsters) {
        CTaskInfo record;
        record.m_nTaskID = taskId;
        record.m_nValue = taskId + 1;
        record.m_strTargetMonster = monsters;
        return record;
    }
    static CTaskReward reward(int star, const std::string& items) {
        CTaskReward record;
        record.m_nStar = star;
        record.m_strItem = items;
        return record;
    }
};

// A track request as the peer receives it.
std::string track(int taskId, int kind, int value) {
    // The body is nine bytes: four for the task id, one for the target kind and four for the
    // value.
    return GameServerPeer::payload(10267, GameServerPeer::int32(taskId) + bytes({kind}) +
                                              GameServerPeer::int32(value));
}

} // namespace

TEST_F(TaskDataTest, StartsEmpty) {
    EXPECT_EQ(store().getAcceptNum(), 0);
    EXPECT_EQ(store().getCompleteNum(), 0);
    EXPECT_EQ(store().getInfoNum(), 0);
    EXPECT_EQ(store().getAcceptByIndex(0), nullptr);
    EXPECT_EQ(store().getCompleteByIndex(0), nullptr);
    EXPECT_EQ(store().getInfoByIndex(0), nullptr);
    EXPECT_EQ(store().getRewardByIndex(0), nullptr);
    // The id -1 marks an unused slot, so looking it up finds the first free record. In an empty
    // store that is index 0, while an unknown real id such as 101 gives -1.
    ASSERT_NE(store().getAcceptEx(-1), nullptr);
    EXPECT_EQ(store().getAcceptEx(-1)->m_nValue, -1);
    EXPECT_EQ(store().getCompleteExIndex(-1), 0);
    EXPECT_EQ(store().getTaskInfoExIndex(-1), 0);
    EXPECT_EQ(store().getCompleteExIndex(101), -1);
    EXPECT_EQ(store().getAcceptCount(101), 0);
    EXPECT_EQ(store().getCompleteCount(101), 0);
}

TEST_F(TaskDataTest, KeepsThirtyAcceptedTasksSortedByAcceptLevel) {
    // Each new task has a lower level than those already held, so it has to sort in at the front.
    // The ring count is the id minus 7000, which ties 12 to task 7012 wherever it ends up.
    for (int id = 7001; id <= 7030; ++id)
        ASSERT_TRUE(store().addAccept(id, id - 7000));
    ASSERT_EQ(store().getAcceptNum(), 30);
    const std::vector<int> full = acceptedIds();
    EXPECT_EQ(full.front(), 7030) << "the lowest accept level first";
    EXPECT_EQ(full.back(), 7001);
    EXPECT_EQ(store().getAcceptCount(7012), 12);

    // Task 7031 has level 9 and would sort to the front if it got in, so an unchanged list shows
    // that the refusal touched nothing.
    EXPECT_FALSE(store().addAccept(7031, 1));
    EXPECT_TRUE(reported("pAccept", ""));
    EXPECT_EQ(acceptedIds(), full);
    EXPECT_FALSE(store().isAccept(7031));
}

TEST_F(TaskDataTest, ARepeatedAcceptKeepsTheRing) {
    ASSERT_TRUE(store().addAccept(101, 3));
    EXPECT_FALSE(store().addAccept(101, 7));
    EXPECT_TRUE(reported("!pAccept", "Repeat accept task:101"));
    EXPECT_EQ(store().getAcceptCount(101), 3);
    EXPECT_EQ(store().getAcceptNum(), 1);
    // The id -1 stands for a free slot and therefore cannot be accepted as a task.
    EXPECT_FALSE(store().addAccept(-1, 0));
    EXPECT_EQ(store().getAcceptNum(), 1);
}

TEST_F(TaskDataTest, DeletingAnAcceptedTaskMovesTheNextOnesUp) {
    for (int id : {7003, 7002, 7001})
        store().addAccept(id, 0);
    ASSERT_EQ(acceptedIds(), (std::vector<int>{7003, 7002, 7001}));
    // The progress goes on the last record, the one that has to move from index 2 to index 1 when
    // 7002 is deleted.
    store().modifyTarget(7001, 1, "1001#2");
    ASSERT_TRUE(store().delAccept(7002));
    EXPECT_EQ(acceptedIds(), (std::vector<int>{7003, 7001}));
    EXPECT_EQ(store().getAcceptNum(), 2);
    EXPECT_EQ(store().getAcceptByIndex(2), nullptr);
    EXPECT_EQ(*store().getTarget(7001, 1), "1001#2") << "the moved record keeps its progress";
    EXPECT_FALSE(store().delAccept(7002));
}

TEST_F(TaskDataTest, TasksWithoutARowSortAfterTheOthersByTheirIds) {
    // Tasks 9000 and 9001 have no row in t_task. Task 103 has level 0 and 101 has level 30, so
    // those two lead, and the rowless pair follows by id although 9001 came first.
    for (int id : {9001, 101, 9000, 103})
        store().addAccept(id, 0);
    EXPECT_EQ(acceptedIds(), (std::vector<int>{103, 101, 9000, 9001}));
    EXPECT_TRUE(checked("Classes/data/task/TaskData", "sortTaskAcceptList"));

    // A whole list with gaps comes in compact and sorted.
    CTaskAcceptList list;
    list.m_accept[3].m_nTaskID = 101;
    list.m_accept[7].m_nTaskID = 103;
    list.m_accept[7].m_nCount = 4;
    // The count of 9 does not match the two filled slots. The store must end up with the number of
    // tasks it really finds, and each ring count must move with its task.
    list.m_nCount = 9;
    ASSERT_TRUE(store().setTaskAcceptList(list));
    EXPECT_EQ(acceptedIds(), (std::vector<int>{103, 101}));
    EXPECT_EQ(store().getAcceptCount(103), 4);
}

TEST_F(TaskDataTest, CompletionsUpdateInPlaceAndCloseTheirGaps) {
    ASSERT_TRUE(store().addComplete(101, 1));
    ASSERT_TRUE(store().addComplete(102, 2));
    ASSERT_TRUE(store().addComplete(103, 3));
    // Changing the count of a known task uses its own slot, so the number of completions stays at
    // 3.
    ASSERT_TRUE(store().modifyCompleteNum(102, 5));
    EXPECT_EQ(store().getCompleteNum(), 3);
    EXPECT_EQ(store().getCompleteCount(102), 5);
    ASSERT_TRUE(store().delComplete(101));
    EXPECT_EQ(store().getCompleteNum(), 2);
    EXPECT_EQ(store().getCompleteByIndex(0)->m_nTaskID, 102);
    EXPECT_EQ(store().getCompleteByIndex(1)->m_nTaskID, 103);
    EXPECT_EQ(store().getCompleteByIndex(1)->m_nCount, 3);
    // With two records left, the first free slot is index 2.
    EXPECT_EQ(store().getCompleteExIndex(-1), 2);
    EXPECT_FALSE(store().delComplete(101));
    EXPECT_TRUE(reported("INVALID_INDEX != nIndex", ""));

    // The ids from 20000 up are new to the table, so each add takes one more slot until the limit
    // is reached.
    for (int id = 0; store().getCompleteNum() < CTASK_COMPLETEMAX; ++id)
        ASSERT_TRUE(store().addComplete(20000 + id, 1));
    engine::clearMessageBoxes();
    EXPECT_FALSE(store().addComplete(1, 1));
    EXPECT_TRUE(reported("pComplete", ""));
    EXPECT_EQ(store().getCompleteNum(), CTASK_COMPLETEMAX);
    EXPECT_FALSE(store().isComplete(1));
    EXPECT_TRUE(store().addComplete(103, 9)) << "a known task still takes its new count";
    EXPECT_EQ(store().getCompleteCount(103), 9);
}

TEST_F(TaskDataTest, DeletingAnInfoSlotMovesTheNextSlotWhole) {
    ASSERT_TRUE(store().addTaskInfoAndReward(info(109, "a"), reward(1, "x"), 11));
    ASSERT_TRUE(store().addTaskInfoAndReward(info(110, "b"), reward(2, "2002#1#0"), 22));
    // Adding 110 again replaces its info, reward and extra value together and leaves the slot
    // count at 2.
    ASSERT_TRUE(store().addTaskInfoAndReward(info(110, "c"), reward(3, "2002#2#0"), 33))
        << "the task's own slot";
    EXPECT_EQ(store().getInfoNum(), 2);

    // Info, reward and extra value are read by the same index, so they have to move together. If
    // one stayed behind, task 110 would show the reward or extra value of 109.
    ASSERT_TRUE(store().delTaskInfoAndReward(109));
    EXPECT_EQ(store().getInfoNum(), 1);
    EXPECT_EQ(store().getTaskInfo(109), nullptr);
    ASSERT_NE(store().getInfoByIndex(0), nullptr);
    EXPECT_EQ(store().getInfoByIndex(0)->m_nTaskID, 110);
    EXPECT_EQ(store().getInfoByIndex(0)->m_nValue, 111);
    EXPECT_EQ(store().getInfoByIndex(0)->m_strTargetMonster, "c");
    EXPECT_EQ(store().getRewardByIndex(0)->m_nStar, 3);
    EXPECT_EQ(store().getTaskReward(110)->m_strItem, "2002#2#0");
    EXPECT_EQ(store().getExtraByIndex(0), 33);
    // The slot left behind is cleared, so its old extra value does not show up again.
    EXPECT_EQ(store().getExtraByIndex(1), 0);
    // The free slot is the one right after the only used slot, so its address is taken from slot
    // 0.
    EXPECT_EQ(store().getTaskInfoEx(-1), &store().getInfoByIndex(0)[1]);

    EXPECT_FALSE(store().delTaskInfoAndReward(109));
    EXPECT_TRUE(reported("INVALID_INDEX != nIndex", ""));
    for (int id = 0; store().getInfoNum() < CTASK_INFOMAX; ++id)
        ASSERT_TRUE(store().addTaskInfoAndReward(info(8000 + id, ""), reward(0, ""), id));
    // The failed delete above showed the same report text. Without clearing it, the check after
    // the refused add would pass on the old report.
    engine::clearMessageBoxes();
    EXPECT_FALSE(store().addTaskInfoAndReward(info(109, "a"), reward(1, ""), 1));
    EXPECT_TRUE(reported("INVALID_INDEX != nIndex", ""));
    EXPECT_EQ(store().getInfoNum(), CTASK_INFOMAX);
    EXPECT_EQ(store().getTaskInfo(109), nullptr);
}

TEST_F(TaskDataTest, CountsReachedTargetsFromTheProgressTextsAndTheBag) {
    store().addAccept(101, 0);
    EXPECT_EQ(store().getTarget(101, 1)->size(), 0u);
    // The empty entry between the two commas must be skipped: 1002 still has to be found with its
    // count of 1.
    ASSERT_TRUE(store().modifyTarget(101, 1, "1001#3,,1002#1"));
    // For talks and actions the entry itself counts as reached. The texts 500#0 and 13#0 therefore
    // both give 1, whereas a monster entry gives the number after its id.
    ASSERT_TRUE(store().modifyTarget(101, 2, "500#0"));
    ASSERT_TRUE(store().modifyTarget(101, 7, "13#0"));
    theBag().counts[2002] = 3;
    struct Case {
        int kind;
        int target;
        int reached;
    };
    const Case cases[] = {
        {1, 1002, 1},
        {1, 1001, 3},
        {1, 1003, 0},
        {2, 500, 1},
        {2, 501, 0},
        {7, 13, 1},
        {3, 2002, 3},
        {3, 2003, 0},
        // A mount has no progress text.
        {8, 3001, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store().getTargetNum(101, c.kind, c.target), c.reached) << c.kind << " " << c.target;
    // Just the two item cases of kind 3 ask the bag, in case order. The other kinds are answered
    // without it.
    EXPECT_EQ(theBag().asked, (std::vector<int>{2002, 2003}));

    TASKDBTARGET entry;
    EXPECT_TRUE(store().getParseTargetByID(101, 1, 1001, entry));
    EXPECT_EQ(entry.count, 3);
    EXPECT_FALSE(store().getParseTargetByID(102, 1, 1001, entry)) << "not accepted";
    EXPECT_EQ(reports(), 0u);
    // Kinds without a text give none quietly; a kind no record carries is reported.
    for (int kind : {0, 3, 5, 6, 8})
        EXPECT_EQ(store().getTarget(101, kind), nullptr) << kind;
    EXPECT_EQ(reports(), 0u);
    // Asking for an unknown kind gives null as well, but unlike the kinds above it leaves a
    // report.
    EXPECT_EQ(store().getTarget(101, 99), nullptr);
    EXPECT_TRUE(reported("FALSE", ""));
    EXPECT_FALSE(store().modifyTarget(102, 1, "1001#1"));
    EXPECT_TRUE(store().modifyTarget(101, 52, "9#9"));
}

TEST_F(TaskDataTest, TheBagCountIsZeroWhenNobodyAnswers) {
    // The bag starts listening when theBag() is first called, so this first query finds no
    // listener.
    EXPECT_EQ(store().getTargetItemNum(2002), 0);
    theBag().counts[2002] = 4;
    EXPECT_EQ(store().getTargetItemNum(2002), 4);
}

TEST_F(TaskDataTest, AKillIsReportedToEveryTaskThatNeedsItAndATalkToTheFirst) {
    GameServerPeer peer;
    // The frames sent on connecting are counted first, and the checks below index from that
    // number.
    const std::size_t before = connectTo(peer);
    // 101 and 108 both need monster 1001; 105 and 102 both need NPC 500. By
    // accept level the list is 105, 102 (level 0, in the order they came), 108, 101.
    for (int id : {101, 108, 105, 102})
        store().addAccept(id, 0);
    ASSERT_EQ(store().getAcceptByIndex(0)->m_nTaskID, 105);
    // Monster 1001 goes out once for each task that needs it, in list order: 108 at level 1, then
    // 101 at level 30. The talk goes out for 105 alone, although 102 behind it needs the same NPC.
    store().trackTargetMonster(1001, 777);
    store().trackTargetNPC(500);
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() >= before + 3; }));

    // A met target sends nothing: the next frame is the accept sent after it.
    store().modifyTarget(101, 1, "1001#5");
    // Task 101 asks for five of monster 1001 and 108 for two, so both are now met. No accepted
    // task wants monster 4242, so neither of the next two kills may send a frame.
    store().modifyTarget(108, 1, "1001#2");
    store().trackTargetMonster(1001, 778);
    store().trackTargetMonster(4242, 779);
    TaskPacket::requestTaskAccept(1);
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() >= before + 4; }));

    const auto frames = peer.frames();
    ASSERT_EQ(frames.size(), before + 4);
    EXPECT_EQ(frames[before], track(108, 1, 777));
    EXPECT_EQ(frames[before + 1], track(101, 1, 777));
    EXPECT_EQ(frames[before].size(), 4u + 9u);
    EXPECT_EQ(frames[before + 2], track(105, 2, 500));
    EXPECT_EQ(frames[before + 3], GameServerPeer::payload(10261, GameServerPeer::int32(1)));
}
