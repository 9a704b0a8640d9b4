// The automatic task walking and the task teleport, with the link router's
// walks read from its log line.
#include <string>

#include "TaskRoadFixture.h"
#include "common/custom/ui/CustomLabelLinkManage.h"

namespace {

// For the tests that replace the whole package through onlyTasks and would otherwise have no NPCs.
// The expected walks repeat these places: the elder is reached at 30__40, the smith at 12__8.
constexpr const char* kNpcRows =
    "INSERT INTO t_npc (f_id, f_x, f_y, f_map_id, f_name, f_scene_name) VALUES "
    "(500, 30, 40, 20101, 'Elder', 'Elder'), (501, 12, 8, 20101, 'Smith', 'Smith');\n";

// Drives the walking through the event bus alone: a test raises an event, then reads the
// announcement (event 171) and the walk the router logged.
class TaskWalkTest : public TaskRoadTest {
protected:
    void SetUp() override {
        TaskRoadTest::SetUp();
        // The listeners are registered after the base has set up its data; the base's TearDown
        // cancels them again.
        EventLogicManager::registerEvent();
    }
    void TearDown() override {
        CustomLabelLinkManage::purgeInstance();
        TaskRoadTest::TearDown();
    }
    // The walks the router started, as "x__y__scene__target".
    std::vector<std::string> walks() const {
        // Must match the router's log text exactly. If that text changes, walks() comes back empty
        // and the checks that expect no walk would pass without proving anything.
        const std::string mark = "linkHandler****************************,";
        std::vector<std::string> out;
        for (const auto& line : capture.lines()) {
            const std::size_t at = line.text.find(mark);
            if (at != std::string::npos)
                out.push_back(line.text.substr(at + mark.size()));
        }
        return out;
    }
    static TaskAI& ai() { return *TaskAI::getInstance(); }
};

} // namespace

// Event 171 carries the task, the kind of its next target and the target's id, here 101, 1 and
// 1001. It is raised on each recomputation, while the walk starts only when the target is a new
// one.
TEST_F(TaskWalkTest, AnAcceptedTaskIsWalkedToOnceWithTheRouterFightingOnArrival) {
    store().addAccept(101, 0);
    TaskEvents events({171});
    raise(151);
    EXPECT_EQ(events.count(171), 1);
    EXPECT_EQ(events.last(171).n[0], 101);
    EXPECT_EQ(events.last(171).n[1], 1);
    EXPECT_EQ(events.last(171).n[2], 1001);
    // A monster target has no NPC: -1 tells the router to fight there.
    EXPECT_EQ(walks(), std::vector<std::string>{"30__40__20101__-1"});
    raise(151);
    EXPECT_EQ(events.count(171), 2);
    EXPECT_EQ(walks().size(), 1u) << "the same monster group is not walked to again";
    EXPECT_EQ(ai().getLastTargetID(), 1001);
}

TEST_F(TaskWalkTest, BagChangesWalkOnlyForAnItemTheFollowedTaskNeeds) {
    store().addAccept(105, 0);
    TaskEvents events({171});
    // The first integer is the item that changed; 2004 is not among the targets of task 105.
    raise(13, {2004, 1, 3});
    EXPECT_EQ(events.count(171), 0) << "no task needs the item";
    {
        // The NPC dialog waits for a hand-in's answer.
        const auto pending = listen(161);
        // The pending listener lives until the end of this block. The same change is raised again
        // afterwards and then walks, so the listener alone held it back.
        raise(13, {2002, 1, 3});
        EXPECT_EQ(events.count(171), 0) << "a hand-in is pending";
    }
    EXPECT_TRUE(walks().empty());
    raise(13, {2002, 1, 3});
    EXPECT_EQ(events.count(171), 1);
    // The herbs come from the smith, who is talked to at the place.
    EXPECT_EQ(walks(), std::vector<std::string>{"12__8__20101__501"});
    // Called directly because raise() passes a parameter block every time, and this case needs
    // none at all.
    Events::EventInterface::ExecuteCallbackEvent(13);
    EXPECT_EQ(events.count(171), 1) << "a bag change without a payload";
}

TEST_F(TaskWalkTest, APausedWalkStillAnnouncesAndWalksWhenResumed) {
    store().addAccept(101, 0);
    TaskEvents events({171});
    // Event 170 pauses and 169 resumes. Pausing holds back the walk but not the announcement, and
    // resuming makes up for the walk that was held back.
    raise(170);
    EXPECT_TRUE(ai().isPaused());
    raise(151);
    EXPECT_EQ(events.count(171), 1);
    EXPECT_TRUE(walks().empty());
    raise(169);
    EXPECT_FALSE(ai().isPaused());
    EXPECT_EQ(walks(), std::vector<std::string>{"30__40__20101__-1"});
    raise(208);
    EXPECT_EQ(events.count(171), 2) << "a scene entry recomputes nothing";
    // Forgets both the followed task and the last target; -1 stands for none.
    ai().OnReset();
    EXPECT_EQ(ai().getCurrentTaskID(), -1);
    EXPECT_EQ(ai().getLastTargetID(), -1);
}

