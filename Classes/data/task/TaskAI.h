#pragma once
// The automatic task walking: which task the auto-run follows. Provisional:
// it keeps the followed task only; the walking, its events and its targets
// come with the quest engine.
#include "engine/base/Ref.h"

class TaskAI : public engine::Ref {
public:
    // Created on first use.
    static TaskAI* getInstance();
    static void destroyInstance();
    // Whether the singleton exists, without creating it.
    static bool hasInstance();

    virtual bool init() { return true; }
    // Follows no task (a return to login).
    virtual void OnReset();
    // The auto-run listens to no event yet.
    void registerEvent() {}

    // -1 while no task is followed.
    int getCurrentTaskID() const { return m_nCurrentTaskID; }
    // Until the quest engine picks the followed task itself, its callers set it.
    void setCurrentTaskID(int taskId) { m_nCurrentTaskID = taskId; }
    // Walks to the followed task's first target; the walking comes with the
    // quest engine.
    virtual void execFirstTarget() {}

protected:
    int m_nCurrentTaskID = -1;
};

// After a scene entry, before the scene is rebuilt: the guide quests whose
// first target lies in the entered scene become the tracked task.
void onAutoOnceTaskAI(int sceneId);
