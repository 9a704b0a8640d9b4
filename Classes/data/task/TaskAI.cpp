#include "data/task/TaskAI.h"

#include "common/Event/EventInterface.h"
#include "data/RecordCreate.h"

namespace {
TaskAI* s_pTaskAI = nullptr;
}

TaskAI* TaskAI::getInstance() {
    if (!s_pTaskAI) {
        s_pTaskAI = createRecord<TaskAI>();
        if (s_pTaskAI)
            s_pTaskAI->retain();
    }
    return s_pTaskAI;
}

void TaskAI::destroyInstance() {
    TaskAI* ai = s_pTaskAI;
    s_pTaskAI = nullptr;
    if (!ai)
        return;
    Events::EventInterface::DelCallbackEventByObject(ai);
    ai->release();
}

bool TaskAI::hasInstance() {
    return s_pTaskAI != nullptr;
}

void TaskAI::OnReset() {
    m_nCurrentTaskID = -1;
}

void onAutoOnceTaskAI(int sceneId) {
    // No quest is tracked yet, so no guide quest can be taken up here.
    (void)sceneId;
}
