// The task event service: its answers, the progress reports it sends, the
// tracking of accepted tasks and follow-ups, and task teleports.
#include <map>
#include <string>
#include <vector>

#include "TaskRoadFixture.h"
#include "data/StaticVariable.h"
#include "data/task/TaskEvent.h"
#include "manager/map/GameMap.h"

namespace {

// Raises events by number and checks what the task event service writes back, which events it
// raises in turn and which frames reach a loopback server. Queries pass their arguments in a
// parameter block and the answers come back in that same block or in containers it points to. The
// service works on the shared task store, so a test sets up rows and accepted or completed tasks
// before it raises anything. Handlers are registered after the base set-up, and the shared map is
// purged before the base tear-down.
class TaskEventTest : public TaskRoadTest {
protected:
    void SetUp() override {
        TaskRoadTest::SetUp();
        EventLogicManager::registerEvent();
    }
    void TearDown() override {
        GameMap::purgeSharedGameMap();
        TaskRoadTest::TearDown();
    }
    // The handler writes into the same block that carries the question, so the returned copy holds
    // the answer next to the arguments that were left alone.
    static Events::EVENTPARAM ask(int id, std::initializer_list<int> ints = {}) {
        Events::EVENTPARAM param;
        std::copy(ints.begin(), ints.end(), param.nParam1);
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
        return param;
    }
};

} // namespace

TEST_F(TaskEventTest, TheTaskToFollowPrefersTheMainLine) {
    // Nothing accepted: the first acceptable main-line task of the table.
    Events::EVENTPARAM first = ask(163);
    // Task 101 asks for level 30 and 102 has 101 as its premise, so 103 is the first main-line row
    // without a condition. The second number tells whether the task is already accepted: 0 here, 1
    // for 105 below.
    EXPECT_EQ(first.nParam1[0], 103);
    EXPECT_EQ(first.nParam1[1], 0);
    // An accepted follow-up task does not win over an acceptable main-line one.
    store().addAccept(104, 0);
    first = ask(163);
    EXPECT_EQ(first.nParam1[0], 103);
    EXPECT_EQ(first.nParam1[1], 0);
    store().addAccept(105, 0);
    first = ask(163);
    EXPECT_EQ(first.nParam1[0], 105);
    EXPECT_EQ(first.nParam1[1], 1);

    // Nothing accepted and nothing acceptable.
    onlyTasks(taskRow(1, 1, 99));
    store().delAccept(104);
    store().delAccept(105);
    // The sevens make sure that -1 and 0 are really written by the answer and not left over from
    // an untouched block.
    first = ask(163, {7, 7});
    EXPECT_EQ(first.nParam1[0], -1);
    EXPECT_EQ(first.nParam1[1], 0);
}

TEST_F(TaskEventTest, QueriesAnswerFromTheStore) {
    store().addAccept(105, 0);
    store().addAccept(104, 0);
    EXPECT_EQ(ask(165, {2002}).nParam1[1], 1);
    EXPECT_EQ(ask(165, {2003}).nParam1[1], 0);

    // Slot 0 keeps the task id asked for, and the seven numbers of the target text follow in their
    // written order from slot 1.
    const Events::EVENTPARAM target = ask(164, {105});
    // The unmet item target 2002#3#20101_12_8_2#501.
    EXPECT_EQ(std::vector<int>(target.nParam1 + 1, target.nParam1 + 8),
              (std::vector<int>{2002, 3, 20101, 12, 8, 2, 501}));
    EXPECT_EQ(ask(164, {-1}).nParam1[1], 0);

    std::vector<int> ids;
    Events::EVENTPARAM list;
    // The caller owns the list and hands in its address; the handler fills it with the accepted
    // tasks.
    list.pParam[0] = &ids;
    Events::EventInterface::ExecuteCallbackEvent(167, &list);
    EXPECT_EQ(ids.size(), 2u);

    std::map<int, int> accepted;
    Events::EVENTPARAM counts;
    // A 1 here counts the accepted tasks and a 0 the acceptable ones. The map is keyed by task
    // type, so 105 counts under type 1 and 104 under type 2.
    counts.nParam1[0] = 1;
    counts.pParam[1] = &accepted;
    Events::EventInterface::ExecuteCallbackEvent(166, &counts);
    EXPECT_EQ(accepted, (std::map<int, int>{{1, 1}, {2, 1}}));

    // Raised without a payload, a query is ignored.
    EXPECT_EQ(Events::EventInterface::ExecuteCallbackEvent(164), 1);
}

TEST_F(TaskEventTest, TypeCountsStopAtThirty) {
    std::string rows;
    // These 35 tasks share one type, so an answer of 30 can come only from the limit.
    for (int id = 1; id <= 35; ++id)
        rows += taskRow(id, 1);
    onlyTasks(rows);
    std::map<int, int> acceptable;
    Events::EVENTPARAM counts;
    counts.nParam1[0] = 0;
    counts.pParam[1] = &acceptable;
    Events::EventInterface::ExecuteCallbackEvent(166, &counts);
    EXPECT_EQ(acceptable[1], 30);
}

TEST_F(TaskEventTest, AnAcceptedTaskBecomesTheTrackedOneUnlessItIsAlready) {
    const auto tracked = trackedTask(101);
    TaskEvents events({154});
    raise(224, {101, 1});
    EXPECT_TRUE(events.raises.empty());
    raise(224, {103, 1});
    EXPECT_EQ(events.count(154), 1);
    EXPECT_EQ(events.last(154).n[0], 103);
}

