#pragma once
// The quest engine's answering service on the event bus: it answers the
// queries about tasks (the task to follow, a task's first target, whether an
// item is needed, counts per type, the accepted ids), turns kills, NPC talks
// and actions into progress reports, makes a newly accepted task the tracked
// one, follows up hand-ins and starts task teleports.
#include <map>
#include <vector>

#include "common/Event/EventDefine.h"
#include "data/task/TaskTool.h"
#include "engine/base/Ref.h"

class TaskEvent : public engine::Ref {
public:
    // The hand-ins that ask for a scripted sequence.
    static constexpr int kAssistantTask = 904;
    static constexpr int kSitTask = 951;
    // A type count stops rising here.
    static constexpr int kTypeCountMax = 30;

    // Created on first use.
    static TaskEvent* getInstance();
    static void destroyInstance();
    virtual bool init() { return true; }
    // Events 206, 214, 215, 216, 163 to 168, 224 and 162, in this order.
    void registerEvent();
    int onEvent(Events::EventInfo& info);

    // The first accepted task (in the store's order) of the type, any type
    // for 0; -1 when none.
    static int getFirstAcceptTask(CHARACTER_TASKTYPE type);
    // The first task of the table (in its order) of the type (any for 0)
    // that can be accepted now; -1 when none.
    static int getFirstCanAcceptTask(CHARACTER_TASKTYPE type);
    // The task to follow: an accepted main-line task, an acceptable one, any
    // accepted task, any acceptable task; -1 (not accepted) when none.
    static void getFirstTargetTask(int& taskId, bool& accepted);
    // Some accepted task has an item target with the id and a need not 0.
    static bool isNeedItemID(int itemId);
    // Appends, in table order, the tasks acceptable now whose premise is the task.
    static void getFollowTaskIDList(std::vector<int>& list, int taskId);
    static void getAcceptTaskIDList(std::vector<int>& list);
    // Add the counts per task type (keyed by the type number) of the
    // acceptable and of the accepted tasks, each stopping at kTypeCountMax.
    static void getCanAcceptTaskNumOfTypeList(std::map<int, int>& counts);
    static void getAcceptTaskNumOfTypeList(std::map<int, int>& counts);
    // Asks the server to carry the player to the task's first target when it
    // lies on a map; 0 for no task (-1), else 1.
    static int onTeleport(int taskId);
};
