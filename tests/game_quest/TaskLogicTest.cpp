// The task views: the accept and hand-in rules by type, the next target, the
// weekly ring's targets and rewards, and the rewards of a row.
#include <functional>

#include "QuestFixture.h"
#include "data/task/TaskCondition.h"
#include "data/task/WeekLoopTaskLogic.h"

namespace {

using TaskLogicTest = QuestTest;

// A ring's info as the window that shows it holds it.
class RingWindow : public TaskDataDelegate {
public:
    // Answers for the one id set in info and gives null for others. The pointer leads into this
    // object, so the window must outlive whoever reads through it.
    CTaskInfo* getTaskInfo(int taskId) override { return taskId == info.m_nTaskID ? &info : nullptr; }
    CTaskInfo info;
};

} // namespace

// Each row builds a fresh state, asks both rules of one task and compares them with the table.
// Neighbouring rows differ in one input where possible, such as level 29 against 30, so a failure
// points at a single rule.
TEST_F(TaskLogicTest, AcceptAndHandInFollowTheRulesOfTheType) {
    struct Case {
        const char* name;
        int level;
        std::function<void(QuestTest&)> setUp;
        int task;
        bool canAccept;
        bool canSubmit;
    };
    const auto none = [](QuestTest&) {};
    // The id is captured by value because the returned function runs in the loop below, long after
    // this call's parameter is gone.
    const auto accept = [](int id) { return [id](QuestTest&) { store().addAccept(id, 0); }; };
    const auto complete = [](int id, int count) {
        return [id, count](QuestTest&) { store().addComplete(id, count); };
    };
    // Task 105 needs two things at once: the talk, kept as progress text of kind 2, and item 2002,
    // counted in the bag. An entry "500#0" already counts as talked, while an empty text does not,
    // so it is the entry that matters and not its number.
    const auto herbs = [](int inBag, const char* talks) {
        return [inBag, talks](QuestTest& test) {
            store().addAccept(105, 0);
            store().modifyTarget(105, 2, talks);
            test.theBag().counts[2002] = inBag;
        };
    };
    // The level range is inclusive at both ends: task 101 opens at 30 and not at 29, and task 102
    // is still open at 40 but closed at 41. For types with a count limit a completed task stays
    // acceptable below it, as with 4 of 5. For 103 and 104 the repeat flag decides instead.
    const Case cases[] = {
        {"below the accept level", 29, none, 101, false, false},
        {"at the accept level", 30, none, 101, true, false},
        {"accepted already", 30, accept(101), 101, false, false},
        {"premise not complete", 40, none, 102, false, false},
        {"at the top level", 40, complete(101, 0), 102, true, false},
        {"above the top level", 41, complete(101, 0), 102, false, false},
        {"completed, no repeat flag", 1, complete(103, 1), 103, false, false},
        {"completed, repeat flag", 1, complete(104, 1), 104, true, false},
        {"treasure, 4 of 5 done", 1, complete(111, 4), 111, true, false},
        {"treasure, 5 of 5 done", 1, complete(111, 5), 111, false, false},
        {"escort, 2 of 3 done", 1, complete(110, 2), 110, true, false},
        {"ring, never done", 1, none, 109, true, false},
        {"talked and three in the bag", 1, herbs(3, "500#0"), 105, false, true},
        {"talked, two in the bag", 1, herbs(2, "500#0"), 105, false, false},
        {"three in the bag, not talked", 1, herbs(3, ""), 105, false, false},
        {"no targets, accepted", 1, accept(103), 103, false, true},
        {"a need of 0 is met at once", 1, accept(115), 115, false, true},
        {"a mount still needed", 1, accept(114), 114, false, false},
        {"type 10 accepted without targets", 1, accept(112), 112, false, false},
        {"type 10 not accepted", 1, none, 112, false, false},
        {"type 3 accepted without targets", 1, accept(113), 113, false, false},
        {"type 3 not accepted", 1, none, 113, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share singletons and the fixture's bag, so all of them are dropped before the
        // row writes its own state. Purging after setUp would throw away what the row had just put
        // in the store.
        DataManager::purgeSharedDataManager();
        FightManager::purgeSharedFightManager();
        if (bag) {
            bag->release();
            bag = nullptr;
        }
        playerLevel(c.level);
        c.setUp(*this);
        AutoTaskLogic logic(TaskLogicManager::createLogic(c.task));
        // The fatal form is needed here, as the next two lines dereference the logic.
        ASSERT_TRUE(logic);
        EXPECT_EQ(logic->isCanAccept(), c.canAccept);
        EXPECT_EQ(logic->isCanSubmit(), c.canSubmit);
    }
}

// Task 114 mixes targets with a need of 0 and targets with a real need. The first part asks before
// the task is accepted, so what is met there is met by the row alone and not by any progress.
TEST_F(TaskLogicTest, ANeedOfZeroCountsAsMet) {
    AutoTaskLogic logic(TaskLogicManager::createLogic(114));
    EXPECT_TRUE(logic->validateTargetID(1, 1002));
    EXPECT_TRUE(logic->validateTargetMonster());
    // The two questions differ for a need of 0: monster 1002 is not a target still to be had, yet
    // kind 1 is reported as needed by the task.
    EXPECT_FALSE(logic->isHaveTargetMonsterID(1002));
    EXPECT_TRUE(logic->isNeedTarget(1));
    // A mount is met only with a need of 0 or less: it has no progress text.
    EXPECT_TRUE(logic->validateTargetHorseID(3001));
    EXPECT_FALSE(logic->validateTargetHorseID(3002));
    EXPECT_TRUE(logic->isHaveTargetHorseID(3002));
    // A target the task does not have is met.
    EXPECT_TRUE(logic->validateTargetID(1, 4242));
    // Kind 8 is the mounts. An id the task does not list gives 0, which agrees with the check
    // above that an unknown target is met.
    EXPECT_EQ(logic->getTargetNeedNum(8, 3002), 1);
    EXPECT_EQ(logic->getTargetNeedNum(8, 4242), 0);

    store().addAccept(114, 0);
    // Being accepted is not enough for the action, as its progress text is still empty. The entry
    // "13#0" then meets it with a number of 0, just as "500#0" does for a talk.
    EXPECT_FALSE(logic->validateTargetActionID(13));
    store().modifyTarget(114, 7, "13#0");
    EXPECT_TRUE(logic->validateTargetAction());
    EXPECT_FALSE(logic->isCanSubmit()) << "mount 3002 is still needed";
}

// The choice goes in steps: the accept NPC while the task is not accepted, then the first target
// kind still unmet, and the submit NPC when none is left. Kind 2 is reported for both NPCs, so
// targetId tells which one is meant.
TEST_F(TaskLogicTest, TheNextTargetIsTheFirstUnmetOneElseAnNpc) {
    struct Case {
        const char* name;
        std::function<void(QuestTest&)> setUp;
        int task;
        int kind;
        TASKTARGET target;
    };
    // The expected values follow the target text: "1001#5#20101_30_40_3" gives id 1001, count 5,
    // scene 20101, x 30, y 40 and distance 3. An NPC has count 0 and distance 0, and one that
    // stands on no map keeps its id with scene and position 0.
    const Case cases[] = {
        {"not accepted: the accept NPC", [](QuestTest&) {}, 101, 2, {500, 0, 20101, 30, 40, 0, 0}},
        {"accepted: the first unmet target",
         [](QuestTest&) { store().addAccept(101, 0); },
         101,
         1,
         {1001, 5, 20101, 30, 40, 3, 0}},
        {"monsters met: the item",
         [](QuestTest&) {
             // Task 108 needs two of monster 1001, so the progress "1001#2" meets kind 1 exactly
             // and the search moves on to kind 3.
             store().addAccept(108, 0);
             store().modifyTarget(108, 1, "1001#2");
         },
         108,
         3,
         {2002, 1, 20101, 12, 8, 2, 501}},
        {"all met: the submit NPC",
         [](QuestTest& test) {
             // Both needs of task 105 are filled, the talk in the store and the three items in the
             // bag, so no target is left to return.
             store().addAccept(105, 0);
             store().modifyTarget(105, 2, "500#1");
             test.theBag().counts[2002] = 3;
         },
         105,
         2,
         {501, 0, 20101, 12, 8, 0, 0}},
        {"an accept NPC on no map", [](QuestTest&) {}, 113, 2, {502, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::purgeSharedDataManager();
        c.setUp(*this);
        AutoTaskLogic logic(TaskLogicManager::createLogic(c.task));
        // The odd start values make an unwritten field visible: a 0 expected in the table would
        // not match a 9 left in place.
        int kind = 99;
        TASKTARGET target{9, 9, 9, 9, 9, 9, 9};
        logic->getFirstTargetInfo(kind, target);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(target.targetId, c.target.targetId);
        EXPECT_EQ(target.count, c.target.count);
        EXPECT_EQ(target.sceneId, c.target.sceneId);
        EXPECT_EQ(target.x, c.target.x);
        EXPECT_EQ(target.y, c.target.y);
        EXPECT_EQ(target.distance, c.target.distance);
        EXPECT_EQ(target.npcId, c.target.npcId);
    }

    // Every target, or only the unmet ones.
    DataManager::purgeSharedDataManager();
    // The loop above purges the store but not the bag, which still holds three of item 2002 from
    // the row where all is met. Left there, they would meet the item target of task 108 and the
    // list of unmet targets would lose its one entry.
    theBag().counts.clear();
    store().addAccept(108, 0);
    store().modifyTarget(108, 1, "1001#2");
    AutoTaskLogic logic(TaskLogicManager::createLogic(108));
    std::vector<std::pair<int, TASKTARGET>> all;
    logic->getParseAllTarget(all, true);
    ASSERT_EQ(all.size(), 2u) << "the piece starting with a letter is left out";
    EXPECT_EQ(all[0].first, 1);
    std::vector<std::pair<int, TASKTARGET>> unmet;
    logic->getParseAllTarget(unmet, false);
    ASSERT_EQ(unmet.size(), 1u);
    EXPECT_EQ(unmet[0].first, 3);
    std::string text = "kept";
    int kind = 5;
    // With its progress emptied the monster target is unmet again and comes first. This getter
    // hands out the raw target text and overwrites both arguments.
    store().modifyTarget(108, 1, "");
    EXPECT_TRUE(logic->getFirstTarget(text, kind));
    EXPECT_EQ(text, "1001#2#20101_30_40_3");
}

// Targets and rewards of the ring come from records the server sends, not from the row alone. The
// test goes through the sources in turn: no record, a record in the store, then a window set as
// delegate.
TEST_F(TaskLogicTest, TheWeeklyRingReadsItsTargetsAndRewardsFromTheServersRecords) {
    AutoTaskLogic logic(TaskLogicManager::createLogic(109));
    ASSERT_NE(dynamic_cast<WeekLoopTaskLogic*>(logic.get()), nullptr);
    TaskTargetList targets;
    EXPECT_FALSE(logic->getTargetMonster(targets)) << "no info record yet";
    TASKATTRREWARD attributes;
    std::vector<TASKITEMREWARD> items;
    EXPECT_FALSE(logic->getAttrReward(attributes));
    EXPECT_FALSE(logic->getItemReward(items));

    CTaskInfo info;
    info.m_nTaskID = 109;
    // The record carries a name between count and place, which the target list leaves out:
    // "1001#5#Wolf#20101_30_40_3" becomes "1001#5#20101_30_40_3". The item loses its name too and
    // gains a tail that the record does not hold.
    info.m_strTargetMonster = "1001#5#Wolf#20101_30_40_3";
    info.m_strTargetItem = "2002#2#Herb#20101_12_8_2";
    CTaskReward reward;
    reward.m_nStar = 4;
    reward.m_nCopper = 100;
    reward.m_nExperience = 2000;
    reward.m_nZhenqi = 30;
    // Rewards are separated by commas and their parts by #, in the order id, count, job. The
    // second piece gives item 2004 for job 3.
    reward.m_strItem = "2003#1#0,2004#2#3";
    ASSERT_TRUE(logic->dataAddTaskInfoAndReward(&info, &reward, 5));
    targets.clear();
    EXPECT_TRUE(logic->getAllTarget(targets));
    // The action {7, "13"} is in the list although the info sets no such target, and it comes back
    // below when the window is the source.
    EXPECT_EQ(targets,
              (TaskTargetList{
                  {1, "1001#5#20101_30_40_3"}, {3, "2002#2#20101_12_8_2#501#npcid from code!"}, {7, "13"}}));
    // The amounts are taken over as sent. Gold is 0 because the reward record here sets none.
    ASSERT_TRUE(logic->getAttrReward(attributes));
    EXPECT_EQ(attributes.experience, 2000);
    EXPECT_EQ(attributes.copper, 100);
    EXPECT_EQ(attributes.gold, 0);
    EXPECT_EQ(attributes.zhenqi, 30);
    ASSERT_TRUE(logic->getItemReward(items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].itemId, 2004);
    EXPECT_EQ(items[1].job, 3);

    // A window that shows the ring is its source instead of the store.
    RingWindow window;
    // The id has to be set, since the window gives null for an id other than its own. The store
    // still holds the monster and item targets, so their absence from the list shows that the two
    // sources are not merged.
    window.info.m_nTaskID = 109;
    window.info.m_strTargetNPC = "502";
    logic->setTaskDataDelegate(&window);
    targets.clear();
    logic->getAllTarget(targets);
    EXPECT_EQ(targets, (TaskTargetList{{2, "502"}, {7, "13"}}));

    // A null on either side is reported and refused. The record added earlier survives both calls,
    // which is why the delete after them still finds something to remove.
    EXPECT_FALSE(logic->dataAddTaskInfoAndReward(nullptr, &reward, 0));
    EXPECT_TRUE(reported("pTaskInfo", ""));
    EXPECT_FALSE(logic->dataAddTaskInfoAndReward(&info, nullptr, 0));
    EXPECT_TRUE(reported("pTaskReward", ""));
    EXPECT_TRUE(logic->dataDelTaskInfoAndReward());
    EXPECT_EQ(store().getInfoNum(), 0);
}

TEST_F(TaskLogicTest, ARowGivesItsValuesAndRewards) {
    AutoTaskLogic logic(TaskLogicManager::createLogic(101));
    ASSERT_NE(logic.get(), nullptr);
    // The class depends on the task: 101 gets a logic that is not the ring's, while 109 above gets
    // the ring's.
    EXPECT_EQ(dynamic_cast<WeekLoopTaskLogic*>(logic.get()), nullptr);
    EXPECT_EQ(logic->getTaskID(), 101);
    EXPECT_TRUE(logic->isValid());
    EXPECT_EQ(logic->getType(), 1);
    EXPECT_EQ(logic->getAcceptNPCID(), 500);
    EXPECT_EQ(logic->getSubmitNPCID(), 501);
    EXPECT_EQ(logic->getAcceptNPCName(), "Elder");
    EXPECT_EQ(logic->getSubmitNPCName(), "Smith");
    EXPECT_EQ(logic->getShowName(), "Wolves");
    // Not accepted: the line of the accept NPC; the fixture has no words nor monster names.
    EXPECT_EQ(logic->getFirstShowTarget(), "{link#scene:20101,x:30,y:40,dis:1,npc:500}Elder{/link}");
    // The end of the line is have and need: nothing is counted yet for a task not accepted, and
    // the target asks for 5, so it reads (0/5).
    EXPECT_EQ(logic->getAcceptTrack(), "{link#scene:20101,x:30,y:40,dis:3,npc:0}{/link}(0/5)");
    TASKATTRREWARD attributes;
    ASSERT_TRUE(logic->getAttrReward(attributes));
    EXPECT_EQ(attributes.experience, 500);
    EXPECT_EQ(attributes.copper, 20);
    EXPECT_EQ(attributes.gold, 3);
    EXPECT_EQ(attributes.zhenqi, 7);
    std::vector<TASKITEMREWARD> items;
    ASSERT_TRUE(logic->getItemReward(items));
    ASSERT_EQ(items.size(), 2u) << "the piece that is no number is skipped";
    EXPECT_EQ(items[0].itemId, 2002);
    EXPECT_EQ(items[1].count, 2);
    AutoTaskLogic noRewards(TaskLogicManager::createLogic(102));
    EXPECT_FALSE(noRewards->getItemReward(items));

    // Without a row every value is its default and no rule holds.
    TaskLogic bare(4242, nullptr);
    // The logic is built directly here because createLogic gives null for an id without a row.
    // Note the mixed defaults: the type falls back to 0, while the function type, the premise and
    // the NPC ids fall back to -1.
    EXPECT_EQ(bare.getType(), 0);
    EXPECT_EQ(bare.getFuncType(), -1);
    EXPECT_EQ(bare.getPremiseTaskID(), -1);
    EXPECT_EQ(bare.getAcceptNPCID(), -1);
    EXPECT_EQ(bare.getSubmitNPCID(), -1);
    EXPECT_EQ(bare.getName(), "");
    EXPECT_FALSE(bare.getAttrReward(attributes));
    TaskTargetList targets;
    EXPECT_FALSE(bare.getAllTarget(targets));
    EXPECT_FALSE(bare.isCanAccept());
    EXPECT_FALSE(bare.isCanSubmit());
}

TEST_F(TaskLogicTest, ATaskWithoutARowHasNoLogicAndAnUnknownTypeNoRules) {
    EXPECT_EQ(TaskLogicManager::createLogic(4242), nullptr);
    EXPECT_TRUE(checked("Classes/data/task/TaskLogic", "createLogic"));
    {
        // The block ends the wrapper's life before the report is looked for, so it does not matter
        // at which point of that life it is raised.
        AutoTaskLogic none(nullptr);
        EXPECT_FALSE(none);
    }
    EXPECT_TRUE(reported("m_pLogic", ""));

    // Tasks 113 and 112 both end without rules and refuse to be accepted, but only the type of 113
    // is reported as unknown. Type 10 passes silently.
    AutoTaskLogic unknown(TaskLogicManager::createLogic(113));
    TaskConditionExec exec(*unknown);
    EXPECT_FALSE(exec.isCanAccept());
    EXPECT_TRUE(checked("Classes/data/task/TaskCondition", "TaskConditionExec"));
    // Without this the report raised for task 113 would still be in the capture and the last check
    // would find it.
    capture.clear();
    AutoTaskLogic noRules(TaskLogicManager::createLogic(112));
    TaskConditionExec quiet(*noRules);
    EXPECT_FALSE(quiet.isCanAccept());
    EXPECT_FALSE(checked("Classes/data/task/TaskCondition", "TaskConditionExec"));
}

// One logic is taken through the whole life of task 103: refused completion, accept, progress,
// completion, a changed count, removal, and a second accept that is cancelled. The order matters,
// as each step needs the state the one before it left.
TEST_F(TaskLogicTest, StoreOperationsActOnTheLogicsTask) {
    AutoTaskLogic logic(TaskLogicManager::createLogic(103));
    EXPECT_FALSE(logic->dataComplete(1)) << "not accepted";
    ASSERT_TRUE(logic->dataAccept(2));
    EXPECT_TRUE(logic->isAccept());
    EXPECT_TRUE(logic->modifyTarget(103, 2, "500#1"));
    EXPECT_EQ(logic->getTargetHaveNum(2, 500), 1);
    // Completing moves the task from the accepted list to the completed one. The number passed is
    // the total to store and is not added: 4 is kept as 4, and the later 6 replaces it instead of
    // making 10.
    ASSERT_TRUE(logic->dataComplete(4));
    EXPECT_FALSE(logic->isAccept());
    EXPECT_TRUE(logic->isComplete());
    EXPECT_EQ(logic->getCompleteCount(), 4);
    EXPECT_TRUE(logic->dataModifyCompleteNum(6));
    EXPECT_EQ(logic->getCompleteCount(), 6);
    EXPECT_TRUE(logic->dataDelComplete());
    // The second delete finds no record and says so by returning false.
    EXPECT_FALSE(logic->dataDelComplete());
    EXPECT_TRUE(logic->dataAccept(0));
    EXPECT_TRUE(logic->dataCancel());
    EXPECT_FALSE(logic->isAccept());
}
