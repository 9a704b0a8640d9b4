#include "data/task/TaskMonster.h"

namespace {
std::map<int, int>& targetedModels() {
    static std::map<int, int> models;
    return models;
}
} // namespace

int TaskMonster::getStateOfTask() const {
    const auto found = targetedModels().find(m_nModelID);
    return found == targetedModels().end() ? 0 : found->second;
}

void TaskMonster::setStateOfTask(int modelId, int state) {
    if (state == 0)
        targetedModels().erase(modelId);
    else
        targetedModels()[modelId] = state;
}

void TaskMonster::clearStates() {
    targetedModels().clear();
}