TEST_F(TaskEventTest, AHandedInFollowUpTaskTracksItsFirstFollowUpOfTheSameLine) {
    struct Case {
        const char* name;
        std::string rows;
        int tracked;
    };
    // A value of -1 means that no tracking event is expected. In the first case 12 comes before 13
    // but has another type than 11, so 13 is followed.
    const Case cases[] = {
        {"a main-line and a follow-up task", taskRow(11, 2) + taskRow(12, 1, 11) + taskRow(13, 2, 11), 13},
        {"only a main-line task", taskRow(11, 2) + taskRow(12, 1, 11), -1},
        {"a main-line task handed in", taskRow(11, 1) + taskRow(13, 2, 11), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onlyTasks(c.rows);
        // The other tasks name 11 as their premise, so it is recorded as completed before the
        // hand-in event is raised.
        store().addComplete(11, 0);
        // A new recorder for each case starts the count at zero.
        TaskEvents events({154});
        raise(162, {1, 11});
        EXPECT_EQ(events.count(154), c.tracked == -1 ? 0 : 1);
        if (c.tracked != -1) {
            EXPECT_EQ(events.last(154).n[0], c.tracked);
        }
        // The first number is the result of the hand-in. With 0 the count must stay where the
        // successful one left it.
        raise(162, {0, 11});
        EXPECT_EQ(events.count(154), c.tracked == -1 ? 0 : 1) << "a failed hand-in follows nothing up";
        store().delComplete(11);
    }
}

TEST_F(TaskEventTest, HandInsStartTheirSequencesAndGuideSteps) {
    GameServerPeer peer;
    const std::size_t before = connectTo(peer);
    onlyTasks(taskRow(904, 1) + taskRow(183, 1));
    TaskEvents events({413, 414, 273, 274, 275});
    raise(162, {1, 904});
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() > before; }));
    EXPECT_EQ(peer.frames()[before], GameServerPeer::payload(54001, GameServerPeer::int32(4)));
    raise(162, {1, 183});
    // Events 414, 273 and 274 are recorded too, so the exact list also shows that neither hand-in
    // raised them.
    EXPECT_EQ(events.ids(), (std::vector<int>{413, 275}));
}

TEST_F(TaskEventTest, KillsTalksAndActionsReachTheServerAsProgress) {
    GameServerPeer peer;
    const std::size_t before = connectTo(peer);
    store().addAccept(101, 0);
    store().addAccept(102, 0);
    store().addAccept(114, 0);
    // The first number picks the tasks that need this monster, and the second is the value sent to
    // the server.
    raise(214, {1001, 55});
    raise(215, {500});
    raise(216, {13});
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() >= before + 3; }));
    const auto frames = peer.frames();
    EXPECT_EQ(frames[before], GameServerPeer::payload(10267, bytes({0, 0, 0, 101, 1, 0, 0, 0, 55})));
    // Numbers go out with the high byte first: 1 and 0xF4 are 256 + 244 = 500, the NPC. The byte
    // before the value is the target kind: 1 for a kill, 2 for a talk and 7 for an action.
    EXPECT_EQ(frames[before + 1], GameServerPeer::payload(10267, bytes({0, 0, 0, 102, 2, 0, 0, 1, 0xF4})));
    EXPECT_EQ(frames[before + 2], GameServerPeer::payload(10267, bytes({0, 0, 0, 114, 7, 0, 0, 0, 13})));
}

TEST_F(TaskEventTest, ATeleportIsAskedOnlyForATargetOnAMapAndAlwaysStopsTheWalk) {
    GameServerPeer peer;
    const std::size_t before = connectTo(peer);
    GameMap* map = GameMap::getInstance();
    // A callback is set so that stopping the walk can be seen: it must be gone even though task
    // 113 leads to no teleport request.
    map->moveFinishCallBack(map, nullptr);
    // Task 113 is accepted from NPC 502, who stands on no map.
    EXPECT_EQ(ask(168, {113}).nParam1[1], 1);
    EXPECT_FALSE(map->hasMoveFinishCallBack());
    EXPECT_EQ(ask(168, {-1}).nParam1[1], 0);
    // Task 103 is accepted from NPC 500 at (30, 40) of map 20101.
    EXPECT_EQ(ask(168, {103}).nParam1[1], 1);
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() > before; }));
    // Frames arrive in order, so a request for 113 or -1 would have come before this one. Exactly
    // one new frame shows that neither was sent.
    ASSERT_EQ(peer.frames().size(), before + 1);
    // The body holds task 103, map 0x4E85 = 20101, the position 30 and 40 in two bytes each, four
    // zero bytes and NPC 0x01F4 = 500.
    EXPECT_EQ(peer.frames()[before],
              GameServerPeer::payload(
                  20027, bytes({0, 0, 0, 103, 0, 0, 0x4E, 0x85, 0, 30, 0, 40, 0, 0, 0, 0, 0, 0, 1, 0xF4})));
}

TEST_F(TaskEventTest, TheTestModeEventRaisesTheCounter) {
    // The counter is static and outlives the test, so it is zeroed before the two raises and again
    // afterwards.
    StaticVariable::s_uTestModeLevel = 0;
    Events::EventInterface::ExecuteCallbackEvent(206);
    raise(206);
    EXPECT_EQ(StaticVariable::s_uTestModeLevel, 2u);
    StaticVariable::s_uTestModeLevel = 0;
}
