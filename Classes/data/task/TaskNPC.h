#pragma once
// The task mark of one NPC, computed from the task store and the task rules.
enum TaskMarkState {
    TASKMARK_NONE = 0,
    // A task can be accepted here.
    TASKMARK_ACCEPT = 1,
    // An accepted task still needs this NPC as a target.
    TASKMARK_TARGET = 2,
    // An accepted task is handed in here but is not complete yet.
    TASKMARK_UNFINISHED = 3,
    // An accepted task can be handed in here.
    TASKMARK_SUBMIT = 4,
};

class TaskNPC {
public:
    explicit TaskNPC(int npcId) : m_nNpcID(npcId) {}

    int getNPCID() const { return m_nNpcID; }
    // From the accepted tasks, else from the tasks not accepted yet.
    TaskMarkState getState() const;
    // 4 as soon as an accepted task can be handed in here; else 2 when one
    // still needs the NPC as a target, 3 when one is handed in here, 0.
    TaskMarkState getStateOfAcceptTask() const;
    // 1 when a task of the table can be accepted now from this NPC, else 0.
    TaskMarkState getStateOfNoAcceptTask() const;

private:
    int m_nNpcID;
};
