/*
 * Works out a monster's mark afresh on each call from the accepted tasks, caching nothing, so the
 * answer follows the store.
 */
#include "data/task/TaskMonster.h"

#include <utility>
#include <vector>

#include "data/task/TaskLogic.h"

namespace {
constexpr const char* kSource = "Classes/data/task/TaskMonster";
} // namespace

int TaskMonster::getStateOfTask() const {
    bool marked = false;
    TaskLogicManager::forEachAccepted(
        [&](TaskLogic& task) {
            std::vector<std::pair<int, TASKTARGET>> targets;
            task.getParseAllTarget(targets, true);
            for (const auto& [kind, target] : targets)
                marked = marked || (kind == TASKTARGET_ITEM && target.npcId == m_nMonsterID);
            // Ends the walk at the first task that marks the monster.
            return !marked;
        },
        kSource, "getStateOfTask");
    return marked ? 1 : 0;
}
