#pragma once
// Short-lived views of one quest, as the HUD's task track reads them.
// Provisional: the quest engine fills these in with its task store and
// targets; until then a view answers its quest's row of the task table and
// the states the store was last told.
#include <string>

#include "db/DBTables.h"
#include "engine/base/Ref.h"

class TaskLogic : public engine::Ref {
public:
    explicit TaskLogic(const T_TASK& row) : m_row(row) {}
    int getTaskID() const;
    // 1 main quest, 5 weekly ring.
    int getType() const;
    int getAcceptLevel() const;
    int getFuncType() const;
    std::string getShowName() const;
    // The text of the first target.
    std::string getFirstShowTarget() const;
    // The kind and the id of the first target; 0 and 0 while no target is known.
    void getFirstTargetInfo(int& kind, int& targetId) const;
    bool isAccept() const;
    bool isCanSubmit() const;
    bool isCanAccept() const;

private:
    // A copy: the view may outlive the table cache.
    const T_TASK m_row;
};

class TaskLogicManager {
public:
    TaskLogicManager() = delete;
    // A view of the quest (auto-released); null with a report when the task
    // table has no row for it.
    static TaskLogic* createLogic(int taskId);

    // What the task store knows of a quest's state.
    struct TaskState {
        bool accepted = false;
        bool canSubmit = false;
        bool canAccept = false;
    };
    static void setTaskState(int taskId, const TaskState& state);
    static TaskState getTaskState(int taskId);
    static void clearTaskStates();
};

// A parsed task target: where it is found (map, cell position and radius)
// and, for an item, the NPC that hands it out (0 for the other kinds).
struct TASKTARGET {
    int targetId = 0;
    int count = 0;
    int sceneId = 0;
    int x = 0;
    int y = 0;
    int distance = 0;
    int npcId = 0;
};

class TaskTool {
public:
    TaskTool() = delete;
    // The short name of a quest type.
    static std::string getTaskTypeAbbrevName(int type);
    // The NPC to talk to at a target: the target itself for an NPC (kind 2),
    // the item's source for an item (kind 3), -1 for every other kind.
    static int getTargetNPCID(int kind, const TASKTARGET& target);
};
