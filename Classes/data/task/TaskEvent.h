#pragma once
// The quest engine's answering service. Provisional: of its events it
// answers only the hand-in (162), and of the hand-ins only the two that
// start a scripted sequence; the rest comes with the quest engine.
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

class TaskEvent : public engine::Ref {
public:
    // The hand-ins that ask for a sequence, the kind asked and the event
    // that lets the HUD start it.
    static constexpr int kAssistantTask = 904;
    static constexpr int kSitTask = 951;

    // Created on first use.
    static TaskEvent* getInstance();
    static void destroyInstance();
    virtual bool init() { return true; }
    void registerEvent();
    // A hand-in: int 0 success (1), int 1 the task id.
    int onEvent(Events::EventInfo& info);
};
