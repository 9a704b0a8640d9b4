#pragma once
// The automatic task walking: the client follows one task, recomputes its
// next target whenever the tasks, the tracked task or the bag change, tells
// the HUD (event 171) and walks the player there through the link router,
// across maps, talking to the target's NPC on arrival. The guide pauses it
// (170) and resumes it (169).
#include "common/Event/EventDefine.h"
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
    // Follows no task and no target, forgets the last walk and runs again (a
    // return to login).
    virtual void OnReset();
    // Events 169, 170, 208, 13, 151 and 152, in this order.
    void registerEvent();
    int onEvent(Events::EventInfo& info);

    // -1 while no task is followed.
    int getCurrentTaskID() const { return m_nCurrentTaskID; }
    // Sets the followed task by hand; the next task event chooses anew.
    void setCurrentTaskID(int taskId) { m_nCurrentTaskID = taskId; }
    // Sets the followed task and its target by hand: the task, the target
    // kind (-1 none) and the target.
    void setCurrentTarget(int taskId, int kind, const TASKTARGET& target);
    int getCurrentKind() const { return m_nCurrentKind; }
    const TASKTARGET& getCurrentTarget() const { return m_currentTarget; }
    // The NPC to talk to at the current target; -1 for none (the router then
    // fights on arrival).
    int getCurrentNPCID() const;
    // Walks to the current target now. False, without a walk, while the
    // target lies on no map (no target).
    virtual bool execFirstTarget();
    // The target id of the last walk started; -1 before any.
    int getLastTargetID() const { return m_nLastTargetID; }
    bool isPaused() const { return m_bPaused; }

    // Makes the task's next target the current one. After a task update (151)
    // a task of monster targets only that can be handed in keeps no target:
    // the player is not walked off to the hand-in after the last kill.
    void updateFirstTarget(int taskId, int eventId);
    // Whether the current target asks for a new walk: not for the monster
    // group or item place walked to last (unless the item comes from an NPC).
    bool isExecute() const;

protected:
    int m_nCurrentTaskID = -1;
    int m_nCurrentKind = -1;
    TASKTARGET m_currentTarget;
    int m_nLastTargetID = -1;
    bool m_bPaused = false;
};

// After a scene-entry answer, before the scene is rebuilt: the first of the
// guide tasks 131 and 908 that is accepted and whose first target lies in
// the entered scene becomes the tracked task once the scene is entered.
void onAutoOnceTaskAI(int sceneId);
