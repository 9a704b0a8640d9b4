#include "data/task/TaskLogic.h"

#include <map>
#include <new>

#include "common/utils/MyAssert.h"
#include "db/DBManager.h"
#include "db/DBTables.h"

namespace {
std::map<int, TaskLogicManager::TaskState>& taskStates() {
    static std::map<int, TaskLogicManager::TaskState> states;
    return states;
}
} // namespace

int TaskLogic::getTaskID() const {
    return m_row.f_task_id;
}
int TaskLogic::getType() const {
    return m_row.f_type;
}
int TaskLogic::getAcceptLevel() const {
    return m_row.f_receptionLevel;
}
int TaskLogic::getFuncType() const {
    return m_row.f_functionType;
}
std::string TaskLogic::getShowName() const {
    return m_row.f_name_i18n;
}
std::string TaskLogic::getFirstShowTarget() const {
    return m_row.f_taskTargetDes_i18n;
}
void TaskLogic::getFirstTargetInfo(int& kind, int& targetId) const {
    kind = 0;
    targetId = 0;
}
bool TaskLogic::isAccept() const {
    return TaskLogicManager::getTaskState(getTaskID()).accepted;
}
bool TaskLogic::isCanSubmit() const {
    return TaskLogicManager::getTaskState(getTaskID()).canSubmit;
}
bool TaskLogic::isCanAccept() const {
    return TaskLogicManager::getTaskState(getTaskID()).canAccept;
}

TaskLogic* TaskLogicManager::createLogic(int taskId) {
    DBManager* db = DBManager::getInstance();
    const T_TASK* row = db ? db->queryTask(taskId) : nullptr;
    if (!row) {
        MyAssert("Classes/data/task/TaskLogicManager", __LINE__, "createLogic", "pTask", "%d", taskId);
        return nullptr;
    }
    TaskLogic* logic = new (std::nothrow) TaskLogic(*row);
    if (logic)
        logic->autorelease();
    return logic;
}

void TaskLogicManager::setTaskState(int taskId, const TaskState& state) {
    taskStates()[taskId] = state;
}

TaskLogicManager::TaskState TaskLogicManager::getTaskState(int taskId) {
    const auto it = taskStates().find(taskId);
    return it != taskStates().end() ? it->second : TaskState();
}

void TaskLogicManager::clearTaskStates() {
    taskStates().clear();
}

std::string TaskTool::getTaskTypeAbbrevName(int type) {
    return std::to_string(type);
}

int TaskTool::getTargetNPCID(int kind, const TASKTARGET& target) {
    constexpr int kNpcTarget = 2;
    constexpr int kItemTarget = 3;
    if (kind == kNpcTarget)
        return target.targetId;
    if (kind == kItemTarget)
        return target.npcId;
    return -1;
}
