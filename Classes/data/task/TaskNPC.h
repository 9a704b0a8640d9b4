#pragma once
// The quest engine's state of an NPC: 1 a task can be accepted there, 2 and 3
// an accepted task involves it, 4 an accepted task can be handed in there.
// Provisional: it answers from a table that stays empty until the quest engine
// fills it from the accepted tasks; until then its callers set it.
class TaskNPC {
public:
    explicit TaskNPC(int npcId) : m_nNpcID(npcId) {}

    int getState() const;

    static void setState(int npcId, int state);
    static void clearStates();

private:
    int m_nNpcID;
};
