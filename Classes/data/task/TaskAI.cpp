#include "data/task/TaskAI.h"

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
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
    m_nCurrentKind = -1;
    m_currentTarget = TASKTARGET();
    m_nLastTargetID = -1;
}

void TaskAI::setCurrentTarget(int taskId, int kind, const TASKTARGET& target) {
    m_nCurrentTaskID = taskId;
    m_nCurrentKind = kind;
    m_currentTarget = target;
}

int TaskAI::getCurrentNPCID() const {
    return TaskTool::getTargetNPCID(m_nCurrentKind, m_currentTarget);
}

bool TaskAI::execFirstTarget() {
    if (m_currentTarget.sceneId == 0)
        return false;
    CustomLabelLinkManage::getInstance()->linkHandler(m_currentTarget.x, m_currentTarget.y,
                                                      m_currentTarget.sceneId, getCurrentNPCID());
    m_nLastTargetID = m_currentTarget.targetId;
    return true;
}

void onAutoOnceTaskAI(int sceneId) {
    // No quest is tracked yet, so no guide quest can be taken up here.
    (void)sceneId;
}
