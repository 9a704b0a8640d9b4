// The task marks of NPCs and monsters, and when the map refreshes them.
#include <string>

#include "TaskRoadFixture.h"
#include "data/npc/NpcData.h"
#include "data/task/NPCTaskStateManager.h"
#include "data/task/TaskEvent.h"
#include "data/task/TaskMonster.h"
#include "data/task/TaskNPC.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/ai/NPC/NPC.h"

namespace {

class TaskMarkTest : public TaskRoadTest {
protected:
    // The map and the NPCs on it go first, while what the base fixture takes down is still in
    // place.
    void TearDown() override {
        GameMap::purgeSharedGameMap();
        TaskRoadTest::TearDown();
    }
    // An NPC of that id on the map.
    static NPC* npcOnMap(int id) {
        // The NPC is handed to the map and then returned for the test to look at, so the pointer
        // is meant for use while the map still holds it.
        NpcItem* item = NpcItem::createNPCItem();
        item->m_nNpcID = id;
        item->m_strName = "Elder";
        NPC* npc = NPC::createNPC(item);
        GameMap::getInstance()->addNPC(npc);
        return npc;
    }
};

} // namespace

// Several tasks can concern NPC 700 at once and one mark has to win. The rows pair them up: a
// hand-in beats an offer, and being a target beats an unfinished hand-in.
TEST_F(TaskMarkTest, AnNpcShowsTheStrongestMarkOfItsTasks) {
    struct Case {
        const char* name;
        std::string rows;
        std::vector<int> accepted;
        int level;
        TaskMarkState state;
        // Task 2's NPC progress.
        std::string progress = std::string();
    };
    const Case cases[] = {
        {"hand in one here, another to accept here",
         taskRow(1, 1, 0, 600, 700) + taskRow(2, 1, 0, 700, 600),
         {1},
         0,
         TASKMARK_SUBMIT},
        {"hand in an unfinished one here, another needs it",
         taskRow(1, 1, 0, 600, 700, "1001#1#20101_1_1_1") + taskRow(2, 1, 0, 600, 600, "", "", "700"),
         {1, 2},
         0,
         TASKMARK_TARGET},
        {"hand in an unfinished one here",
         taskRow(1, 1, 0, 600, 700, "1001#1#20101_1_1_1"),
         {1},
         0,
         TASKMARK_UNFINISHED},
        {"a target met already", taskRow(2, 1, 0, 600, 600, "", "", "700"), {2}, 0, TASKMARK_NONE, "700#1"},
        {"given here above the level", taskRow(3, 1, 0, 700, 600), {}, -1, TASKMARK_NONE},
        {"given here within the level", taskRow(3, 1, 0, 700, 600), {}, 20, TASKMARK_ACCEPT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string rows = c.rows;
        // The level column packs three set-ups. 0 leaves the row's accept level alone with a
        // player of level 1, -1 sets the accept level to 20 with a player of level 10, and 20 puts
        // both at 20.
        if (c.level != 0)
            rows += "UPDATE t_task SET f_receptionLevel = 20 WHERE f_task_id = 3;\n";
        onlyTasks(rows);
        for (int id : c.accepted)
            store().addAccept(id, 0);
        if (!c.progress.empty())
            store().modifyTarget(2, 2, c.progress);
        playerLevel(c.level < 0 ? 10 : std::max(c.level, 1));
        EXPECT_EQ(TaskNPC(700).getState(), c.state);
        // The next row reuses the same ids with other task rows, so acceptances must not carry
        // over. Ids that were not accepted are simply passed over.
        for (int id : {1, 2, 3})
            store().delAccept(id);
    }
}

TEST_F(TaskMarkTest, TheMapRefreshesItsMarksOnTaskLevelAndNeededBagChanges) {
    // The UPDATE has no WHERE clause, so its place matters: it runs before the row of task 4 is
    // added and thus raises the accept level of task 3 alone.
    onlyTasks(taskRow(3, 1, 0, 700, 600) + "UPDATE t_task SET f_receptionLevel = 20;\n" +
              taskRow(4, 1, 0, 600, 600, "", "2002#1#20101_12_8_2#300"));
    playerLevel(10);
    // Both registrations must come before the first raise, or the events below would reach nobody.
    NPCTaskStateManager::getInstance()->registerEvent();
    TaskEvent::getInstance()->registerEvent();
    NPC* npc = npcOnMap(700);
    raise(208);
    EXPECT_EQ(npc->getTaskStatus(), NPC_TASK_NONE);
    playerLevel(20);
    // The level now suffices, but the mark is a stored result and stays old until an event
    // refreshes it. Event 13 carries the item id first, and 2004 belongs to no accepted task.
    raise(13, {2004, 1, 0});
    EXPECT_EQ(npc->getTaskStatus(), NPC_TASK_NONE) << "a bag change no task needs refreshes nothing";
    raise(239);
    EXPECT_EQ(npc->getTaskStatus(), NPC_TASK_ACCEPTABLE);

    // Accepted, the task leaves the NPC with no mark, once the marks refresh.
    store().addAccept(3, 0);
    store().addAccept(4, 0);
    raise(13, {2004, 1, 0});
    EXPECT_EQ(npc->getTaskStatus(), NPC_TASK_ACCEPTABLE) << "still not refreshed";
    // Item 2002 is a target of task 4, accepted above, so this bag change does refresh. Task 3
    // then shows nothing on NPC 700, as it is handed in at 600.
    raise(13, {2002, 1, 0});
    EXPECT_EQ(npc->getTaskStatus(), NPC_TASK_NONE) << "an item task 4 needs";
}

TEST_F(TaskMarkTest, AMonsterIsMarkedWhileATaskWantsAnItemItDrops) {
    // The last part of the item target, 300, names the monster that drops it. That is the one that
    // gets the mark, while 1001 is only a monster to kill and 301 is named nowhere.
    onlyTasks(taskRow(4, 1, 0, 600, 600, "1001#2#20101_1_1_1", "2002#1#20101_12_8_2#300"));
    EXPECT_EQ(TaskMonster(300).getStateOfTask(), 0);
    store().addAccept(4, 0);
    EXPECT_EQ(TaskMonster(300).getStateOfTask(), 1);
    theBag().counts[2002] = 1;
    EXPECT_EQ(TaskMonster(300).getStateOfTask(), 1) << "also with the count reached";
    EXPECT_EQ(TaskMonster(1001).getStateOfTask(), 0) << "kill targets mark nothing";
    EXPECT_EQ(TaskMonster(301).getStateOfTask(), 0);
}
