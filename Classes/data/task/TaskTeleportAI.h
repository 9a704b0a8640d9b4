#pragma once
// The end of a task teleport: once the server moved the player for a task,
// the task becomes the tracked one at the next scene entry. It listens to
// the scene entries only while a task is pending.
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

class TaskTeleportAI : public engine::Ref {
public:
    // Created on first use.
    static TaskTeleportAI* getInstance();
    // Ends this object's registrations, then destroys it.
    static void destroyInstance();

    ~TaskTeleportAI() override;
    virtual bool init() { return true; }
    // Nothing pending.
    virtual void OnReset() { m_nTaskID = -1; }
    // Registers nothing: it listens only while a teleport is pending.
    void registerEvent() {}

    // The task is pending until the next scene entry (208, or 210 for an
    // entry that keeps the player on the map).
    void setTaskID(int taskId);
    int getTaskID() const { return m_nTaskID; }
    // Each scene-entry event once.
    void registerEnterSceneEvent();
    // A scene entry: the pending task is tracked (154) and every registration
    // of this object ends, never another listener's.
    int onEvent(Events::EventInfo& info);

private:
    int m_nTaskID = -1;
};
