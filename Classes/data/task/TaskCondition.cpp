/*
 * Answers whether a task can be accepted or handed in by picking a rule object for its type and
 * asking it about the TaskLogic. The derived rules first apply the base accept test and then add
 * their own; the hand-in test is shared by all. Nothing is changed or stored in the task.
 */
#include "data/task/TaskCondition.h"

#include "data/task/TaskLogic.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/data/task/TaskCondition";

// The order in which a hand-in tests the kinds.
constexpr int kSubmitKinds[] = {TASKTARGET_MONSTER, TASKTARGET_NPC, TASKTARGET_ITEM, TASKTARGET_ACTION,
                                TASKTARGET_HORSE};

} // namespace

bool TaskCondition::isCanAccept(const TaskLogic& logic) {
    const int level = TaskTool::getPlayerLevel();
    // Both bounds are inclusive: with 10 and 20, levels 10 and 20 pass while 9 and 21 fail.
    if (logic.getAcceptLevel() > 0 && level < logic.getAcceptLevel())
        return false;
    if (logic.getAcceptMaxLevel() > 0 && level > logic.getAcceptMaxLevel())
        return false;
    return !logic.isAccept();
}

bool TaskCondition::isCanSubmit(const TaskLogic& logic) {
    if (!logic.isAccept())
        return false;
    // Each kind is asked in turn, so validateTarget() must answer true for a kind the task has no
    // targets of, or the task could not be handed in.
    for (int kind : kSubmitKinds)
        if (!logic.validateTarget(kind))
            return false;
    return true;
}

bool MainTaskCondition::isCanAccept(const TaskLogic& logic) {
    if (!TaskCondition::isCanAccept(logic) || !logic.isCompletePremise())
        return false;
    return !logic.isComplete() || logic.isCanRepeatAccept();
}

bool LoopTaskCondition::isCanAccept(const TaskLogic& logic) {
    // With a maximum of 10, a task completed 9 times can be taken once more and one completed 10
    // times cannot.
    return TaskCondition::isCanAccept(logic) && logic.getCompleteCount() < logic.getLoopMaxCount();
}

// The object keeps a reference to the logic and a pointer to one of its own members, so it must
// not outlive the logic, and a copy would point into the original.
TaskConditionExec::TaskConditionExec(const TaskLogic& logic) : m_logic(logic) {
    const TaskTypeRow* row = TaskTool::typeRow(logic.getType());
    switch (row ? row->rules : TaskRules::None) {
    case TaskRules::Main:
        m_pCondition = &m_main;
        break;
    case TaskRules::WeekRing:
        m_pCondition = &m_weekRing;
        break;
    case TaskRules::DayEscortRing:
        m_pCondition = &m_dayEscortRing;
        break;
    case TaskRules::Treasure:
        m_pCondition = &m_treasure;
        break;
    case TaskRules::None:
        // Type 10 has no rules on purpose; any other type without them is a fault of the row.
        if (!row)
            engine::checkLine(kSource, "TaskConditionExec", __LINE__);
        break;
    }
}

bool TaskConditionExec::isCanAccept() {
    return m_pCondition && m_pCondition->isCanAccept(m_logic);
}

bool TaskConditionExec::isCanSubmit() {
    return m_pCondition && m_pCondition->isCanSubmit(m_logic);
}