TEST_F(TaskWalkTest, AFinishedHuntIsNotWalkedOffToTheHandInUntilTheTaskIsTracked) {
    onlyTasks(std::string(kNpcRows) + taskRow(21, 1, 0, 500, 501, "1001#1#20101_30_40_3", "", "", 1));
    store().addAccept(21, 0);
    // The row asks for one monster 1001, so a progress of 1 completes the hunt and leaves only the
    // hand-in at NPC 501.
    store().modifyTarget(21, 1, "1001#1");
    TaskEvents events({171});
    raise(151);
    EXPECT_EQ(events.last(171).n[0], 21);
    // Kind -1 announces that there is nothing to walk to, although the hand-in is open. Event 152
    // below recomputes the same task and does offer it, as kind 2.
    EXPECT_EQ(events.last(171).n[1], -1);
    EXPECT_TRUE(walks().empty());
    raise(152);
    EXPECT_EQ(events.last(171).n[1], 2);
    EXPECT_EQ(events.last(171).n[2], 501);
    EXPECT_EQ(walks(), std::vector<std::string>{"12__8__20101__501"});
}

TEST_F(TaskWalkTest, TheTrackedTaskOfTheTaskLogIsFollowedFirst) {
    store().addAccept(101, 0);
    store().addAccept(104, 0);
    // Answers the query with 104 for as long as it lives, so it must be kept until the event has
    // run. Task 101 was accepted first and would show up if the order of acceptance decided.
    const auto tracked = trackedTask(104);
    raise(152);
    EXPECT_EQ(ai().getCurrentTaskID(), 104);
    EXPECT_EQ(ai().getCurrentKind(), 2) << "hand in at the elder";
    EXPECT_EQ(walks(), std::vector<std::string>{"30__40__20101__500"});
}

TEST_F(TaskWalkTest, ATeleportedTaskIsTrackedAtTheNextSceneEntryOnly) {
    // Either event can use up the pending task, so each gets its own round with fresh recorders.
    for (int entry : {208, 210}) {
        SCOPED_TRACE(entry);
        TaskEvents others({208, 210});
        TaskEvents tracked({154});
        ASSERT_TRUE(dispatch(20028, Body().i32(77)));
        // The repeated reply must not register the handler a second time, or the entry would raise
        // 154 twice.
        ASSERT_TRUE(dispatch(20028, Body().i32(77)));
        TaskTeleportAI* teleport = TaskTeleportAI::getInstance();
        const auto handler = static_cast<Events::EVENT_EXE>(&TaskTeleportAI::onEvent);
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(entry, teleport, handler), 1)
            << "registered once";
        // Taken while the teleport handler is still registered; after the entry the count must
        // drop by exactly one.
        const int listeners = Events::EventInterface::GetCallbackEventCount(208);
        raise(entry);
        EXPECT_EQ(tracked.count(154), 1);
        EXPECT_EQ(tracked.last(154).n[0], 77);
        EXPECT_EQ(TaskTeleportAI::getInstance()->getTaskID(), -1);
        raise(208);
        raise(210);
        EXPECT_EQ(tracked.count(154), 1) << "nothing pending any more";
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(208, teleport, handler), 0);
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(208), listeners - 1) << "the others stay";
        // In the 208 round that event is raised by raise(entry) and again afterwards, making 2; in
        // the 210 round only the later raise counts.
        EXPECT_EQ(others.count(208), entry == 208 ? 2 : 1);
    }
}

TEST_F(TaskWalkTest, EnteringTheTargetMapOfAGuideTaskTracksIt) {
    onlyTasks(std::string(kNpcRows) + taskRow(908, 1));
    store().addAccept(908, 0);
    TaskEvents tracked({154});
    // Only notes the map; the task is looked up at the following event 208. Task 908 has both its
    // NPCs in scene 20101, so map 20102 must not track it.
    onAutoOnceTaskAI(20102);
    raise(208);
    EXPECT_EQ(tracked.count(154), 0) << "another map";
    onAutoOnceTaskAI(20101);
    EXPECT_EQ(tracked.count(154), 0) << "only after the entry";
    raise(208);
    EXPECT_EQ(tracked.count(154), 1);
    EXPECT_EQ(tracked.last(154).n[0], 908);
    // Compared before and after instead of with 0, since only the last call is being judged.
    const std::size_t boxes = reports();
    store().delAccept(908);
    onAutoOnceTaskAI(20101);
    EXPECT_EQ(reports(), boxes) << "tasks not accepted are not looked up";
}
