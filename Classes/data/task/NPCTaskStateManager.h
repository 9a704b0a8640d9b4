#pragma once
// Decides when the task marks of the map's NPCs and monsters are refreshed:
// at a scene entry, a task change and a bag change of an item some task
// needs (both kinds), and at a level change (NPCs only).
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

class NPCTaskStateManager : public engine::Ref {
public:
    // Created on first use.
    static NPCTaskStateManager* getInstance();
    static void destroyInstance();
    virtual bool init() { return true; }
    // Events 208, 239, 13 and 151, in this order.
    void registerEvent();
    int onEvent(Events::EventInfo& info);

    // The map's NPCs, its monsters, or both (NPCs first), refresh their marks.
    void updateNPCTaskState();
    void updateMonsterTaskState();
    void updateTaskState();
};
