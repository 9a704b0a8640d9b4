#pragma once
// The automatic task walking: which task the auto-run follows and the walk to
// its current target. Provisional: the followed task and its target are set
// by their callers; choosing them from the task events comes with the quest
// engine.
#include "data/task/TaskLogic.h"
#include "engine/base/Ref.h"

class TaskAI : public engine::Ref {
public:
    // Created on first use.
    static TaskAI* getInstance();
    static void destroyInstance();
    // Whether the singleton exists, without creating it.
    static bool hasInstance();

    virtual bool init() { return true; }
    // Follows no task and no target, and forgets the last walk (a return to login).
    virtual void OnReset();
    // The auto-run listens to no event yet.
    void registerEvent() {}

    // -1 while no task is followed.
    int getCurrentTaskID() const { return m_nCurrentTaskID; }
    // Until the quest engine picks the followed task itself, its callers set it.
    void setCurrentTaskID(int taskId) { m_nCurrentTaskID = taskId; }
    // Until the quest engine picks the followed task's first target, its
    // callers set it: the task, the target kind (-1 none) and the target.
    void setCurrentTarget(int taskId, int kind, const TASKTARGET& target);
    // The NPC to talk to at the current target; -1 for none.
    int getCurrentNPCID() const;
    // Walks to the current target now, through the link router (which crosses
    // maps and talks to the target's NPC on arrival). False, without a walk,
    // while the target lies on no map (no target).
    virtual bool execFirstTarget();
    // The target id of the last walk started; -1 before any.
    int getLastTargetID() const { return m_nLastTargetID; }

protected:
    int m_nCurrentTaskID = -1;
    int m_nCurrentKind = -1;
    TASKTARGET m_currentTarget;
    int m_nLastTargetID = -1;
};

// After a scene entry, before the scene is rebuilt: the guide quests whose
// first target lies in the entered scene become the tracked task.
void onAutoOnceTaskAI(int sceneId);
